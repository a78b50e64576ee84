/*
 * Decides whether a pickup may drop, what it turns into and how many bodies carry it, then
 * launches those bodies from the pool of their kind. A chance drop passes through SpawnPickup,
 * which applies the rate limit, then ForceSpawnPickup, which adds the fortune bonus and merges
 * shards, and ends in ForceSpawnPickupWithValue, which stamps the time and launches. The last drop
 * times are shared through the scene record, so a forced drop also postpones the next chance drop
 * of its kind.
 */
#include "mission/PickupManager.h"

#include <algorithm>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "player/LiveSkills.h"
#include "player/PlayerShip.h"
#include "player/guns/ForceField.h"

using namespace engine;
using PickupType = Pickup::PickupType;

ENGINE_COMPONENT(PickupManager);

namespace {

bool CanDrop(PickupType type) {
    return PickupManager::mSelf && LevelManager::mSelf && Index(type) < Index(PickupType::Length);
}

bool IsRunningOnShip(PickupType type) {
    const PlayerShip* ship = PlayerShip::mSelf;
    if (!ship) return false;
    // The start time alone does not say which shield is up, so its type is tested too.
    if (type == PickupType::InvincibilityShield)
        return ship->m_ShieldStartTime > 0.f &&
               ship->m_ShieldComponent->m_ShieldType == ForceField::ShieldType::Invincibility;
    if (type == PickupType::Turret) return ship->m_GunnerStartTime > 0.f;
    return type == PickupType::SuperCharge && ship->m_SuperChargerStartTime > 0.f;
}

/// The least seconds since the kind's last drop, with the player's skills.
float DropInterval(PickupType type, bool forceShardChance) {
    // A fortune of 0.5 turns a base of 10 seconds into 10 * (1 - 0.2) = 8.
    const float interval =
        Pickup::GetMaxSpawnFrequency(type) * (1.f - 0.4f * LevelManager::mPlayerInfo->FortuneFilled());
    // Shards return before the consumables skill can count; a forced chance cuts their 8 seconds
    // to 2.
    if (type == PickupType::ExperienceShard) return forceShardChance ? interval * 0.25f : interval;

    const float bonus = SkillOffset(SkillType::Consumables_SpawnFrequency, 0.35f);
    return bonus > 0.f ? interval * (1.f - bonus) : interval;
}

void DropShards(ProjectileManager& pool, Vec3 source, int quantity, float radius) {
    const auto place = [&](int bodies, int value) {
        PickupManager::ForceSpawnPickupWithValue(PickupType::ExperienceShard, source, bodies, radius, value);
    };
    const int cap = std::min(pool.CountProjectilesAvailable(), PickupManager::maxDropableShards);
    if (quantity <= cap) {
        place(quantity, 1);
    } else if (cap < 1) {
        // Killing the first body makes its sprite available again, so the single body that carries
        // the whole quantity has something to launch with.
        if (!pool.m_Projectiles.empty()) pool.m_Projectiles.front()->Kill();
        place(1, quantity);
    } else {
        // The value is split evenly by integer division and the remainder rides on one extra body.
        // With 11 bodies free, 23 shards become ten worth 2 and one worth 3.
        place(cap, quantity / cap);
        if (quantity % cap >= 1) place(1, quantity % cap);
    }
}

float RandomTurn() {
    return static_cast<float>(Random().Range(-365, 365));
}

}  // namespace

void PickupManager::Describe(Description<PickupManager>& type) {
    type.Required("m_HealthPickups", &PickupManager::m_HealthPickups);
    type.Required("m_NukePickups", &PickupManager::m_NukePickups);
    type.Required("m_ExperienceShardPickups", &PickupManager::m_ExperienceShardPickups);
    type.Required("m_TurretPickups", &PickupManager::m_TurretPickups);
    type.Required("m_InvincibilityShieldPickups", &PickupManager::m_InvincibilityShieldPickups);
    type.Field("m_EnhancerPickups", &PickupManager::m_EnhancerPickups);
    type.Required("m_SuperChargePickups", &PickupManager::m_SuperChargePickups);
    type.Required("m_GreenShardPickups", &PickupManager::m_GreenShardPickups);
}

void PickupManager::OnCreate() {
    mSelf = this;
}

