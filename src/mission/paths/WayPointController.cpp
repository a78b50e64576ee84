/*
 * Steers a ship from waypoint to waypoint as a small state machine. A spawn chooses the starting
 * index; after that a frame either turns the current index into a target or steers toward it, and
 * coming within m_SwitchProximity advances the index. Once the allowed number of targets is used
 * up, the ship is no longer steered and screen bounds apply to it again. An optional extension
 * limits the indexes to those of its current stage, changes style and speed at waypoints and
 * receives stage messages. Banking and leaning are derived from the steering and do not affect the
 * route.
 */
#include "mission/paths/WayPointController.h"

#include <algorithm>

#include "core/shared/Geometry.h"
#include "core/shared/Parsers.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/movement/EnemyTiltController.h"
#include "mission/paths/ScreenFractions.h"
#include "mission/paths/WayPointControllerExtension.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;
using MessageType = WaypointStageMessage::MessageType;

ENGINE_COMPONENT(WayPointController);

namespace {

// The lowest factor that SteerByNose applies to the speed near a waypoint.
constexpr float kMaxSpeedReduction = 0.75f;
constexpr float kMaxBank = 35.f;
constexpr float kBankSpeed = 150.f;
/// The ship leans while it has more degrees than this to turn, or is this much further than m_SwitchProximity.
constexpr float kLeanAngle = 20.f;
constexpr float kLeanDistance = 0.25f;

}  // namespace

void WaypointRotation::Describe(Description<WaypointRotation>& type) {
    type.Required("m_Angle", &WaypointRotation::m_Angle);
    type.Required("m_WaypointIndex", &WaypointRotation::m_WaypointIndex);
}

void WayPointController::Describe(Description<WayPointController>& type) {
    type.Needs<SpriteBase>();
    type.Required("m_Waypoints", &WayPointController::m_Waypoints);
    type.Field("m_WaypointOffset", &WayPointController::m_WaypointOffset);
    type.Field("m_WaypointRotations", &WayPointController::m_WaypointRotations);
    type.Field("m_DirectionMultiplier", &WayPointController::m_DirectionMultiplier);
    type.Field("m_OffsetParent", &WayPointController::m_OffsetParent);
    type.Field("m_FindClosestWaypointOnSpawn", &WayPointController::m_FindClosestWaypointOnSpawn);
    type.Field("m_ForceFirstWaypointOnSpawn", &WayPointController::m_ForceFirstWaypointOnSpawn);
    type.Field("m_MovementStyle", &WayPointController::m_MovementStyle);
    type.Field("m_MoveSpeed", &WayPointController::m_MoveSpeed);
    type.Field("m_TurnSpeed", &WayPointController::m_TurnSpeed);
    type.Field("m_SwitchProximity", &WayPointController::m_SwitchProximity);
    type.Field("m_MaxAnimations", &WayPointController::m_MaxAnimations);
    type.Field("m_RotationRoot", &WayPointController::m_RotationRoot);
    type.Field("m_MeshTransform", &WayPointController::m_MeshTransform);
    type.Method("SwapDirection", &WayPointController::SwapDirection);
    type.Method("TiltWingsManual", &WayPointController::TiltWingsManual);
    type.Method("TiltWings", &WayPointController::TiltWings);
}

void WayPointController::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_SpriteBase->OnSpriteSpawn.Add(this, &WayPointController::OnSpriteSpawn);
    // This and the extension are optional, and each use tests for null.
    m_EnemyTiltController = Owner().GetInChildren<EnemyTiltController>();
    m_WayPointControllerExtension = Owner().Get<WayPointControllerExtension>();
    if (!m_RotationRoot) m_RotationRoot = &m_SpriteBase->Root();

    m_TurnSpeed *= MissionSpawnManager::DifficultySpeedFactor();
    m_MoveSpeed *= MissionSpawnManager::DifficultySpeedFactor();
    // Already holds the difficulty factor, so SetIndexedStyle must not apply it again when it
    // falls back on this speed.
    m_InitialMoveSpeed = m_MoveSpeed;
    // Converted once, with the camera as it is now. Both lists share the same indexes.
    for (const Vec2& waypoint : m_Waypoints)
        m_WaypointsInWorldSpace.push_back(ScreenFractionToWorld(waypoint, m_WaypointOffset));
}

