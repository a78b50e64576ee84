#pragma once

#include "engine/scene/Component.h"

/// Turns its object around a target, for as long as it has one.
class OrbitAroundObject : public engine::Component {
public:
    enum class RotationAxis {
        Manual,  ///< About m_Axis.
        TargetRight,
        TargetForward,
        TargetUp,
        Orbit2D  ///< In the play plane, without turning the object itself. A speed of 50 is a radian a second.
    };

    static void Describe(engine::Description<OrbitAroundObject>& type);

    void AppleRotation(float deltaTime);

    engine::Handle<engine::Object> m_TargetObject;
    engine::Vec3 m_Axis = engine::kForward;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    engine::Vec3 Axis() const;

    float m_rotationSpeed = 0.f;  ///< Degrees a second.
    RotationAxis m_RotationAxis = RotationAxis::Manual;
    engine::Vec3 m_OffsetRotationCenter;
    bool m_DetachFromParent = false;
    bool m_RandomizeOnSpawn = false;  ///< It skips ahead a little whenever it is enabled.
    bool m_RunWhenPaused = false;
};
