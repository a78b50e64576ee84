/*
 * Exercises projectile pools and the pickups and asteroids built on the same bodies. A pool owns a
 * fixed set of projectiles; a launch takes a free one, whose sprite then stops being available,
 * and a launch that finds none free is refused. The tests build small pools or use the pickup
 * manager's own, and judge by the number of free bodies and by the objects in play on a layer.
 */
#include "core/shared/Geometry.h"
#include "mission/PickupManager.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "support/MissionTest.h"

using namespace engine;
using PickupType = Pickup::PickupType;

namespace {

class Pools : public MissionTest {
protected:
    void SetUp() override { StartEmptyMission(); }

    ProjectileManager& PoolOfThree(const std::string& type = "Manual") {
        Object& pool = Build(
            "{position: [0, 4, 0], components: {ProjectileManager: {m_TotalWeapons: 3, "
            "m_ProjectilePrefab: !template Enemies/Shots/RedBall, m_ManageSpawnType: " +
            type + "}}}");
        // Frames have to pass before the pool is used, so that its component has run at least
        // once.
        RunFrames();
        return *pool.Get<ProjectileManager>();
    }

    static std::vector<int> ShardValues() {
        std::vector<int> values;
        // Values come in pool order, which the tests rely on when they compare whole lists or look
        // at the front.
        for (Projectile* body : PickupManager::mSelf->m_ExperienceShardPickups->m_Projectiles)
            if (!body->Sprite().m_Available) values.push_back(body->Sprite().m_PickupInstance->m_Value);
        return values;
    }
};

TEST_F(Pools, AFanLargerThanThePoolLaunchesItsFirstShots) {
    ProjectileManager& pool = PoolOfThree();
    // Valid indexes for a fan of five are 0 to 4; one on either side must launch nothing.
    for (const int badIndex : {-1, 5}) pool.SpawnSpreadByIndex({0.1f, 0, 0}, 50.f, 5, badIndex, {});
    EXPECT_TRUE(pool.AreAllProjectilesAvailable());

    pool.SpawnSpread({0.1f, 0, 0}, 50.f, 5);
    // Five shots over 50 degrees are 10 apart, from -20 to 20. With three bodies only -20, -10 and
    // 0 are launched, so the fan is not squeezed to fit the pool.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(SharedCode::Bearing(pool.m_Projectiles[i]->Sprite().Direction()), -20.f + 10.f * i, 0.01f);
    EXPECT_FALSE(pool.ForceSpawn({}, {}));
}

TEST_F(Pools, TimedPoolsWaitAsTheirTypeSays) {
    ProjectileManager& automatic = PoolOfThree("Automatic");
    ProjectileManager& continuous = PoolOfThree("Continuous");
    ProjectileManager& fused = PoolOfThree("Invoked");
    EXPECT_TRUE(fused.InvokeSpawn(2.f));
    // A launch is already pending, so this one is refused. Had it been accepted, its zero delay
    // would have emptied a place before the check at 1.9 seconds.
    EXPECT_FALSE(fused.InvokeSpawn(0.f));
    RunSeconds(1.9f);
    EXPECT_EQ(fused.CountProjectilesAvailable(), 3);
    // At 4.5 seconds the automatic pool has launched one body, the continuous one all three, and
    // the invoked one just its single shot.
    RunSeconds(2.6f);
    EXPECT_EQ(automatic.CountProjectilesAvailable(), 2);
    EXPECT_EQ(continuous.CountProjectilesAvailable(), 0);
    EXPECT_EQ(fused.CountProjectilesAvailable(), 2);
}

TEST_F(Pools, ADelayedLaunchWaitsOutThePauseAndDiesWithAKill) {
    ProjectileManager& pool = PoolOfThree();
    Projectile& kept = *pool.m_Projectiles[0];
    Projectile& killed = *pool.m_Projectiles[1];
    kept.Fire({0, 4, 0}, {}, 0.5f);
    killed.Fire({0, 4, 0}, {}, 0.5f);
    killed.Kill();

    RunSeconds(0.2f);
    // Paused time must not count towards the delay: 0.2 + 0.25 = 0.45 seconds of play is still
    // short of 0.5, and the next 0.15 passes it.
    RunPaused(3.f);
    RunSeconds(0.25f);
    EXPECT_FALSE(kept.Owner().IsActive());
    RunSeconds(0.15f);
    EXPECT_TRUE(kept.Owner().IsActive());
    EXPECT_FALSE(killed.Owner().IsActive());
}

TEST_F(Pools, ManyShardsShareAFewBodies) {
    PickupManager::ForceSpawnPickup(PickupType::ExperienceShard, {5, 3, 0}, 25, 1.f, true);
    // The 25 are shared out as ten bodies of 2 and one of 5, eleven in all.
    EXPECT_THAT(ShardValues(), testing::ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5));

    PickupManager::ForceSpawnPickupWithValue(PickupType::ExperienceShard, {5, 3, 0}, 1000, 1.f, 1);
    PickupManager::ForceSpawnPickup(PickupType::ExperienceShard, {5, 3, 0}, 25, 1.f, true);
    // After the large drop the 25 are no longer split: the first body, which held 2, now carries
    // all of them.
    EXPECT_EQ(ShardValues().front(), 25);
}

TEST_F(Pools, ChanceDropsKeepTheirInterval) {
    const auto dropsAt = [](float time, PickupType type) {
        Record().m_Time = time;
        const int before = InPlay("Pickup");
        PickupManager::SpawnPickup(type, {5, 3, 0}, 0.f);
        return InPlay("Pickup") > before;
    };
    // Health needs 120 seconds, counted from the mission's start and then from the last drop: 119
    // is too early, 120 works, and 239 is only 119 later.
    EXPECT_FALSE(dropsAt(119.f, PickupType::Health));
    EXPECT_TRUE(dropsAt(120.f, PickupType::Health));
    EXPECT_FALSE(dropsAt(239.f, PickupType::Health));
    EXPECT_FALSE(dropsAt(999.f, PickupType::ExtraLife));
    EXPECT_FALSE(dropsAt(999.f, PickupType::Length));

    PlayerShip::mSelf->m_GunnerStartTime = 998.f;
    EXPECT_TRUE(dropsAt(999.f, PickupType::Turret));
    // With the gunner active since 998, the turret request still drops something, but it is an
    // experience shard.
    EXPECT_EQ(ShardValues().size(), 1u);
}

TEST_F(Pools, AnAsteroidCrumblesOverFourHits) {
    Projectile& rock = Make<Projectile>("Mission/Asteroids/Boulder");
    rock.Fire({5, 3, 0}, {});
    for (int hit = 1; hit <= 3; ++hit) {
        rock.Detonate();
        // The rock itself is the 1; a fragment joins it with each hit.
        EXPECT_EQ(InPlay("Environment"), 1 + hit);
    }
    // Three hits have shrunk the rock only twice, to 0.9025 of its size.
    EXPECT_FLOAT_EQ(rock.Owner().LocalScale().x, 0.95f * 0.95f);
    rock.Detonate();
    EXPECT_TRUE(rock.Sprite().m_Available);
}

}  // namespace
