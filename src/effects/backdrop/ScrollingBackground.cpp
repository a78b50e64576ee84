/*
 * Lines up panels side by side and slides them left, moving a panel that has gone its own width
 * past this object to the right end. ResetPosition sets the row out from the measured widths,
 * which OnFrame then uses for wrapping, so m_PanelWidths must match m_Panels in number and order.
 * After a change of panels, InitializePosition is the call that measures anew.
 */
#include "effects/backdrop/ScrollingBackground.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingBackground);

void ScrollingBackground::Describe(Description<ScrollingBackground>& type) {
    type.Field("m_ScrollSpeed", &ScrollingBackground::m_ScrollSpeed);
    type.Field("m_Panels", &ScrollingBackground::m_Panels);
    type.Field("m_centerOnParentY", &ScrollingBackground::m_centerOnParentY);
    type.Field("m_TrimX", &ScrollingBackground::m_TrimX);
}

void ScrollingBackground::InitializePosition() {
    m_PanelWidths.clear();
    ResetPosition();
}

void ScrollingBackground::ResetPosition() {
    // Widths are measured while the list is empty and reused afterwards; a panel without a
    // renderer counts as 0 wide.
    if (m_PanelWidths.empty()) {
        for (const Object* panel : m_Panels) {
            const Renderer* renderer = panel->Get<Renderer>();
            m_PanelWidths.push_back(renderer ? renderer->WorldBounds().Size().x : 0.f);
        }
    }
    Vec3 place = Owner().Position();
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        if (!m_centerOnParentY) place.y = m_Panels[i]->Position().y;
        m_Panels[i]->SetPosition(place);
        // Widths of 20 with a trim of 1 put panels at 0, 19 and 38 from the start.
        place.x += m_PanelWidths[i] - m_TrimX;
    }
}

void ScrollingBackground::OnFrame() {
    if (PauseButton::mGamePaused) return;
    // At a speed of 2 and an acceleration of 0.01, the row moves 3 units a second when scene time
    // is 50.
    const float step = Time::Delta() * m_ScrollSpeed * (1.f + LevelManager::SceneTime() * mAcceleration);
    // All move before any wraps: behind a panel that has yet to move, a gap of one step would open.
    for (Object* panel : m_Panels) panel->Translate({-step, 0.f, 0.f});
    // The right end is sought afresh for each wrap, so two panels that wrap in one frame queue up
    // one behind the other.
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        const Vec3 position = m_Panels[i]->Position();
        if (position.x <= Owner().Position().x - m_PanelWidths[i])
            m_Panels[i]->SetPosition({RightmostX() + m_PanelWidths[i] - m_TrimX, position.y, position.z});
    }
}

float ScrollingBackground::RightmostX() const {
    float rightmost = 0.f;
    for (const Object* panel : m_Panels) rightmost = std::max(rightmost, panel->Position().x);
    return rightmost;
}