void WayPointController::OnStart() {
    if (m_MeshTransform) m_BankedMesh.Detach(*m_MeshTransform, m_SpriteBase->Root());
}

void WayPointController::OnEnable() {
    // The detached mesh is brought to the ship before it is shown, or it could appear where it was
    // last left.
    m_BankedMesh.Follow(m_SpriteBase->Root());
    m_BankedMesh.Show(true);
}

void WayPointController::OnDisable() {
    m_BankedMesh.Show(false);
}

// Leaves the ship in Waiting, where no frame steers it until the next spawn. The style and speed
// last applied stay in force.
void WayPointController::Reset() {
    m_Pause = false;
    m_WaypointStyle = nullptr;
    m_State = State::Waiting;
    m_CurrentIndex = 0;
    m_AdditionalMoveSpeed = 0.f;
    m_WaypointCount = 0;
    if (m_WayPointControllerExtension) m_WayPointControllerExtension->Initialize();
}

void WayPointController::OnSpriteSpawn() {
    m_State = State::FindNextWaypoint;
    // Lets the path run outside the screen; ChooseTarget takes this back for the exit.
    m_SpriteBase->m_IgnoreScreenBounds = true;
    m_SpriteBase->m_TimeAllowedOutOfBounds = 0.f;
    m_WaypointCount = 0;
    m_AdditionalMoveSpeed = 0.f;
    // Forgotten so that SetIndexedStyle applies the style afresh, even if it is the one the last
    // life ended with.
    m_WaypointStyle = nullptr;
    m_BankedMesh.Level();
    // Must be read before SetIndexedStyle, which may need it and changes the sprite's direction.
    m_SpawnDirection = m_SpriteBase->GetDirection2D();
    // With the index that the last life ended on.
    SetIndexedStyle();

    if (m_WayPointControllerExtension) {
        // The stage's start takes precedence over the closest waypoint. With neither, the index is
        // left as it was.
        m_CurrentIndex = OnPathOrFirst(m_WayPointControllerExtension->CurrentStage().m_IndexRange.m_Min);
    } else if (m_FindClosestWaypointOnSpawn) {
        m_CurrentIndex = FindClosestWaypointIndex(m_SpriteBase->Position());
    }
    if (m_ForceFirstWaypointOnSpawn) m_SpriteBase->Root().SetPosition(m_WaypointsInWorldSpace[m_CurrentIndex]);
}

void WayPointController::OnFrame() {
    // A pause also holds back the continuous messages and the banked mesh.
    if (m_Pause) return;
    if (m_State == State::FindNextWaypoint) {
        // Steering toward the new target begins on the next frame.
        ChooseTarget();
    } else if (m_State == State::MovingToWaypoint) {
        const float distance = SharedCode::CalculateDistance2D(m_SpriteBase->Position(), m_CurrentTarget);
        if (distance <= m_SwitchProximity) {
            ReachWaypoint();
        } else {
            m_MovementStyle == MovementStyle::TurnToFace ? SteerByNose(distance) : SteerDirectly(distance);
        }
    }
    // Sent in every state, also while waiting or leaving the screen.
    FireStageMessages(MessageType::Continuous);
    // Comes after the steering, so the mesh takes up this frame's turn.
    m_BankedMesh.Follow(m_SpriteBase->Root());
}

void WayPointController::ChooseTarget() {
    // A multiplier of -1 on x mirrors (3, 1) to (-3, 1) about the world's origin, before the
    // parent's position is added. That position is read once per target, so a moving parent shifts
    // only later targets.
    m_CurrentTarget = m_WaypointsInWorldSpace[m_CurrentIndex] * m_DirectionMultiplier;
    if (m_OffsetParent) m_CurrentTarget += Vec3(Vec2(m_OffsetParent->Position()), 0.f);

    const int maxWaypointCount = m_MaxAnimations * static_cast<int>(m_Waypoints.size());
    // Two rounds of five waypoints give a limit of 10. The tenth target chosen starts the exit, so
    // nine are flown to. A limit of 0 never ends the path.
    if (++m_WaypointCount >= maxWaypointCount && maxWaypointCount >= 1) {
        m_State = State::ExitingScreen;
        m_SpriteBase->m_IgnoreScreenBounds = false;
    } else {
        m_State = State::MovingToWaypoint;
    }
}

