#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Event.h"

/// Writes a message into its text one character at a time, like a typewriter. It types nothing until it is given a
/// text.
class TypingText : public engine::Component {
public:
    static void Describe(engine::Description<TypingText>& type);

    /// Not raised for a text that is shown at once.
    engine::Event<TypingText&> OnTypingComplete;

    void SetText(std::string text, bool forceImmediateUpdate = false);
    void SetColor(engine::Color color);

    engine::Handle<engine::TextMesh> m_TextMesh;
    std::string m_Text;
    float m_DelayPerChar = 0.075f;  ///< Seconds; at most one character comes in a frame.

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowTyped();

    engine::Color m_Color = engine::kWhite;
    engine::Ref<engine::AudioClip> m_TypingAudio;

    std::string m_Chars;          ///< What is being typed; empty until a text is set.
    std::size_t m_CharIndex = 0;  ///< Bytes written.
    float m_LastCharAdded = 0.f;
};
