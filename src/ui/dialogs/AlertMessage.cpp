/*
 * Runs an alert from fade-in to fade-out on top of a MeshFadeRecursive. Show stores the texts and
 * starts the fade-in, the fader's completion event puts the texts up, and OnFrame starts the
 * fade-out once the duration has passed. The completion of that second fade hides the object.
 */
#include "ui/dialogs/AlertMessage.h"

#include "engine/scene/Description.h"
#include "ui/animators/AnimateVisibility.h"
#include "ui/fades/MeshFadeRecursive.h"
#include "ui/text/TypingText.h"

using namespace engine;

ENGINE_COMPONENT(AlertMessage);

void AlertMessage::Describe(Description<AlertMessage>& type) {
    type.Needs<MeshFadeRecursive>();
    type.Required("m_TitleAnimation", &AlertMessage::m_TitleAnimation);
    type.Required("m_TitleText", &AlertMessage::m_TitleText);
    type.Required("m_MessageText", &AlertMessage::m_MessageText);
}

void AlertMessage::OnCreate() {
    mSelf = this;
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
    m_MeshFadeRecursive->OnFadeComplete.Add(this, &AlertMessage::m_MeshFadeRecursive_OnFadeComplete);
}

// An alert that was inactive in its scene starts only with its first message.
void AlertMessage::OnStart() {
    // A message shown before the start has already put the fader in FadeIn, and hiding here would
    // swallow it.
    if (m_MeshFadeRecursive->CurrentState() == FadeState::None) Hide();
}

void AlertMessage::Show(std::string title, std::string message, Color color, float duration) {
    m_StartTime = Time::Now();
    m_DisplayDuration = duration;
    Owner().SetActive(true);
    ResetText();
    m_TitleText->SetColor(color);
    m_MessageText->SetColor(color);
    m_Title = std::move(title);
    m_Message = std::move(message);
    // At 2 alpha a second a full fade-in takes half a second, so a duration of 3 leaves about 2.5
    // seconds for the texts.
    m_MeshFadeRecursive->StartFadeIn(2.f);
}

void AlertMessage::ResetText() {
    m_TitleText->SetText("");
    m_MessageText->SetText("");
}

void AlertMessage::Toggle(bool show) {
    m_TitleText->Owner().SetActive(show);
    m_MessageText->Owner().SetActive(show);
}

void AlertMessage::OnFrame() {
    if (m_DisplayDuration <= 0.f || !Time::Passed(Time::Now(), m_StartTime + m_DisplayDuration)) return;
    // Zero lets this happen once; otherwise each later frame would restart the fade-out at full
    // alpha.
    m_DisplayDuration = 0.f;
    m_MeshFadeRecursive->StartFadeOut(0.75f);
}

void AlertMessage::m_MeshFadeRecursive_OnFadeComplete(FadeState fade) {
    if (fade == FadeState::FadeOut) return Hide();
    m_TitleText->SetText(m_Title);
    m_TitleAnimation->m_VisibleDuration = 0.5f;
    m_TitleAnimation->m_HiddenDuration = 0.25f;
    m_TitleAnimation->Initialize();
    m_MessageText->SetText(m_Message, true);
}
