#include "ui/text/TypingText.h"

#include <limits>

#include "core/Sounds.h"
#include "engine/scene/Description.h"
#include "ui/text/Characters.h"

using namespace engine;

ENGINE_COMPONENT(TypingText);

void TypingText::Describe(Description<TypingText>& type) {
    type.Needs<TextMesh>();
    type.Field("m_Text", &TypingText::m_Text);
    type.Field("m_DelayPerChar", &TypingText::m_DelayPerChar);
    type.Field("m_Color", &TypingText::m_Color);
    type.Field("m_TypingAudio", &TypingText::m_TypingAudio);
}

void TypingText::OnCreate() {
    SetColor(m_Color);
    ShowTyped();
}

void TypingText::SetText(std::string text, bool forceImmediateUpdate) {
    m_Text = std::move(text);
    m_Chars = m_Text;
    m_CharIndex = forceImmediateUpdate ? m_Chars.size() : 0;
    m_LastCharAdded = -std::numeric_limits<float>::infinity();
    ShowTyped();
}

void TypingText::SetColor(Color color) {
    m_Color = color;
    Owner().Get<TextMesh>()->SetColor(color);
}

void TypingText::ShowTyped() {
    if (!m_TextMesh) m_TextMesh = Owner().Get<TextMesh>();
    m_TextMesh->SetText(std::string_view(m_Chars).substr(0, m_CharIndex));
}

void TypingText::OnFrame() {
    if (m_CharIndex >= m_Chars.size() || !Time::Passed(Time::Now(), m_LastCharAdded + m_DelayPerChar)) return;
    m_CharIndex += Characters::First(std::string_view(m_Chars).substr(m_CharIndex), 1).size();
    m_LastCharAdded = Time::Now();
    ShowTyped();
    SharedCode::PlayClip(m_TypingAudio);
    if (m_CharIndex == m_Chars.size()) OnTypingComplete.Raise(*this);
}
