/*
 * This is the shared machinery for firing bursts from a list of projectile pools. A derived class
 * decides when to fire: it asks IsBurstDue, calls RecordBurst and then starts the shots. FireBurst
 * queues or fires the shots, and FireOneShot hands the pools whose turn it is to the derived
 * FireFrom, which picks one of the ways to launch. The count of pending shots and the alternate
 * index carry state from one shot to the next.
 */
#include "mission/enemies/weapons/EnemyBurstWeapon.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

void EnemyBurstWeapon::Describe(Description<EnemyBurstWeapon>& type) {
    type.Field("m_PrimaryWeapons", &EnemyBurstWeapon::m_PrimaryWeapons);
    type.Field("m_SpriteBase", &EnemyBurstWeapon::m_SpriteBase);
    type.Field("m_TargetRange", &EnemyBurstWeapon::m_TargetRange);
    type.Field("m_FireAutomatically", &EnemyBurstWeapon::m_FireAutomatically);
    type.Field("m_WeaponSpeed", &EnemyBurstWeapon::m_WeaponSpeed);
    type.Field("m_ShotsPerBurst", &EnemyBurstWeapon::m_ShotsPerBurst);
    type.Field("m_BurstDelay", &EnemyBurstWeapon::m_BurstDelay);
    type.Field("m_ShotGap", &EnemyBurstWeapon::m_ShotGap);
    type.Field("m_MaxAimDeviation", &EnemyBurstWeapon::m_MaxAimDeviation);
    type.Field("m_SpreadAngle", &EnemyBurstWeapon::m_SpreadAngle);
    type.Field("m_ShotsPerSpread", &EnemyBurstWeapon::m_ShotsPerSpread);
    type.Method("FireOneShot", &EnemyBurstWeapon::FireOneShot);
}

// An offset of 1 leaves the delay as it is, and a smaller one lengthens it: at 0.5, a delay of 2
// becomes 2 * 1.5 = 3.
float EnemyBurstWeapon::Warped(float delay) {
    return delay * (2.f - TimeWarpRippleEffect::TimeWarpSpeedOffset());
}

void EnemyBurstWeapon::OnCreate() {
    // Speed and delays are scaled in place, so this must run once per component, or the difficulty
    // would be applied again.
    m_WeaponSpeed *= MissionSpawnManager::DifficultySpeedFactor();
    m_ShotGap = EnemyShip::OffsetWeaponDelaysforDifficulty(m_ShotGap);
    m_BurstDelay = EnemyShip::OffsetWeaponDelaysforDifficulty(m_BurstDelay);
    if (m_PrimaryWeapons.empty()) m_PrimaryWeapons = Owner().GetAllInChildren<ProjectileManager>();

    if (!m_SpriteBase) m_SpriteBase = Owner().GetInParents<SpriteBase>();
    if (!m_SpriteBase) return;
    m_SpriteBase->OnSpriteSpawn.Add(this, &EnemyBurstWeapon::OnSpriteSpawn);
    m_SpriteBase->OnSpriteDetonate.Add(this, &EnemyBurstWeapon::CancelTriggers);
}

void EnemyBurstWeapon::CancelBurst() {
    CancelInvoke();
    // Cancelled shots never get to count themselves down, so the count is cleared by hand.
    m_InvokedShotsPending = 0;
}

void EnemyBurstWeapon::OnSpriteSpawn() {
    m_PrimaryWeaponLastBurst = 0.f;
    m_CurrentAlternateIndex = 0;
    m_InvokedShotsPending = 0;
    for (ProjectileManager* pool : m_PrimaryWeapons) pool->ResetAutoSpawn();
}

void EnemyBurstWeapon::CancelTriggers() {
    for (ProjectileManager* pool : m_PrimaryWeapons) pool->CancelTriggers();
}

void EnemyBurstWeapon::ResetAll() {
    for (ProjectileManager* pool : m_PrimaryWeapons) pool->ResetAll();
    m_CurrentAlternateIndex = 0;
}

bool EnemyBurstWeapon::IsBurstDue() const {
    // A last burst of 0 means none since the spawn, so the first burst does not wait.
    if (m_BurstDelay <= 0.f || m_PrimaryWeaponLastBurst <= 0.f) return true;
    return Time::Passed(LevelManager::SceneTime(), m_PrimaryWeaponLastBurst + Warped(m_BurstDelay));
}

void EnemyBurstWeapon::RecordBurst() {
    if (m_BurstDelay > 0.f) m_PrimaryWeaponLastBurst = LevelManager::SceneTime();
}

void EnemyBurstWeapon::FireBurst() {
    for (int shot = 0; shot < m_ShotsPerBurst; ++shot) {
        // The count goes up before the shot, because without a gap FireOneShot runs at once and
        // takes it down again. With a gap of 0.2 and no warp, three shots are queued at 0, 0.2 and
        // 0.4; the warp is read here, so a later change does not move them.
        ++m_InvokedShotsPending;
        m_ShotGap > 0.f ? Invoke("FireOneShot", Warped(m_ShotGap) * shot) : FireOneShot();
    }
}

void EnemyBurstWeapon::FireOneShot() {
    for (std::size_t i = 0; i < m_PrimaryWeapons.size(); ++i) {
        if (!m_PrimaryWeapons[i]->IsEnabled() || (Alternates() && i != m_CurrentAlternateIndex)) continue;
        FireFrom(*m_PrimaryWeapons[i]);
        --m_InvokedShotsPending;
        if (Alternates()) {
            // The turn passes to the pool after the one that fired and wraps round: with three
            // pools, 0, 1, 2, then 0.
            m_CurrentAlternateIndex = (i + 1) % m_PrimaryWeapons.size();
            return;
        }
    }
}

void EnemyBurstWeapon::FireAlong(ProjectileManager& pool, Vec3 direction) const {
    pool.ManualSpawn(Normalized(direction) * m_WeaponSpeed, pool.Owner().Position());
}

void EnemyBurstWeapon::FireAimed(ProjectileManager& pool, Vec3 forward, Vec3 target) const {
    // With no deviation allowed, the shot goes straight along the line of fire and the target is
    // ignored.
    if (m_MaxAimDeviation <= 0.f) return FireAlong(pool, forward);
    pool.ManualSpawnAimed(target, pool.Owner().Position(), m_WeaponSpeed,
                          SharedCode::CalculateAngleFromVelocity3D(forward), m_MaxAimDeviation);
}

void EnemyBurstWeapon::FireFan(ProjectileManager& pool, Vec3 direction) const {
    pool.SpawnSpread(Normalized(direction) * m_WeaponSpeed, m_SpreadAngle, m_ShotsPerSpread, pool.Owner().Position());
}

void EnemyBurstWeapon::Drop(ProjectileManager& pool) const {
    // The pool's velocity is not normalized, so the weapon speed is a factor here: a velocity of
    // length 2 at speed 0.25 leaves at 0.5.
    pool.ManualSpawn(pool.m_Velocity * m_WeaponSpeed, pool.Owner().Position());
}
