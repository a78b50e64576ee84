#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// Works the particle systems of its object and of the children as one effect: a burst at a point, or a loop that rides
/// on another object.
class ParticleSystemController : public engine::Component {
public:
    static void Describe(engine::Description<ParticleSystemController>& type);

    void PlayBurst(engine::Vec3 position, float scale);
    void Attach(engine::Object& parent, float scale);
    /// The effect stays under its former parent, inactive, until it is attached again.
    void Detach();
    void Hide();
    /// Hiding lets the root system run one last cycle.
    void ToggleVisibility(bool show);
    void ToggleLooping(bool loop);
    void TogglePlayOnAwake(bool enabled);
    /// A factor on the authored sizes of the particles. Their speeds stay as they are.
    void SetScale(float scale);

    /// Null while the effect is free.
    const engine::Object* CurrentParent() const { return m_CurrentParent; }

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::ParticleSystem& RootSystem() const { return *m_ParticleSystems.front(); }

    std::vector<engine::Handle<engine::ParticleSystem>> m_ParticleSystems;
    std::vector<float> m_startSizes;
    engine::Handle<engine::Object> m_CurrentParent;
};
