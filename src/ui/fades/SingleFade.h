#pragma once

#include "engine/render/Renderer.h"
#include "ui/fades/FadeState.h"

/// What MeshFade and TextMeshFade share: the renderer of the own object fades between 0 and 1 in a fixed colour. The
/// alpha may overshoot by a step, and the end is reported a frame later.
class SingleFade : public engine::Component {
public:
    using FadeState = ::FadeState;

    static void Describe(engine::Description<SingleFade>& type);

    /// Speeds are in alpha a second.
    void StartFadeIn(float speed);
    void StartFadeOut(float speed);
    void SetAlpha(float a);
    FadeState CurrentState() const { return m_FadeState; }

    engine::Color m_Color = engine::kWhite;

private:
    virtual void OnAlphaStep(float /*alpha*/) {}
    virtual void Complete(FadeState fade) = 0;

    void OnFrame() override;
    engine::Material& FadedMaterial() const;

    float m_FadeSpeed = 0.f;
    FadeState m_FadeState = FadeState::None;
};
