/*
 * Fades every renderer under a panel together. StartFadeIn or StartFadeOut sets the starting alpha
 * and the state, OnFrame moves the alpha on from there, and the subclass's OnFadedIn or OnFadedOut
 * runs at the end. The renderers are collected once in OnCreate, so an override of OnCreate or
 * OnFrame must call the base one.
 */
#include "frontend/panels/MissionPanel.h"

#include <utility>

#include "engine/render/Renderer.h"

using namespace engine;

void MissionPanel::OnCreate() {
    m_MeshRenderers = Owner().GetAllInChildren<Renderer>();
}

void MissionPanel::StartFadeIn(float speed) {
    SetAlpha(0.f);
    m_FadeState = FadeState::FadeIn;
    m_FadeAtEnd = false;
    m_FadeSpeed = speed;
}

void MissionPanel::StartFadeOut(float speed) {
    SetAlpha(1.f);
    m_FadeState = FadeState::FadeOut;
    m_FadeAtEnd = false;
    m_FadeSpeed = speed;
}

void MissionPanel::SetAlpha(float a) {
    for (Renderer* renderer : m_MeshRenderers)
        if (renderer) renderer->OwnMaterial()->SetAlpha(a);
}

bool MissionPanel::IncrementAlpha(float alphaToAdd) {
    bool reachedEnd = false;
    for (Renderer* renderer : m_MeshRenderers) {
        if (!renderer) continue;
        Material& material = *renderer->OwnMaterial();
        const float alpha = Clamp01(material.GetColor().a + alphaToAdd);
        material.SetAlpha(alpha);
        reachedEnd |= (alphaToAdd > 0.f && alpha == 1.f) || (alphaToAdd < 0.f && alpha == 0.f);
    }
    return reachedEnd;
}

void MissionPanel::OnFrame() {
    if (!IsFading()) return;
    const bool fadingIn = m_FadeState == FadeState::FadeIn;
    const float step = Clamp01(m_FadeSpeed * Time::Delta());
    // At speed 2.5 a frame of 0.1 s adds 0.25. Once the end is reached, the alpha is left alone
    // while MayFinishFade holds the fade back.
    m_FadeAtEnd = m_FadeAtEnd || IncrementAlpha(fadingIn ? step : -step);
    if (!m_FadeAtEnd || !MayFinishFade()) return;
    m_FadeAtEnd = false;
    // The state is already None when the handlers run, so they can start another fade.
    OnFadeComplete.Raise(std::exchange(m_FadeState, FadeState::None));
    fadingIn ? OnFadedIn() : OnFadedOut();
}
