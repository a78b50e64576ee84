/*
 * Draws a text field and a centred row of buttons over a full-screen background, and reports
 * clicks by caption. Show empties the text and enables the component; from then on OnGui draws the
 * controls and edits textFieldString in place. A click leaves the box open, so it is for the
 * InputComplete handler to read Text() and call Hide.
 */
#include "ui/flat/TextInputBox.h"

#include "core/AppGlobal.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(TextInputBox);

void TextInputBox::Describe(Description<TextInputBox>& type) {
    type.Field("m_ControlOffset", &TextInputBox::m_ControlOffset);
    type.Field("m_TextBoxOffset", &TextInputBox::m_TextBoxOffset);
    type.Field("m_GUIStyle_TextBox", &TextInputBox::m_GUIStyle_TextBox);
    type.Field("m_ButtonOffset", &TextInputBox::m_ButtonOffset);
    type.Field("m_ButtonSpacing", &TextInputBox::m_ButtonSpacing);
    type.Field("m_ButtonCaptions", &TextInputBox::m_ButtonCaptions);
    type.Field("m_GUIStyle_Buttons", &TextInputBox::m_GUIStyle_Buttons);
    type.Field("m_GUIContent_Background", &TextInputBox::m_GUIContent_Background);
    type.Field("m_GUIStyle_Background", &TextInputBox::m_GUIStyle_Background);
}

void TextInputBox::Show() {
    textFieldString.clear();
    SetEnabled(true);
}

void TextInputBox::OnGui() {
    // Kept so that the matrix can be put back at the end; otherwise the adjustment would carry
    // over to whatever is drawn next.
    const Mat4 unscaled = Gui::Matrix();
    AppGlobal::AdjustGUI();
    const Vec2 screen = Screen::Size();
    const Vec2 middle = screen * 0.5f + m_ControlOffset;
    Gui::Box(Rect::Around(screen * 0.5f, screen), "", m_GUIStyle_Background);
    Gui::Box(Rect::Around(middle, screen), m_GUIContent_Background, m_GUIStyle_Background);

    const auto placed = [middle](Rect offset) {
        return Rect::Around(middle + Vec2(offset.x, offset.y), {offset.width, offset.height});
    };
    Gui::TextField(placed(m_TextBoxOffset), textFieldString, INPUT_LEN, m_GUIStyle_TextBox);

    const float pitch = m_ButtonOffset.width + m_ButtonSpacing;
    Rect button = placed(m_ButtonOffset);
    // Centres the row on its offset: three buttons 100 wide with a spacing of 10 have a pitch of
    // 110, so the first one moves 110 to the left.
    button.x -= pitch * static_cast<float>(std::ssize(m_ButtonCaptions) - 1) / 2.f;
    for (const std::string& caption : m_ButtonCaptions) {
        if (Gui::Button(button, caption, m_GUIStyle_Buttons)) InputComplete.Raise(*this, caption);
        button.x += pitch;
    }
    Gui::SetMatrix(unscaled);
}
