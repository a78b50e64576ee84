/*
 * Runs the frame for ships that chase a target: OnFrame replaces a lost target through
 * FindNextTarget, lets the derived Steer turn and move the ship, and brings the detached mesh
 * along. OnSpawn and Stop bracket each life by enabling and disabling the component, which also
 * shows and hides the mesh.
 */
#include "mission/enemies/movement/EnemySeeker.h"

#include "core/shared/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/Targeting.h"
#include "mission/enemies/weapons/EnemyPrimaryWeaponController.h"
#include "player/special/TimeWarpRippleEffect.h"
#include "ui/animators/AnimateRotation.h"

using namespace engine;

namespace {

/// A ship that was away for this many seconds comes back roughly facing the player.
constexpr float kLongAbsence = 0.5f;

}  // namespace

void EnemySeeker::Describe(Description<EnemySeeker>& type) {
    type.Needs<EnemyShip>();
    type.Field("m_TurnSpeed", &EnemySeeker::m_TurnSpeed);
    type.Field("m_FireRadius", &EnemySeeker::m_FireRadius);
    type.Field("m_MeshTransform", &EnemySeeker::m_MeshTransform);
    type.Method("OnSpawn", &EnemySeeker::OnSpawn);
    type.Method("OnKill", &EnemySeeker::Stop);
    type.Method("OnDetonate", &EnemySeeker::Stop);
}

void EnemySeeker::OnCreate() {
    m_EnemyShip = Owner().Get<EnemyShip>();
    m_SpriteBase = Owner().Get<SpriteBase>();
    // Scaled here and not in OnSpawn, where the factor would be multiplied in again with each
    // life.
    m_TurnSpeed *= MissionSpawnManager::DifficultySpeedFactor();
    if (!m_MeshTransform) m_MeshTransform = FindMeshToBank();
    if (m_MeshTransform) m_BankedMesh.Detach(*m_MeshTransform, Owner());
}

Object* EnemySeeker::FindMeshToBank() const {
    if (Owner().GetInChildren<AnimateRotation>()) return nullptr;
    for (Object* child : Owner().Children())
        if (child->Get<MeshRenderer>()) return child;
    return nullptr;
}

void EnemySeeker::OnStart() {
    m_SpriteBase->m_IgnoreScreenBounds = true;
    m_SpriteBase->OnSpriteEnteredScreen.Add(this, [this](const SpriteBase& sprite) {
        if (Time::Reached(sprite.TimeOutOfBounds(), kLongAbsence)) m_EnemyShip->RandomFacePlayer();
    });
}

void EnemySeeker::OnEnable() {
    // Placed before it is shown, or it would appear where it was when it was hidden.
    m_BankedMesh.Follow(m_SpriteBase->Root());
    m_BankedMesh.Show(true);
}

void EnemySeeker::OnDisable() {
    m_BankedMesh.Show(false);
}

void EnemySeeker::OnSpawn() {
    // Levelled before SetEnabled, because OnEnable poses the mesh with this angle.
    m_BankedMesh.Level();
    SetEnabled(true);
    m_Target = nullptr;
    m_speed = Length(m_SpriteBase->Direction());
    if (m_EnemyShip->m_PrimaryWeapon) m_EnemyShip->m_PrimaryWeapon->m_FireAutomatically = false;
}

void EnemySeeker::Stop() {
    m_Target = nullptr;
    SetEnabled(false);
}

void EnemySeeker::OnFrame() {
    if (Targeting::NeedsNewTarget(m_Target)) m_Target = FindNextTarget();
    if (m_Target) Steer();
    // Comes after Steer, so that the mesh is not a frame behind the ship, and runs without a
    // target too.
    m_BankedMesh.Follow(m_SpriteBase->Root());
}

float EnemySeeker::TurnToTarget() {
    // Scaled for each call and not stored, so a factor of 0.5 makes 25 out of 50 degrees a second
    // only while it lasts.
    const float turnSpeed = m_TurnSpeed * TimeWarpRippleEffect::TimeWarpSpeedOffset();
    return SharedCode::RotateZTowardsObject(m_SpriteBase->Root(), m_Target->Root(), turnSpeed);
}

void EnemySeeker::FlyAlongNose() {
    m_SpriteBase->FlyAlongNose(m_speed);
}
