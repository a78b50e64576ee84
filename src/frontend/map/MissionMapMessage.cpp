/*
 * Takes one message through fade in, wait and fade out. Show starts the first fade, whose end
 * stamps m_WaitStarted. OnFrame starts the second fade once the wait is over, and the end of that
 * one hides the object.
 */
#include "frontend/map/MissionMapMessage.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "ui/fades/MeshFadeRecursive.h"

using namespace engine;

ENGINE_COMPONENT(MissionMapMessage);

namespace {

constexpr float kFadeSpeed = 2.f;

}  // namespace

void MissionMapMessage::Describe(Description<MissionMapMessage>& type) {
    type.Needs<MeshFadeRecursive>();
    type.Field("m_WaitDuration", &MissionMapMessage::m_WaitDuration);
}

void MissionMapMessage::OnCreate() {
    mSelf = this;
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
    m_MeshFadeRecursive->OnFadeComplete.Add(this, [this](FadeState fade) {
        if (fade == FadeState::FadeOut) return Hide();
        m_WaitStarted = Time::Now();
    });
}

void MissionMapMessage::Show(std::string_view message) {
    if (TextMesh* text = Owner().GetInChildren<TextMesh>()) text->SetText(message);
    // Drops a wait left over from an earlier message, which would cut the new one short.
    m_WaitStarted = 0.f;
    Owner().SetActive(true);
    m_MeshFadeRecursive->StartFadeIn(kFadeSpeed);
}

void MissionMapMessage::OnFrame() {
    if (m_WaitStarted <= 0.f || !Time::Passed(Time::Now(), m_WaitStarted + m_WaitDuration)) return;
    // Back to 0, so that the following frames do not start the fade out again.
    m_WaitStarted = 0.f;
    m_MeshFadeRecursive->StartFadeOut(kFadeSpeed);
}
