#pragma once

#include "engine/render/TextMesh.h"
#include "ui/fades/FadeState.h"

class AnimateVisibility;
class MeshFadeRecursive;
class TypingText;

/// An alert that fades in, blinks its title over a message, and fades out. It starts hidden.
class AlertMessage : public engine::Component {
public:
    static void Describe(engine::Description<AlertMessage>& type);

    static inline engine::Handle<AlertMessage> mSelf;

    /// The duration includes the fade-in; 0 keeps the alert up until it is hidden.
    void Show(std::string title, std::string message, engine::Color color, float duration);
    void Hide() { Owner().SetActive(false); }
    void ResetText();
    /// The title and the message only.
    void Toggle(bool show);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void m_MeshFadeRecursive_OnFadeComplete(FadeState fade);

    engine::Handle<AnimateVisibility> m_TitleAnimation;
    engine::Handle<engine::TextMesh> m_TitleText;
    engine::Handle<TypingText> m_MessageText;

    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
    std::string m_Title;
    std::string m_Message;
    float m_StartTime = 0.f;
    float m_DisplayDuration = 0.f;  ///< 0 when no fade-out is pending.
};
