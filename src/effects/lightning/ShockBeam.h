#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// A harmless arc: the textured line on its object, stretched between two others, with a texture that jitters. All
/// beams that share a material jitter together.
class ShockBeam : public engine::Component {
public:
    static void Describe(engine::Description<ShockBeam>& type);
    /// Moves the main texture along the line by a random share of `strength`.
    static void Jitter(engine::Material& material, float strength);

    void DoElectricArc();

private:
    void OnFrame() override;

    engine::Handle<engine::Object> m_Source;
    engine::Handle<engine::Object> m_Target;
    float m_stopTime = 0.f;
    float m_JitterStrength = 0.5f;
    engine::Vec3 m_Offset;
};