void WayPointController::ReachWaypoint() {
    // Judged by the style the ship arrived with, before a new one is applied. The angle adds to
    // the present rotation, and only the first entry for an index counts.
    const auto turn = std::ranges::find(m_WaypointRotations, m_CurrentIndex, &WaypointRotation::m_WaypointIndex);
    if (m_MovementStyle == MovementStyle::MoveOnly && turn != m_WaypointRotations.end())
        m_RotationRoot->RotateLocal(Euler(turn->m_Angle));
    // The index is still that of the waypoint just reached, so its style governs the leg to the
    // next one.
    SetIndexedStyle();

    // The end message must go out with the old index, and the start message with the new one.
    FireStageMessages(MessageType::OnceOnEnd);
    m_CurrentIndex = FindNextWaypointIndex(m_CurrentIndex);
    FireStageMessages(MessageType::OnceOnStart);
    m_State = State::FindNextWaypoint;
}

void WayPointController::FireStageMessages(MessageType type) {
    if (m_WayPointControllerExtension) m_WayPointControllerExtension->FireStageMessages(type, m_CurrentIndex);
}

void WayPointController::SetIndexedStyle() {
    if (!m_WayPointControllerExtension) return;
    const WaypointStyle* style = m_WayPointControllerExtension->GetCurrentWaypointStyle(m_CurrentIndex);
    // No style means the previous one stays. An unchanged one is not applied again, so the spawn
    // direction is not reloaded at each waypoint.
    if (!style || style == m_WaypointStyle) return;

    m_WaypointStyle = style;
    m_MovementStyle = style->m_MovementStyle;
    // A style speed of 0 stands for the ship's own speed.
    m_MoveSpeed = style->m_MoveSpeed == 0.f ? m_InitialMoveSpeed
                                            : style->m_MoveSpeed * MissionSpawnManager::DifficultySpeedFactor();
    if (m_MovementStyle == MovementStyle::MoveOnly && style->m_ReloadSpawnDirection) {
        // Only the bearing matters. The unit vector itself would throw the ship across the screen until it next steers.
        m_SpriteBase->SetDirection(m_SpawnDirection * m_MoveSpeed);
        m_SpriteBase->FaceDirection2D();
    }
}

void WayPointController::SteerByNose(float distance) {
    float speed = m_MoveSpeed + m_AdditionalMoveSpeed;
    float turnSpeed = m_TurnSpeed;
    // The turn rate grows in proportion to the speed, which keeps the turning circle the same
    // size. With a speed of 4, a boost of 2 raises a turn rate of 100 to 150. The test avoids
    // dividing by zero.
    if (m_MoveSpeed != 0.f) turnSpeed += m_AdditionalMoveSpeed / m_MoveSpeed * m_TurnSpeed;
    // Tightens the turn near the target, so the ship does not circle it. With a proximity of 1 and
    // a distance of 1.5, closeness is 0.75: speed is multiplied by 0.75 and the turn rate by 1.25.
    if (distance < 2.f * m_SwitchProximity) {
        const float closeness = distance / (2.f * m_SwitchProximity);
        speed *= Clamp(1.f - closeness, kMaxSpeedReduction, 1.f);
        turnSpeed *= 2.f - closeness;
    }

    const float remaining =
        SharedCode::RotateZTowardsPosition(m_SpriteBase->Root(), m_CurrentTarget, turnSpeed, Time::Delta());
    TiltWings(remaining);
    // Follows the rotation, so the ship flies along its new heading.
    m_SpriteBase->FlyAlongNose(speed);
    Lean(std::abs(remaining) > kLeanAngle ? remaining : 0.f);
}

