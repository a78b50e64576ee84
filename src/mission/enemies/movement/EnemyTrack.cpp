/*
 * Each frame the sentry looks for a target while it has none, then turns its ship toward the one
 * it holds and fires when nearly lined up. SetTarget is where a target is taken or dropped, so the
 * range mesh and the idle spin change with it. OnSpawn and Stop are reached by name: Stop disables
 * the component, and OnSpawn enables it again with no target.
 */
#include "mission/enemies/movement/EnemyTrack.h"

#include "core/shared/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/Targeting.h"
#include "player/special/TimeWarpRippleEffect.h"
#include "ui/animators/AnimateRotation.h"

using namespace engine;

ENGINE_COMPONENT(EnemyTrack);

void EnemyTrack::Describe(Description<EnemyTrack>& type) {
    type.Needs<EnemyShip>();
    type.Field("m_TrackType", &EnemyTrack::m_TrackType);
    type.Field("m_TurnSpeed", &EnemyTrack::m_TurnSpeed);
    type.Field("m_TargetProximity", &EnemyTrack::m_TargetProximity);
    type.Field("m_FireRadius", &EnemyTrack::m_FireRadius);
    type.Field("m_RangeMesh", &EnemyTrack::m_RangeMesh);
    type.Method("OnSpawn", &EnemyTrack::OnSpawn);
    type.Method("OnKill", &EnemyTrack::Stop);
    type.Method("OnDetonate", &EnemyTrack::Stop);
}

void EnemyTrack::OnCreate() {
    m_EnemyShip = Owner().Get<EnemyShip>();
    m_AnimateRotation = Owner().Get<AnimateRotation>();
}

void EnemyTrack::OnSpawn() {
    SetEnabled(true);
    SetTarget(nullptr);
}

void EnemyTrack::Stop() {
    m_Target = nullptr;
    SetEnabled(false);
}

// Range mesh and idle spin belong to the search: both give way when a target is set and return
// with nullptr. Either part may be absent.
void EnemyTrack::SetTarget(SpriteBase* target) {
    m_Target = target;
    if (m_RangeMesh) m_RangeMesh->SetEnabled(!target);
    if (m_AnimateRotation) m_AnimateRotation->m_BypassRotation = target != nullptr;
}

void EnemyTrack::OnFrame() {
    if (PauseButton::mGamePaused) return;
    if (Targeting::NeedsNewTarget(m_Target)) SetTarget(FindNextTarget());
    if (!m_Target || !Targeting::LivePlayer()) return;

    const float turnSpeed = m_TurnSpeed * TimeWarpRippleEffect::TimeWarpSpeedOffset();
    // The turn comes first, so the fire test uses the angle still left after this frame's step.
    const float remaining =
        SharedCode::RotateZTowardsObject(m_EnemyShip->m_SpriteBase->Root(), m_Target->Root(), turnSpeed);
    if (std::abs(remaining) < m_FireRadius) {
        m_EnemyShip->FireLasers();
    } else if (m_TrackType == TrackType::InRadius) {
        // Dropping the target brings back the spin, and the search starts again next frame.
        SetTarget(nullptr);
    }
}

SpriteBase* EnemyTrack::FindNextTarget() const {
    const SpriteBase& own = *m_EnemyShip->m_SpriteBase;
    if (!own.m_CurrentlyInScreen) return nullptr;
    // A flare wins over the player and skips the notice test below.
    if (SpriteBase* flare = Targeting::NearestFlare(own.Position())) return flare;

    SpriteBase* player = Targeting::LivePlayer();
    if (!player) return nullptr;
    const bool noticed =
        m_TrackType == TrackType::InRadius
            ? std::abs(SharedCode::CalculateZAngleTowardsPosition(own.Root(), player->Position())) <= m_FireRadius
            : own.GetDistanceFromTarget(player->Root()) <= m_TargetProximity;
    return noticed ? player : nullptr;
}
