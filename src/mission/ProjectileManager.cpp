/*
 * Builds its projectiles once in OnCreate and from then on reuses them, with the m_Available flag
 * of each sprite telling which are free. Timed launches run from OnFrame through IsTimedLaunchDue
 * to AutoSpawn, while requested ones come in through the manual, spread and forced spawns. Both
 * ways take the first free body, settle its size and end in Launch, which adds the offset, fires
 * and plays the sound. Intervals and fuses are measured in scene time, and OnStart has to reset
 * the pool before its timer means anything.
 */
#include "mission/ProjectileManager.h"

#include <algorithm>

#include "core/Sounds.h"
#include "core/camera/CameraHelper.h"
#include "core/shared/Geometry.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(ProjectileManager);

namespace {

constexpr int kLaunchPositionTries = 5;

bool IsAvailable(Projectile* projectile) {
    return projectile->Sprite().m_Available;
}

}  // namespace

void ProjectileManager::Describe(Description<ProjectileManager>& type) {
    type.Required("m_ProjectilePrefab", &ProjectileManager::m_ProjectilePrefab);
    type.Field("m_TotalWeapons", &ProjectileManager::m_TotalWeapons);
    type.Field("m_ManageSpawnType", &ProjectileManager::m_ManageSpawnType);
    type.Field("m_Velocity", &ProjectileManager::m_Velocity);
    type.Field("m_VelocityDeviation", &ProjectileManager::m_VelocityDeviation);
    type.Field("m_SizeDeviation", &ProjectileManager::m_SizeDeviation);
    type.Field("m_minSpawnTime", &ProjectileManager::m_minSpawnTime);
    type.Field("m_maxSpawnTime", &ProjectileManager::m_maxSpawnTime);
    type.Field("m_SpawnOffset", &ProjectileManager::m_SpawnOffset);
    type.Field("m_ConstantForce", &ProjectileManager::m_ConstantForce);
    type.Field("m_AdjustOutsideScreen", &ProjectileManager::m_AdjustOutsideScreen);
    type.Field("m_CollisionDelay", &ProjectileManager::m_CollisionDelay);
}

void ProjectileManager::AdjustAllManagersOutsideScreen() {
    for (ProjectileManager* pool : FindAll<ProjectileManager>())
        if (pool->m_AdjustOutsideScreen) pool->AdjustOutsideScreen();
}

void ProjectileManager::OnCreate() {
    m_meshRenderer = Owner().Get<MeshRenderer>();
    m_AudioSource = Owner().Get<AudioSource>();
    // Without a prefab the pool stays empty, and each request finds nothing to launch.
    if (!m_ProjectilePrefab) return;

    for (int i = 0; i < m_TotalWeapons; ++i) {
        Projectile& copy = Instantiate(*m_ProjectilePrefab);
        copy.m_ParentManager = this;
        // A pool on a pooled ship or mine starts only with that, and its copies must not show until then.
        copy.Owner().SetActive(false);
        m_Projectiles.push_back(&copy);
    }
    m_SpreadVelocities.resize(m_Projectiles.size());

    const Object& prefab = m_ProjectilePrefab->Owner();
    const Collider* collider = prefab.Get<Collider>();
    m_PrefabLayerMask.Add(prefab.Layer());
    // Gives the width for the overlap test in GetLaunchPosition; a prefab without a collider falls
    // back on its scale.
    m_PrefabBoundsSize = collider ? collider->WorldBounds().Size() : prefab.LocalScale();
}

void ProjectileManager::OnStart() {
    if (m_AdjustOutsideScreen) AdjustOutsideScreen();
    ResetAll();
}

void ProjectileManager::AdjustOutsideScreen() {
    Vec3 position = Owner().Position();
    position.x = CameraHelper::mScreenBounds3D.m_Right + 0.1f;
    Owner().SetPosition(position);
}

void ProjectileManager::ResetAll() {
    const int shards = SpriteBase::GetMaxShards(1, 10);
    for (Projectile* projectile : m_Projectiles) {
        projectile->Kill();
        projectile->Sprite().m_MaxShards = shards;
    }
    ResetAutoSpawn();
    // Runs last, so its zero replaces the interval that ResetAutoSpawn has just drawn, and a timed
    // pool is due as soon as scene time passes m_LastSpawn.
    CancelTriggers();
}

void ProjectileManager::ResetAutoSpawn() {
    if (!LevelManager::mSceneInfo) return;
    m_LastSpawn = LevelManager::SceneTime();
    m_SpawnTime = Random().Range(m_minSpawnTime, m_maxSpawnTime);
}

bool ProjectileManager::InvokeSpawn(float fuseLength) {
    // A second call leaves the running fuse as it is instead of extending it.
    if (m_InvokeSettings) return false;
    m_InvokeSettings = InvokeSettings{fuseLength, LevelManager::SceneTime()};
    return true;
}

