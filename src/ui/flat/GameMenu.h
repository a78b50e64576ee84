#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/gui/GuiStyle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// A column of GUI buttons on a box. Sizes are in screen pixels.
class GameMenu : public engine::Component {
public:
    /// Which part of the column lies at the menu's centre.
    enum class ButtonsAlignment { TopCenter, MiddleCenter, BottomCenter };

    static void Describe(engine::Description<GameMenu>& type);

    engine::Event<GameMenu&, const std::string&> ButtonClicked;

    void HandleButtonClick(const std::string& caption);
    void AudioPlayPress() const;

    bool m_Visible = true;
    bool m_DisableInput = false;

private:
    void OnGui() override;

    engine::Vec2 m_MenuOffset;  ///< From the centre of the screen.
    ButtonsAlignment m_ButtonsAlignment = ButtonsAlignment::MiddleCenter;
    engine::GuiContent m_GUIContent_Background;
    engine::GuiStyle m_GUIStyle_Background;
    engine::Vec2 m_BackgroundSize{250.f, 450.f};
    engine::GuiStyle m_GUIStyle_Buttons;
    float m_ButtonSpacing = 20.f;
    engine::Vec2 m_ButtonOffset;
    engine::Vec2 m_ButtonSize{210.f, 50.f};
    std::vector<std::string> m_ButtonCaptions;  ///< An empty one leaves a gap.
    engine::Ref<engine::AudioClip> m_AudioClip_Pressed;
    bool m_ShowButtonImagesOnly = false;
};
