/*
 * Drives the fade of one renderer's material. A start call sets the alpha to 0 or 1 and records
 * the direction, OnFrame steps it, and the subclass hears of each step through OnAlphaStep and of
 * the end through Complete.
 */
#include "ui/fades/SingleFade.h"

#include "engine/scene/Description.h"

using namespace engine;

void SingleFade::Describe(Description<SingleFade>& type) {
    type.Needs<Renderer>();
    type.Field("m_Color", &SingleFade::m_Color);
}

Material& SingleFade::FadedMaterial() const {
    return *Owner().Get<Renderer>()->OwnMaterial();
}

void SingleFade::StartFadeIn(float speed) {
    SetAlpha(0.f);
    m_FadeState = FadeState::FadeIn;
    m_FadeSpeed = speed;
}

void SingleFade::StartFadeOut(float speed) {
    SetAlpha(1.f);
    m_FadeState = FadeState::FadeOut;
    m_FadeSpeed = speed;
}

void SingleFade::SetAlpha(float a) {
    // Writes the whole colour, so a changed m_Color shows from the next call; the steps in OnFrame
    // touch only the alpha.
    FadedMaterial().SetColor(m_Color.WithAlpha(a));
}

void SingleFade::OnFrame() {
    if (m_FadeState == FadeState::None) return;
    const bool fadingIn = m_FadeState == FadeState::FadeIn;
    const float alpha = FadedMaterial().GetColor().a;
    // The end is tested before the step. At speed 4 with frames of 0.1 seconds the alpha goes 0.4,
    // 0.8, 1.2, and the fourth frame reports.
    if (fadingIn ? alpha >= 1.f : alpha <= 0.f) return Complete(std::exchange(m_FadeState, FadeState::None));
    const float step = Clamp01(m_FadeSpeed * Time::Delta());
    const float next = fadingIn ? alpha + step : alpha - step;
    FadedMaterial().SetAlpha(next);
    OnAlphaStep(next);
}