void ProjectileManager::CancelTriggers() {
    m_InvokeSettings.reset();
    m_SpawnTime = 0.f;
}

void ProjectileManager::OnFrame() {
    if (m_ManageSpawnType == ManageSpawnType::Manual || PauseButton::mGamePaused || !LevelManager::mSelf) return;
    if (!LevelManager::IsPlaying() && !LevelManager::mSelf->m_IsPrototypeLevel) return;
    if (!IsTimedLaunchDue()) return;

    AutoSpawn();
    // A new interval is drawn even when no projectile was free, so an exhausted pool waits it out
    // instead of trying again each frame. An Invoked pool uses up its fuse in the same way.
    ResetAutoSpawn();
    if (m_ManageSpawnType == ManageSpawnType::Invoked) m_InvokeSettings.reset();
}

bool ProjectileManager::IsTimedLaunchDue() const {
    const float now = LevelManager::SceneTime();
    // Only the fuse counts here: armed at 20 with a length of 3, it is due once 23 has passed.
    if (m_ManageSpawnType == ManageSpawnType::Invoked)
        return m_InvokeSettings &&
               Time::Passed(now, m_InvokeSettings->m_InvokeStarted + m_InvokeSettings->m_FuseLength);
    if (!Time::Passed(now, m_LastSpawn + m_SpawnTime)) return false;
    // The interval runs from the last launch, not from the return of the bodies. With a launch at
    // 10 and an interval of 1.5, a Continuous pool is due after 11.5, while an Automatic one whose
    // bodies are back at 14 launches at once.
    return m_ManageSpawnType == ManageSpawnType::Continuous || AreAllProjectilesAvailable();
}

void ProjectileManager::AutoSpawn() {
    Projectile* projectile = FirstAvailable();
    if (!projectile) return;
    // The size comes first because its factor widens the gap that GetLaunchPosition looks for.
    const Vec3 position = GetLaunchPosition(GetDeviatedSize(*projectile));
    Launch(*projectile, GetDeviatedVelocity(), position);
    m_LastSpawn = LevelManager::SceneTime();
}

void ProjectileManager::Launch(Projectile& projectile, Vec3 velocity, Vec3 launchPosition) {
    projectile.Fire(launchPosition + m_SpawnOffset, velocity);
    PlayAudioClip();
}

void ProjectileManager::ManualSpawn() {
    const Vec3 velocity = GetDeviatedVelocity();
    ManualSpawn(velocity, GetLaunchPosition(1.f));
}

void ProjectileManager::ManualSpawn(Vec3 velocity, Vec3 launchPosition) {
    // A successful manual spawn also puts off the next timed one; a failed one does not.
    if (ForceSpawn(velocity, launchPosition)) m_LastSpawn = LevelManager::SceneTime();
}

void ProjectileManager::ManualSpawnAimed(Vec3 target, Vec3 launchPosition, float speed,
                                         float currentForwardAngleInRadians, float maxTargetingDeviationInDegrees) {
    // The current angle comes in radians but the deviation in degrees, so the turn is worked out
    // in degrees and converted back for the velocity.
    const float forward = SharedCode::RadiansToDegrees(currentForwardAngleInRadians);
    const float angle =
        SharedCode::CalculateAngleToTarget(launchPosition, forward, target, maxTargetingDeviationInDegrees, 1.f);
    ManualSpawn(SharedCode::CalculateVelocity3DFromAngle(SharedCode::DegreesToRadians(angle)) * speed, launchPosition);
}

void ProjectileManager::PrepareSpread(Vec3 velocity, float spreadAngleInDegrees, int shotsToFire) {
    // The buffer is never shrunk, so callers must read only the first shotsToFire entries.
    if (std::ssize(m_SpreadVelocities) < shotsToFire) m_SpreadVelocities.resize(shotsToFire);
    SharedCode::GetSpreadVelocities(velocity, shotsToFire, spreadAngleInDegrees, m_SpreadVelocities);
}

void ProjectileManager::SpawnSpread(Vec3 velocity, float spreadAngleInDegrees, int shotsToFire) {
    // The launch point is drawn once, so the whole fan starts from the same place.
    SpawnSpread(velocity, spreadAngleInDegrees, shotsToFire, GetLaunchPosition(1.f));
}

void ProjectileManager::SpawnSpread(Vec3 velocity, float spreadAngleInDegrees, int shotsToFire, Vec3 launchPosition) {
    PrepareSpread(velocity, spreadAngleInDegrees, shotsToFire);
    for (int shot = 0; shot < shotsToFire; ++shot) ManualSpawn(m_SpreadVelocities[shot], launchPosition);
}

