#pragma once

#include "engine/scene/Component.h"

/// Turns its object about its own up axis.
class SpotLightSourcePointMover : public engine::Component {
public:
    static void Describe(engine::Description<SpotLightSourcePointMover>& type);

private:
    void OnFrame() override;

    float _fRotationSpeed = 0.f;  ///< Degrees a second.
};
