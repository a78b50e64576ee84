/*
 * Draws a bar whose length follows a sprite's health. OnStart finds the sprite and its renderer
 * and fixes how many pixels a point of health is worth. OnFrame then projects the sprite's lower
 * left corner to the screen and stores a rectangle, which OnGui draws while there is health left
 * and the sprite has entered the screen.
 */
#include "ui/flat/HealthMeter.h"

#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(HealthMeter);

void HealthMeter::Describe(Description<HealthMeter>& type) {
    type.Field("m_SpriteBase", &HealthMeter::m_SpriteBase);
    type.Field("m_GUIStyle_Texture", &HealthMeter::m_GUIStyle_Texture);
    type.Field("m_MeterSize", &HealthMeter::m_MeterSize);
}

void HealthMeter::OnStart() {
    if (!m_SpriteBase) m_SpriteBase = Owner().Get<SpriteBase>();
    if (!m_SpriteBase) return;
    m_Renderer = m_SpriteBase->Owner().GetInChildren<Renderer>();
    if (m_Renderer) m_boundSize = m_Renderer->WorldBounds().extents;
    if (m_SpriteBase->m_MaxHealth > 0)
        m_barWidthPercent = m_MeterSize.x / static_cast<float>(m_SpriteBase->m_MaxHealth);
}

void HealthMeter::OnFrame() {
    if (PauseButton::mGamePaused || !m_SpriteBase || !m_Renderer || Camera::All().empty()) return;
    const Vec3 centre = m_Renderer->Owner().Position();
    // The left edge uses the extents stored at the start, while the bottom edge is read from the
    // current bounds.
    const Vec3 corner = Camera::All().front()->WorldToScreenPoint(
        {centre.x - m_boundSize.x, m_Renderer->WorldBounds().Min().y, centre.z});
    // With a meter 50 wide and a maximum of 80, a point is 0.625 pixels, so a health of 33 gives
    // 20.625, cut to 20.
    const float width = std::trunc(m_barWidthPercent * static_cast<float>(m_SpriteBase->m_Health));
    m_MeterRect = {corner.x, Screen::Size().y - corner.y, width, m_MeterSize.y};
}

void HealthMeter::OnGui() {
    if (m_SpriteBase && m_SpriteBase->m_Health > 0 && m_SpriteBase->m_HasEnteredScreen)
        Gui::Box(m_MeterRect, "", m_GUIStyle_Texture);
}
