#include "online/members/LeaderboardSignInPrompt.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "online/members/LeaderBoardSignIn.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/fades/MeshFadeRecursive.h"
#include "ui/text/TypingText.h"

using namespace engine;

ENGINE_COMPONENT(LeaderboardSignInPrompt);

namespace {

constexpr float kFadeInSpeed = 2.f;
constexpr float kFadeOutSpeed = 0.75f;

}  // namespace

void LeaderboardSignInPrompt::Describe(Description<LeaderboardSignInPrompt>& type) {
    type.Needs<MeshFadeRecursive>();
    type.Required("m_MessageText", &LeaderboardSignInPrompt::m_MessageText);
    type.Required("m_Button_SignIn", &LeaderboardSignInPrompt::m_Button_SignIn);
    type.Required("m_Button_NoThanks", &LeaderboardSignInPrompt::m_Button_NoThanks);
    type.Field("m_DialogPrefab", &LeaderboardSignInPrompt::m_DialogPrefab);
}

void LeaderboardSignInPrompt::OnCreate() {
    mSelf = this;
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
    m_MeshFadeRecursive->OnFadeComplete.Add(this, &LeaderboardSignInPrompt::m_MeshFadeRecursive_OnFadeComplete);
    m_Button_SignIn->OnMouseUp.Add(this, &LeaderboardSignInPrompt::Hide);
    m_Button_NoThanks->OnMouseUp.Add(this, &LeaderboardSignInPrompt::Hide);
    if (m_DialogPrefab && !LeaderBoardSignIn::mSelf) Instantiate(*m_DialogPrefab);
}

void LeaderboardSignInPrompt::ShowPrompt() {
    Show(
        "You may now earn select items from the Add-Ins store just\n"
        "by participating in the FREE global Leader-Board!\n\n"
        "Simply join FREE or use your existing membership with\n" +
            Settings::Get("webSite").AsString() + " to sign in to the Leader-Board and\nstart earning your rewards!",
        kWhite, 0.f);
}

void LeaderboardSignInPrompt::Show(std::string message, Color color, float duration) {
    m_StartTime = Time::Now();
    m_DisplayDuration = duration;
    Owner().SetActive(true);
    ResetText();
    m_MessageText->SetColor(color);
    m_Message = std::move(message);
    m_MeshFadeRecursive->SetAlpha(0.f);
    m_MeshFadeRecursive->StartFadeIn(kFadeInSpeed);
}

void LeaderboardSignInPrompt::ResetText() {
    m_MessageText->SetText("", true);
}

void LeaderboardSignInPrompt::Toggle(bool show) {
    m_MessageText->Owner().SetActive(show);
}

void LeaderboardSignInPrompt::OnFrame() {
    if (m_DisplayDuration <= 0.f || !Time::Passed(Time::Now(), m_StartTime + m_DisplayDuration)) return;
    m_DisplayDuration = 0.f;
    m_MeshFadeRecursive->SetAlpha(1.f);
    m_MeshFadeRecursive->StartFadeOut(kFadeOutSpeed);
}

void LeaderboardSignInPrompt::m_MeshFadeRecursive_OnFadeComplete(FadeState fade) {
    fade == FadeState::FadeIn ? m_MessageText->SetText(m_Message) : Hide();
}
