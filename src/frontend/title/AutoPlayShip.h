#pragma once

#include "engine/scene/Component.h"

/// The ship of the title picture. It rolls and tilts when a clip's event tells it to, and levels out again.
class AutoPlayShip : public engine::Component {
public:
    enum class Actions { RollLeft, RollRight, TiltLeft, TiltRight, LevelTilt, None };

    static void Describe(engine::Description<AutoPlayShip>& type);

    void RollLeft() { Begin(Actions::RollLeft, 360.f); }
    void RollRight() { Begin(Actions::RollRight, 360.f); }
    void TiltLeft() { Begin(Actions::TiltLeft, 45.f); }
    void TiltRight() { Begin(Actions::TiltRight, 45.f); }
    void LevelTilt() { m_Action = Actions::LevelTilt; }

private:
    void OnCreate() override { m_InitialRotation = Owner().Rotation(); }
    void OnFrame() override;

    void Begin(Actions action, float degrees);

    engine::Vec3 m_RollAxis;
    float m_RollSpeed = 100.f;  ///< Degrees a second.

    Actions m_Action = Actions::None;
    float m_TargetMagnitude = 0.f;
    engine::Vec3 m_AmountRolled;
    engine::Quat m_InitialRotation;
};