void ProjectileManager::SpawnSpreadByIndex(Vec3 velocity, float spreadAngleInDegrees, int shotsToFire, int shotIndex,
                                           Vec3 launchPosition) {
    if (shotIndex < 0 || shotIndex >= shotsToFire) return;
    // The whole fan is worked out for each shot, so the velocity, the angle and the total must
    // stay the same between calls for the shots to line up.
    PrepareSpread(velocity, spreadAngleInDegrees, shotsToFire);
    ManualSpawn(m_SpreadVelocities[shotIndex], launchPosition);
}

bool ProjectileManager::ForceSpawn(Vec3 velocity, Vec3 launchPosition) {
    Projectile* projectile = FirstAvailable();
    if (!projectile) return false;
    GetDeviatedSize(*projectile);
    Launch(*projectile, velocity, launchPosition);
    return true;
}

bool ProjectileManager::ForceSpawn(Vec3 velocity, Vec3 launchPosition, float scale) {
    Projectile* projectile = FirstAvailable();
    if (!projectile) return false;
    SetSize(*projectile, scale);
    Launch(*projectile, velocity, launchPosition);
    return true;
}

bool ProjectileManager::ForceSpawn(Vec3 velocity, Vec3 launchPosition, Vec3 rotation, int parentIdentity,
                                   int maxDetonations, std::optional<float> collisionDelay) {
    Projectile* projectile = FirstAvailable();
    if (!projectile) return false;
    GetDeviatedSize(*projectile);
    Launch(*projectile, velocity, launchPosition);

    const float delay = collisionDelay.value_or(m_CollisionDelay);
    SpriteBase& sprite = projectile->Sprite();
    // Spawn restores the default rotation, so this has to follow the launch. The parent, the
    // detonations and the collision time set below are cleared by Kill.
    sprite.Root().SetEulerAngles(rotation);
    sprite.m_LaunchParentIdentity = parentIdentity;
    sprite.m_MaxDetonations = maxDetonations;
    // Holds an end time rather than a duration: 0.2 at scene time 12 gives 12.2. Zero or less is
    // stored as it is.
    sprite.m_AbortCollisionUntil = delay > 0.f ? LevelManager::SceneTime() + delay : delay;
    return true;
}

Projectile* ProjectileManager::FirstAvailable() const {
    // Repeated calls give the same body until it is launched, which PickupManager relies on.
    const auto found = std::ranges::find_if(m_Projectiles, IsAvailable);
    return found == m_Projectiles.end() ? nullptr : found->Get();
}

bool ProjectileManager::AreAllProjectilesAvailable() const {
    return std::ranges::all_of(m_Projectiles, IsAvailable);
}

int ProjectileManager::CountProjectilesAvailable() const {
    return static_cast<int>(std::ranges::count_if(m_Projectiles, IsAvailable));
}

Vec3 ProjectileManager::GetLaunchPosition(float scale) const {
    Vec3 point(Vec2(Owner().Position()), 0.f);
    if (!m_meshRenderer) return point;

    const Bounds area = m_meshRenderer->WorldBounds();
    for (int i = 0; i < kLaunchPositionTries; ++i) {
        point.x = Random().Range(area.Min().x, area.Max().x);
        point.y = Random().Range(area.Min().y, area.Max().y);
        // For a scale of 1 and a width of 2 the sphere has a radius of 2.2. When each try is
        // blocked, the last point is used anyway.
        if (!Physics::CheckSphere(point, (scale + 0.1f) * m_PrefabBoundsSize.x, m_PrefabLayerMask)) break;
    }
    return point;
}

Vec3 ProjectileManager::GetDeviatedVelocity() const {
    const float bearing = SharedCode::CalculateAngleFromVelocity3D(m_Velocity);
    const float deviated = Random().Range(bearing - m_VelocityDeviation, bearing + m_VelocityDeviation);
    // Only the bearing changes; the speed is that of m_Velocity.
    return SharedCode::CalculateVelocity3DFromAngle(deviated) * Length(m_Velocity);
}

float ProjectileManager::GetDeviatedSize(Projectile& projectile) const {
    if (m_SizeDeviation <= 0.f || m_SizeDeviation == 1.f) return 0.f;
    const float scale = Random().Range(1.f, m_SizeDeviation);
    SetSize(projectile, scale);
    return scale;
}

void ProjectileManager::SetSize(Projectile& projectile, float scale) const {
    // Scaled from the stored default, not from the current size, so reuse does not compound: a
    // default of 2 at 1.5 gives 3 each time.
    projectile.Owner().SetLocalScale(projectile.m_DefaultScale * scale);
    projectile.Sprite().m_DetonationScale = projectile.Sprite().m_DetonationScale_Default * scale;
}

void ProjectileManager::SetDefaultScale(Vec3 scale) {
    // Takes effect at the next SetSize; the bodies keep their present size until then.
    for (Projectile* projectile : m_Projectiles) projectile->m_DefaultScale = scale;
}

void ProjectileManager::PlayAudioClip() const {
    if (m_AudioSource) SharedCode::PlayClip(m_AudioSource->Clip(), m_AudioSource->Volume());
}
