/*
 * Turns the ship a little on each frame until the amount asked for is reached, then brings it back
 * to the rotation it had at creation. The actions are registered by name as methods, and a new one
 * replaces the one in progress.
 */
#include "frontend/title/AutoPlayShip.h"

#include "core/shared/EnumArray.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AutoPlayShip);

namespace {

// In the order of Actions. LevelTilt and None have no entry, and OnFrame deals with both before it
// looks up a factor.
constexpr EnumArray<AutoPlayShip::Actions, float, 4> kSpeedFactors{{1.f, -1.f, 0.25f, -0.25f}};

}  // namespace

void AutoPlayShip::Describe(Description<AutoPlayShip>& type) {
    type.Field("m_RollAxis", &AutoPlayShip::m_RollAxis);
    type.Field("m_RollSpeed", &AutoPlayShip::m_RollSpeed);
    type.Method("RollLeft", &AutoPlayShip::RollLeft);
    type.Method("RollRight", &AutoPlayShip::RollRight);
    type.Method("TiltLeft", &AutoPlayShip::TiltLeft);
    type.Method("TiltRight", &AutoPlayShip::TiltRight);
    type.Method("LevelTilt", &AutoPlayShip::LevelTilt);
}

void AutoPlayShip::Begin(Actions action, float degrees) {
    m_Action = action;
    m_TargetMagnitude = degrees - Length(m_AmountRolled);
}

void AutoPlayShip::OnFrame() {
    if (m_Action == Actions::None) return;
    if (m_Action == Actions::LevelTilt) {
        Owner().SetRotation(RotateTowards(Owner().Rotation(), m_InitialRotation, 1.f));
        m_AmountRolled = {};
    } else if (Length(m_AmountRolled) >= m_TargetMagnitude) {
        LevelTilt();
    } else {
        // With an axis of length 1, a speed of 100 and a frame of 0.02 s, a roll turns 2 degrees
        // and a tilt 0.5; the sign gives the direction.
        const Vec3 step = m_RollAxis * Time::Delta() * m_RollSpeed * kSpeedFactors[m_Action];
        m_AmountRolled += step;
        Owner().RotateLocal(Euler(step));
    }
}
