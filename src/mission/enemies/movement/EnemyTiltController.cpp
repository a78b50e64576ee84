/*
 * Turns its owner away from and back to a rest rotation, taken in OnCreate, as m_TiltState
 * demands. The barrel roll methods only set that state and restart the count, and OnFrame carries
 * the motion out step by step. The steps are per frame and are not scaled by time.
 */
#include "mission/enemies/movement/EnemyTiltController.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(EnemyTiltController);

void EnemyTiltController::Describe(Description<EnemyTiltController>& type) {
    type.Field("m_MaxTilt", &EnemyTiltController::m_MaxTilt);
    type.Field("m_TiltSpeed", &EnemyTiltController::m_TiltSpeed);
    type.Field("m_RollSpeed", &EnemyTiltController::m_RollSpeed);
    type.Method("TiltUp", &EnemyTiltController::TiltUp);
    type.Method("TiltDown", &EnemyTiltController::TiltDown);
    type.Method("TiltCenter", &EnemyTiltController::TiltCenter);
    type.Method("BarrelRollUp", &EnemyTiltController::BarrelRollUp);
    type.Method("BarrelRollDown", &EnemyTiltController::BarrelRollDown);
}

void EnemyTiltController::OnCreate() {
    m_InitialRotation = Owner().LocalRotation();
    m_SpriteBase = Owner().Get<SpriteBase>();
}

// Or the leans of one life after another would add up, until the ship flew on its edge.
void EnemyTiltController::OnDisable() {
    Owner().SetLocalRotation(m_InitialRotation);
    m_AmountTilted = {};
    TiltCenter();
}

void EnemyTiltController::BarrelRollUp() {
    m_TiltState = TiltState::BarrelRollUp;
    m_Roll.Begin();
}

void EnemyTiltController::BarrelRollDown() {
    m_TiltState = TiltState::BarrelRollDown;
    m_Roll.Begin();
}

void EnemyTiltController::OnFrame() {
    // The sprite is optional: without one, the motion does not wait for the screen.
    if (m_SpriteBase && !m_SpriteBase->m_HasEnteredScreen) return;
    switch (m_TiltState) {
        case TiltState::Center:
            m_AmountTilted = {};
            return Owner().SetLocalRotation(RotateTowards(Owner().LocalRotation(), m_InitialRotation, 1.f));
        case TiltState::Up: return Tilt(m_TiltSpeed);
        case TiltState::Down: return Tilt(-m_TiltSpeed);
        case TiltState::BarrelRollUp: return Roll(m_RollSpeed);
        case TiltState::BarrelRollDown: return Roll(-m_RollSpeed);
    }
}

void EnemyTiltController::Tilt(Vec3 step) {
    // Tested before the step, so the last one may overshoot: with a limit of 30 and steps of
    // length 4, the tilt stops at 32.
    if (Length(m_AmountTilted) >= m_MaxTilt) return;
    Owner().RotateLocal(Euler(step));
    m_AmountTilted += m_TiltSpeed;
}

void EnemyTiltController::Roll(Vec3 step) {
    // With steps of 10 about one axis, the 36th reaches 360 and is still taken; the 37th would
    // make 370, so the rotation is reset instead. The step must not be zero, or the roll would
    // never end.
    if (m_Roll.Advance(step)) return Owner().RotateLocal(Euler(step));
    Owner().SetLocalRotation(m_InitialRotation);
    TiltCenter();
}
