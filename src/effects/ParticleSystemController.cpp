/*
 * Starts, stops and clears a group of particle systems through the first one in its list, while
 * size, looping and play on enable are set on each system in turn. PlayBurst starts a fresh run at
 * a world point; Attach puts the object under a parent and loops it there. m_CurrentParent tells
 * an attached effect from a detached one, and OnEnable relies on it.
 */
#include "effects/ParticleSystemController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ParticleSystemController);

namespace {

/// The local scale that gives a child of `parent` its own size in the world.
Vec3 ScaleAgainst(const Object& parent) {
    // An axis of scale 0 has no inverse and gets 1: a parent of world scale (2, 4, 0) gives (0.5,
    // 0.25, 1).
    const auto inverse = [](float scale) { return scale == 0.f ? 1.f : 1.f / scale; };
    const Vec3 scale = parent.WorldScale();
    return {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}

}  // namespace

void ParticleSystemController::Describe(Description<ParticleSystemController>& type) {
    type.Needs<ParticleSystem>();
}

void ParticleSystemController::OnCreate() {
    m_ParticleSystems = Owner().GetAllInChildren<ParticleSystem>();
    // Kept in the order of m_ParticleSystems, for SetScale to multiply: a scale of 2 and then of 3
    // gives 3 times the authored size, not 6.
    for (const ParticleSystem* system : m_ParticleSystems) m_startSizes.push_back(system->StartSize());
    TogglePlayOnAwake(false);
}

void ParticleSystemController::OnEnable() {
    // Somebody has woken all the children of a former parent.
    if (!m_CurrentParent && Owner().Parent()) {
        Owner().SetParent(nullptr);
        Owner().SetActive(false);
    }
}

void ParticleSystemController::PlayBurst(Vec3 position, float scale) {
    SetScale(scale);
    RootSystem().Stop();
    RootSystem().Clear();
    Owner().SetPosition(position);
    Owner().SetActive(true);
    RootSystem().Play();
}

void ParticleSystemController::Attach(Object& parent, float scale) {
    // Set before the object is switched on, since OnEnable takes a parented object without
    // m_CurrentParent for a detached one, and would free it and switch it off.
    m_CurrentParent = &parent;
    Owner().SetParentKeepingLocalPose(&parent);
    Owner().SetLocalPosition({});
    Owner().SetLocalScale(ScaleAgainst(parent));
    SetScale(scale);
    ToggleLooping(true);
    TogglePlayOnAwake(true);
    Owner().SetActive(true);
    RootSystem().Play();
}

void ParticleSystemController::Detach() {
    m_CurrentParent = nullptr;
    RootSystem().Stop();
    Hide();
}

void ParticleSystemController::Hide() {
    RootSystem().Clear();
    Owner().SetActive(false);
}

void ParticleSystemController::ToggleVisibility(bool show) {
    ToggleLooping(show);
    if (!show) RootSystem().Stop();
    RootSystem().Clear();
    RootSystem().Play(show ? WithChildren::Yes : WithChildren::No);
}

void ParticleSystemController::ToggleLooping(bool loop) {
    for (ParticleSystem* system : m_ParticleSystems) system->SetLoop(loop);
}

void ParticleSystemController::TogglePlayOnAwake(bool enabled) {
    for (ParticleSystem* system : m_ParticleSystems) system->SetPlayOnEnable(enabled);
}

void ParticleSystemController::SetScale(float scale) {
    for (std::size_t i = 0; i < m_ParticleSystems.size(); ++i)
        m_ParticleSystems[i]->SetStartSize(m_startSizes[i] * scale);
}
