/*
 * Fades a set of renderers together, each up to its own ceiling. OnCreate collects the set, a
 * start call jumps to the opposite end and clears the completion flags, and OnFrame then adds one
 * step at a time through IncrementAlpha. When the last renderer has arrived, the state returns to
 * None and OnFadeComplete is raised.
 */
#include "ui/fades/MeshFadeRecursive.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(MeshFadeRecursive);

void MeshFadeRecursive::Describe(Description<MeshFadeRecursive>& type) {
    type.Field("m_FadeSpeed", &MeshFadeRecursive::m_FadeSpeed);
    type.Field("m_ToggleButtonsExternally", &MeshFadeRecursive::m_ToggleButtonsExternally);
}

void MeshFadeRecursive::OnCreate() {
    Renderers renderers = Owner().GetAllInChildren<Renderer>();
    std::erase_if(renderers, [this](Renderer* renderer) {
        const bool isMesh = dynamic_cast<MeshRenderer*>(renderer) || dynamic_cast<TextMesh*>(renderer);
        return !isMesh || (m_ToggleButtonsExternally && renderer->Owner().GetInParents<Clickable3DObject>());
    });
    InitializeFromRenderers(renderers);
}

void MeshFadeRecursive::InitializeFromRenderers(const Renderers& renderers) {
    m_Faded.clear();
    // The ceiling is read from the material as it is now, so a call in the middle of a fade would
    // keep a lowered alpha as the new maximum.
    for (Renderer* renderer : renderers)
        if (renderer) m_Faded.push_back({renderer, renderer->OwnMaterial()->GetColor().a});
}

MeshFadeRecursive::Renderers MeshFadeRecursive::FadeRenderers() const {
    Renderers renderers;
    for (const Faded& faded : m_Faded) renderers.push_back(faded.renderer);
    return renderers;
}

void MeshFadeRecursive::StartFadeIn(float speed) {
    SetAlpha(0.f);
    Start(FadeState::FadeIn, speed);
}

void MeshFadeRecursive::StartFadeOut(float speed) {
    // SetAlpha clamps to each ceiling, so a panel with ceiling 0.6 starts from 0.6 and not from 1.
    SetAlpha(1.f);
    Start(FadeState::FadeOut, speed);
}

void MeshFadeRecursive::Start(FadeState fade, float speed) {
    m_FadeState = fade;
    m_FadeSpeed = speed;
    ResetCompleteFlags();
}

void MeshFadeRecursive::ForceState(FadeState state) {
    // None leaves the alphas alone and only changes what LastState reports. No event is raised in
    // either case.
    if (state != FadeState::None) SetAlpha(state == FadeState::FadeIn ? 1.f : 0.f);
    m_LastFadeState = state;
}

// The material is asked for each time, since a button swaps its own when it is pressed.
void MeshFadeRecursive::SetAlpha(float a) {
    for (const Faded& faded : m_Faded)
        if (faded.renderer) faded.renderer->OwnMaterial()->SetAlpha(Clamp(a, 0.f, faded.maxAlpha));
}

bool MeshFadeRecursive::IncrementAlpha(float alphaToAdd) {
    // A renderer that is gone could never reach its end, and would keep the fade from completing.
    std::erase_if(m_Faded, [](const Faded& faded) { return !faded.renderer; });
    for (Faded& faded : m_Faded) {
        Material& material = *faded.renderer->OwnMaterial();
        const float ceiling = Clamp01(faded.maxAlpha);
        const float alpha = Clamp(material.GetColor().a + alphaToAdd, 0.f, ceiling);
        // Clamp returns the bound itself, so the exact comparison works. With steps of 0.04, a
        // ceiling of 0.6 is reached after about 15 frames and one of 1 after about 25; the flag
        // stays set while the others catch up. A step of 0 completes nothing.
        if ((alphaToAdd < 0.f && alpha == 0.f) || (alphaToAdd > 0.f && alpha == ceiling)) faded.complete = true;
        material.SetAlpha(alpha);
    }
    return FadeComplete();
}

void MeshFadeRecursive::ResetCompleteFlags() {
    for (Faded& faded : m_Faded) faded.complete = false;
}

bool MeshFadeRecursive::FadeComplete() const {
    // True for an empty set, so a fader with nothing to fade reports its end on the first frame.
    return std::ranges::all_of(m_Faded, &Faded::complete);
}

void MeshFadeRecursive::OnFrame() {
    if (m_FadeState == FadeState::None) return;
    const float step = m_FadeSpeed * Time::Delta();
    if (!IncrementAlpha(m_FadeState == FadeState::FadeIn ? step : -step)) return;
    // The state is cleared before the event, so a handler can start the next fade without having
    // it overwritten.
    m_LastFadeState = std::exchange(m_FadeState, FadeState::None);
    OnFadeComplete.Raise(m_LastFadeState);
}
