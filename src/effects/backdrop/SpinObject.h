#pragma once

#include "engine/scene/Component.h"

/// Turns its object steadily about one of its own axes, also during the pause.
class SpinObject : public engine::Component {
public:
    static void Describe(engine::Description<SpinObject>& type);

private:
    void OnFrame() override;

    engine::Vec3 m_RotationAxis = engine::kUp;
    float m_RotationSpeed = 10.f;  ///< Radians a second.
};
