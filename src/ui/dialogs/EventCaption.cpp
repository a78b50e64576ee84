/*
 * Shows a caption in a colour, waits, and fades it out through the alpha of the renderers found at
 * creation. Show books FadeAway by name, FadeAway starts the fade-out, OnFrame moves the alphas,
 * and OnFadeComplete reports the end.
 */
#include "ui/dialogs/EventCaption.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(EventCaption);

void EventCaption::Describe(Description<EventCaption>& type) {
    // Show and Hide refer to the method by this string.
    type.Method("FadeAway", &EventCaption::FadeAway);
}

void EventCaption::OnCreate() {
    mSelf = this;
    m_MeshRenderers = Owner().GetAllInChildren<Renderer>();
    m_TextMesh = Owner().GetInChildren<TextMesh>();
}

void EventCaption::Show(std::string_view caption, Color color, float fadeDelay) {
    Owner().SetActive(true);
    if (m_TextMesh) m_TextMesh->SetText(caption);
    // A fade still running would go on changing the alpha that the next line sets to 1.
    m_FadeState = FadeState::None;
    SetColor(color.WithAlpha(1.f));
    // Each showing waits its own time; an earlier one's fade would cut this one short.
    CancelInvoke("FadeAway");
    Invoke("FadeAway", fadeDelay);
}

void EventCaption::StartFadeIn(float speed) {
    SetAlpha(0.f);
    m_FadeState = FadeState::FadeIn;
    m_FadeSpeed = speed;
}

void EventCaption::StartFadeOut(float speed) {
    SetAlpha(1.f);
    m_FadeState = FadeState::FadeOut;
    m_FadeSpeed = speed;
}

void EventCaption::SetColor(Color color) {
    for (Renderer* renderer : m_MeshRenderers) renderer->OwnMaterial()->SetColor(color);
}

void EventCaption::SetAlpha(float a) {
    for (Renderer* renderer : m_MeshRenderers) renderer->OwnMaterial()->SetAlpha(a);
}

void EventCaption::OnFrame() {
    if (m_FadeState == FadeState::None) return;
    const float goal = m_FadeState == FadeState::FadeIn ? 1.f : 0.f;
    bool ended = false;
    for (Renderer* renderer : m_MeshRenderers) {
        Material& material = *renderer->OwnMaterial();
        // MoveTowards stops exactly at the goal, which the equality test below relies on. At speed
        // 1 and 0.02 seconds a frame, a fade takes about 50 steps.
        const float alpha = MoveTowards(material.GetColor().a, goal, Clamp01(m_FadeSpeed * Time::Delta()));
        material.SetAlpha(alpha);
        ended = ended || alpha == goal;
    }
    // The state is None before the handlers run, so one of them can start the next fade.
    if (ended) OnFadeComplete.Raise(std::exchange(m_FadeState, FadeState::None));
}
