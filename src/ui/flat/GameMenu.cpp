/*
 * Draws a menu and handles its clicks in the same pass. OnGui places the box and then walks down
 * the captions; a clicked button goes to HandleButtonClick, which plays the sound and raises
 * ButtonClicked with the caption. Listeners tell buttons apart by that text alone.
 */
#include "ui/flat/GameMenu.h"

#include "core/Sounds.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(GameMenu);

void GameMenu::Describe(Description<GameMenu>& type) {
    type.Field("m_MenuOffset", &GameMenu::m_MenuOffset);
    type.Field("m_ButtonsAlignment", &GameMenu::m_ButtonsAlignment);
    type.Field("m_GUIContent_Background", &GameMenu::m_GUIContent_Background);
    type.Field("m_GUIStyle_Background", &GameMenu::m_GUIStyle_Background);
    type.Field("m_BackgroundSize", &GameMenu::m_BackgroundSize);
    type.Field("m_GUIStyle_Buttons", &GameMenu::m_GUIStyle_Buttons);
    type.Field("m_ButtonSpacing", &GameMenu::m_ButtonSpacing);
    type.Field("m_ButtonOffset", &GameMenu::m_ButtonOffset);
    type.Field("m_ButtonSize", &GameMenu::m_ButtonSize);
    type.Field("m_ButtonCaptions", &GameMenu::m_ButtonCaptions);
    type.Field("m_AudioClip_Pressed", &GameMenu::m_AudioClip_Pressed);
    type.Field("m_Visible", &GameMenu::m_Visible);
    type.Field("m_DisableInput", &GameMenu::m_DisableInput);
    type.Field("m_ShowButtonImagesOnly", &GameMenu::m_ShowButtonImagesOnly);
}

void GameMenu::OnGui() {
    // The empty check also keeps size() - 1 below from wrapping around.
    if (!m_Visible || m_ButtonCaptions.empty()) return;
    const Vec2 middle = Screen::Size() * 0.5f + m_MenuOffset;
    Gui::Box(Rect::Around(middle, m_BackgroundSize), m_GUIContent_Background, m_GUIStyle_Background);

    const float pitch = m_ButtonSize.y + m_ButtonSpacing;
    const float shareAbove = static_cast<float>(m_ButtonsAlignment) / 2.f;
    Vec2 place = middle + m_ButtonOffset;
    // Moves the first button up by the share of the column above the centre: 0, a half or all.
    // Three buttons 50 high with a spacing of 20 have a pitch of 70, so MiddleCenter puts them at
    // -70, 0 and 70, and BottomCenter at -140, -70 and 0.
    place.y -= pitch * static_cast<float>(m_ButtonCaptions.size() - 1) * shareAbove;
    for (const std::string& caption : m_ButtonCaptions) {
        // Only the drawn text is dropped; the click still reports the caption.
        const std::string_view text = m_ShowButtonImagesOnly ? std::string_view() : caption;
        if (!caption.empty() && Gui::Button(Rect::Around(place, m_ButtonSize), text, m_GUIStyle_Buttons))
            HandleButtonClick(caption);
        place.y += pitch;
    }
}

void GameMenu::HandleButtonClick(const std::string& caption) {
    // The buttons are still drawn, but a click makes no sound and raises nothing.
    if (m_DisableInput) return;
    AudioPlayPress();
    ButtonClicked.Raise(*this, caption);
}

void GameMenu::AudioPlayPress() const {
    SharedCode::PlayClip(m_AudioClip_Pressed);
}
