#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// A GUI text field over a row of buttons, on a box that covers the screen. It shows while it is enabled.
class TextInputBox : public engine::Component {
public:
    static constexpr int INPUT_LEN = 15;

    static void Describe(engine::Description<TextInputBox>& type);

    /// Raised with the caption of the clicked button, not with the text.
    engine::Event<TextInputBox&, const std::string&> InputComplete;

    void Show();
    void Hide() { SetEnabled(false); }
    const std::string& Text() const { return textFieldString; }
    void SetCaption(std::string caption) { m_GUIContent_Background.text = std::move(caption); }

private:
    void OnGui() override;

    engine::Vec2 m_ControlOffset;
    engine::Rect m_TextBoxOffset{0.f, 0.f, 100.f, 20.f};  ///< The field's offset from the middle, and its size.
    engine::GuiStyle m_GUIStyle_TextBox;
    engine::Rect m_ButtonOffset{0.f, 0.f, 100.f, 20.f};  ///< The row's offset, and the size of each button.
    float m_ButtonSpacing = 10.f;
    std::vector<std::string> m_ButtonCaptions;
    engine::GuiStyle m_GUIStyle_Buttons;
    engine::GuiContent m_GUIContent_Background;
    engine::GuiStyle m_GUIStyle_Background;

    std::string textFieldString;
};