ProjectileManager* PickupManager::PoolFor(PickupType type) const {
    // Entries are found by position, so their order must match PickupType, where the shield comes
    // before the turret. m_EnhancerPickups serves ItemCrate and m_GreenShardPickups serves
    // MaxUpgradeShard.
    constexpr std::array<Handle<ProjectileManager> PickupManager::*, Index(PickupType::Length)> kPools{
        &PickupManager::m_HealthPickups,
        nullptr,  // ExtraLife
        &PickupManager::m_NukePickups,
        &PickupManager::m_ExperienceShardPickups,
        &PickupManager::m_InvincibilityShieldPickups,
        &PickupManager::m_TurretPickups,
        &PickupManager::m_EnhancerPickups,
        &PickupManager::m_SuperChargePickups,
        &PickupManager::m_GreenShardPickups,
    };
    return Index(type) < kPools.size() && kPools[Index(type)] ? (this->*kPools[Index(type)]).Get() : nullptr;
}

void PickupManager::SpawnPickup(PickupType type, Vec3 source, float radius) {
    SpawnPickup(type, source, 1, radius);
}

void PickupManager::SpawnPickup(PickupType type, Vec3 source, int quantity, float radius, bool forceShardChance) {
    if (!CanDrop(type)) return;
    // The swap comes before the lookup, so the shard's own last drop and interval decide.
    if (IsRunningOnShip(type)) type = PickupType::ExperienceShard;

    const float lastDrop = LevelManager::mSceneInfo->m_LastSpawnTimes[Index(type)];
    if (Time::Reached(LevelManager::SceneTime(), lastDrop + DropInterval(type, forceShardChance)))
        ForceSpawnPickup(type, source, quantity, radius, false);
}

void PickupManager::ForceSpawnPickup(PickupType type, Vec3 source, int quantity, float radius,
                                     bool bBypassFortuneOffset) {
    if (!CanDrop(type)) return;
    if (type != PickupType::ExperienceShard) return ForceSpawnPickupWithValue(type, source, quantity, radius, 1);

    if (!bBypassFortuneOffset)
        quantity += GetAdditionalQtyForFortune(TruncateToInt(MissionSpawnManager::DifficultyMultiplier() * 5.f));
    DropShards(*mSelf->m_ExperienceShardPickups, source, quantity, radius);
}

void PickupManager::ForceSpawnPickupWithValue(PickupType type, Vec3 source, int quantity, float radius, int value) {
    if (!CanDrop(type)) return;
    SharedCode::SceneInfo& run = *LevelManager::mSceneInfo;
    // Stamped before the pool is looked up, so a kind with no bodies, or an exhausted pool, still
    // restarts its interval.
    run.m_LastSpawnTimes[Index(type)] = run.m_Time;
    ProjectileManager* pool = mSelf->PoolFor(type);
    if (!pool) return;

    for (int i = 0; i < quantity; ++i) {
        const Vec3 velocity{-Random().Range(0.02f, 0.03f), Random().Range(-0.009f, 0.009f), 0.f};
        const Vec3 scatter{Random().Range(-radius, radius), Random().Range(-radius, radius), 0.f};
        const Vec3 rotation{RandomTurn(), RandomTurn(), RandomTurn()};
        if (ForceSpawn(*pool, velocity, source + scatter, rotation, value)) ++run.m_PickupsSpawned;
    }
}

bool PickupManager::ForceSpawn(ProjectileManager& projectileManager, Vec3 velocity, Vec3 launchPosition, Vec3 rotation,
                               int value) {
    // The pool's ForceSpawn picks the first available body as well, so this is the one it
    // launches. Asking afterwards would give a different body, as the launched one is no longer
    // free.
    Projectile* body = projectileManager.FirstAvailable();
    if (!body || !projectileManager.ForceSpawn(velocity, launchPosition)) return false;

    // Spawn puts back the default rotation during the launch, so a rotation set earlier would be
    // lost.
    body->Owner().SetEulerAngles(rotation);
    body->Sprite().m_LaunchParentIdentity = -1;
    // Bodies are reused and keep the value of their last drop until it is overwritten here.
    if (Pickup* pickup = body->Sprite().m_PickupInstance) pickup->m_Value = value;
    return true;
}

int PickupManager::GetAdditionalQtyForFortune(int maxAdditional) {
    if (!LevelManager::mPlayerInfo) return 0;
    // A maximum of 7 at a fortune of 0.5 truncates 3.5, so the draw lies between 0 and 3.
    return Random().Range(0, TruncateToInt(maxAdditional * LevelManager::mPlayerInfo->FortuneFilled()));
}