void WayPointController::SteerDirectly(float distance) {
    const float speed = m_MoveSpeed + m_AdditionalMoveSpeed;
    if (m_MovementStyle == MovementStyle::MoveAndTurnToFace) {
        const float turnSpeed = m_TurnSpeed * TimeWarpRippleEffect::TimeWarpSpeedOffset();
        TiltWings(SharedCode::RotateZTowardsPosition(m_SpriteBase->Root(), m_CurrentTarget, turnSpeed, Time::Delta()));
        m_SpriteBase->FlyAlongNose(speed);
    } else {
        // Heads straight for the target within the play plane. MoveOnly leaves the nose as it is,
        // since only the next line turns it.
        m_SpriteBase->SetDirection({Normalized(Vec2(m_CurrentTarget - m_SpriteBase->Position())) * speed, 0.f});
        if (m_MovementStyle == MovementStyle::MoveAndFaceImmediately) m_SpriteBase->FaceDirection2D();
    }
    // A negative y direction leans the ship up. With a proximity of 1 it levels out from a
    // distance of 1.25 inward.
    Lean(distance > m_SwitchProximity + kLeanDistance ? -m_SpriteBase->Direction().y : 0.f);
}

/// Up for a positive side, down for a negative one, and level for 0.
void WayPointController::Lean(float side) {
    EnemyTiltController* tilt = m_EnemyTiltController;
    if (!tilt) return;
    side > 0.f ? tilt->TiltUp() : side < 0.f ? tilt->TiltDown() : tilt->TiltCenter();
}

void WayPointController::TiltWings(float degreesRemaining) {
    m_BankedMesh.TiltWings(degreesRemaining, BankedMesh::m_DegreesFullTilt, kMaxBank, kBankSpeed);
}

// Expects the degrees remaining, the degrees for full tilt, the largest bank and the bank speed,
// in that order. With fewer than four it does nothing, and extra ones are ignored.
void WayPointController::TiltWingsManual(const std::vector<std::string>& args) {
    using SharedCode::ParseFloat;
    if (args.size() >= 4)
        m_BankedMesh.TiltWings(ParseFloat(args[0]), ParseFloat(args[1]), ParseFloat(args[2]), ParseFloat(args[3]));
}

// Takes effect when the next target is chosen, not on the current leg. Naming an axis twice
// cancels out, and other names are ignored.
void WayPointController::SwapDirection(const std::vector<std::string>& axis) {
    for (const std::string& name : axis)
        if (name == "x" || name == "y" || name == "z") m_DirectionMultiplier[name[0] - 'x'] *= -1.f;
}

// On a tie the lowest index wins, and an empty list gives 0.
int WayPointController::FindClosestWaypointIndex(Vec3 position) const {
    const auto closest = std::ranges::min_element(m_WaypointsInWorldSpace, {}, [position](Vec3 waypoint) {
        return SharedCode::CalculateDistance2D(waypoint, position);
    });
    return static_cast<int>(closest - m_WaypointsInWorldSpace.begin());
}

int WayPointController::FindNextWaypointIndex(int currentIndex) const {
    const int next = currentIndex + 1;
    // Without an extension the path loops: past the last waypoint it returns to 0.
    if (!m_WayPointControllerExtension) return OnPathOrFirst(next);

    const WaypointStage& stage = m_WayPointControllerExtension->CurrentStage();
    const MinMax& range = stage.m_IndexRange;
    // A stage with an empty range does not restrict the path, which then runs on through all
    // waypoints.
    if (range.Distance() < 1 || range.Contains(next)) return OnPathOrFirst(next);
    // With a range of 2 to 6 and a cycle start of 4, the first pass begins at 2, and a next index
    // of 7 goes back to 4. The cycle start must lie strictly inside the range. Otherwise, or when
    // the index is below the range after a change of stage, the ship goes to 2.
    const bool cycles =
        next > range.m_Max && range.m_Min < stage.m_CycleMinIndex && stage.m_CycleMinIndex < range.m_Max;
    return OnPathOrFirst(cycles ? stage.m_CycleMinIndex : range.m_Min);
}

// Catches both the step past the last waypoint and stage indexes that the path does not have.
int WayPointController::OnPathOrFirst(int index) const {
    return index >= 0 && index < std::ssize(m_Waypoints) ? index : 0;
}
