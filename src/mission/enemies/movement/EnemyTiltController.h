#pragma once

#include "engine/scene/Component.h"
#include "mission/enemies/movement/BarrelRoll.h"

class SpriteBase;

/// Leans and rolls a ship's mesh, for the eye only, as its path tells it to. Speeds are Euler degrees a frame.
class EnemyTiltController : public engine::Component {
public:
    using TiltState = ::TiltState;

    static void Describe(engine::Description<EnemyTiltController>& type);

    void TiltUp() { m_TiltState = TiltState::Up; }
    void TiltDown() { m_TiltState = TiltState::Down; }
    void TiltCenter() { m_TiltState = TiltState::Center; }
    void BarrelRollUp();
    void BarrelRollDown();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void Tilt(engine::Vec3 step);
    void Roll(engine::Vec3 step);

    float m_MaxTilt = 45.f;
    engine::Vec3 m_TiltSpeed;
    engine::Vec3 m_RollSpeed;

    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Quat m_InitialRotation;
    TiltState m_TiltState = TiltState::Center;
    engine::Vec3 m_AmountTilted;
    BarrelRoll m_Roll;
};
