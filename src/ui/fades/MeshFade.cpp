/*
 * Extends SingleFade to the renderers below the object, and raises an event when a fade ends.
 */
#include "ui/fades/MeshFade.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(MeshFade);

void MeshFade::Describe(Description<MeshFade>& type) {
    type.Base<SingleFade>();
    type.Field("m_DisableOnComplete", &MeshFade::m_DisableOnComplete);
    type.Field("m_FadeChildren", &MeshFade::m_FadeChildren);
}

void MeshFade::OnCreate() {
    if (m_FadeChildren) m_ChildRenderers = Owner().GetAllInChildren<Renderer>();
}

void MeshFade::OnAlphaStep(float alpha) {
    // The list stays empty unless m_FadeChildren is set. Children change only with a step, not
    // when a fade is started.
    for (Renderer* renderer : m_ChildRenderers)
        if (renderer) renderer->OwnMaterial()->SetAlpha(alpha);
}

void MeshFade::Complete(FadeState fade) {
    OnFadeComplete.Raise(fade);
    // The handlers run first, while the object is still active.
    if (m_DisableOnComplete) Owner().SetActive(false);
}
