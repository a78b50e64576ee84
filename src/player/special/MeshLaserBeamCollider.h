#pragma once

#include "engine/scene/Component.h"

class MeshLaserBeam;

/// Sits beside a wide beam's trigger box, and tells the beam above it what is inside.
class MeshLaserBeamCollider : public engine::Component {
public:
    static void Describe(engine::Description<MeshLaserBeamCollider>& type);

private:
    void OnCreate() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Handle<MeshLaserBeam> m_MeshLaserBeam;
};
