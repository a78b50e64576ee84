#pragma once

#include "engine/scene/Event.h"
#include "ui/fades/SingleFade.h"

/// Fades one mesh, and if asked the renderers under it.
class MeshFade : public SingleFade {
public:
    static void Describe(engine::Description<MeshFade>& type);

    engine::Event<FadeState> OnFadeComplete;

    float CurrentAlpha() const { return m_Color.a; }
    engine::Color CurrentColor() const { return m_Color; }

private:
    void OnCreate() override;
    void OnAlphaStep(float alpha) override;
    void Complete(FadeState fade) override;

    bool m_DisableOnComplete = false;  ///< After either kind of fade.
    bool m_FadeChildren = false;

    std::vector<engine::Handle<engine::Renderer>> m_ChildRenderers;
};
