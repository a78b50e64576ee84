#pragma once

#include "engine/scene/Component.h"

/// Makes the particle system on its object emit a fixed number of particles in every frame, while it is switched on.
class ReflectionTrail : public engine::Component {
public:
    static void Describe(engine::Description<ReflectionTrail>& type);

    bool m_Emit = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_ParticleCount = 0;
};
