#pragma once

#include "engine/render/Camera.h"

/// Gives every shader its camera's place in the world, as "_Camera2World", before that camera draws.
class CameraInverseViewMatrix : public engine::Component {
public:
    static void Describe(engine::Description<CameraInverseViewMatrix>& type);

    engine::Camera* TargetCamera() const { return Owner().Get<engine::Camera>(); }

private:
    void OnBeforeRender() override;
};
