#pragma once

#include "engine/scene/Component.h"
#include "mission/Pickup.h"

class ProjectileManager;

/// Owns the pools of pickups and the rules for dropping them. The static calls do nothing while there is no manager.
class PickupManager : public engine::Component {
public:
    static constexpr int maxDropableShards = 10;
    static inline engine::Handle<PickupManager> mSelf;

    static void Describe(engine::Description<PickupManager>& type);

    /// A chance drop: each kind has a least interval, and a kind that the player has running becomes a shard.
    static void SpawnPickup(Pickup::PickupType type, engine::Vec3 source, float radius);
    static void SpawnPickup(Pickup::PickupType type, engine::Vec3 source, int quantity, float radius,
                            bool forceShardChance = false);
    /// A drop without a rate limit. Many shards are merged into a few bodies that share the value.
    static void ForceSpawnPickup(Pickup::PickupType type, engine::Vec3 source, int quantity, float radius,
                                 bool bBypassFortuneOffset);
    /// Scatters up to `quantity` bodies, each worth `value`, and sends them drifting left.
    static void ForceSpawnPickupWithValue(Pickup::PickupType type, engine::Vec3 source, int quantity, float radius,
                                          int value);
    static bool ForceSpawn(ProjectileManager& projectileManager, engine::Vec3 velocity, engine::Vec3 launchPosition,
                           engine::Vec3 rotation, int value);
    static int GetAdditionalQtyForFortune(int maxAdditional);

    /// Null for a kind that has no bodies.
    ProjectileManager* PoolFor(Pickup::PickupType type) const;

    engine::Handle<ProjectileManager> m_HealthPickups;
    engine::Handle<ProjectileManager> m_NukePickups;
    engine::Handle<ProjectileManager> m_ExperienceShardPickups;  ///< Its object marks where bonus shards drop.
    engine::Handle<ProjectileManager> m_TurretPickups;
    engine::Handle<ProjectileManager> m_InvincibilityShieldPickups;
    engine::Handle<ProjectileManager> m_EnhancerPickups;
    engine::Handle<ProjectileManager> m_SuperChargePickups;
    engine::Handle<ProjectileManager> m_GreenShardPickups;

private:
    void OnCreate() override;
};
