/*
 * Plays small scenes inside a running mission and checks what becomes of sprites: when they leave
 * play, who is hurt by a contact, and what the mission's record counts. A typical case spawns
 * sprites by name with optional settings text, runs frames or seconds, then reads the sprites'
 * fields and the record. Some cases call the contact or detonation methods directly, so that the
 * outcome does not hang on movement. Sprites are still read after they leave play, when
 * m_Available has turned true.
 */
#include "mission/PickupManager.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "support/MissionTest.h"

using namespace engine;

namespace {

class Sprites : public MissionTest {
protected:
    // Several cases compare InPlay or the record with exact numbers, which works because the
    // mission brings no enemies of its own.
    void SetUp() override { StartEmptyMission(); }
};

TEST_F(Sprites, OnlyAnEnemyThatWasSeenAndGotAwayIsMissed) {
    // Read before the first spawn, as the last check is about the change: three enemies come and
    // go, yet this count ends two lower and the misses rise by one.
    const int expected = Record().m_EnemiesToBeSpawned;
    SpriteBase& neverSeen = SpawnSprite("Enemy", {30, 0});
    SpriteBase& strayed = SpawnSprite("Enemy", {30, 3}, "m_IgnoreScreenBounds: true");
    SpriteBase& fleeing = SpawnSprite("Enemy", {10, 4});
    fleeing.SetDirection({0.02f, 0, 0});

    // The three checks bracket each departure: the fleeing enemy is gone by 4.9 s, the unseen one
    // between 4.9 and 14.9 s, the strayed one between 14.9 and 15.2 s.
    RunSeconds(4.9f);
    EXPECT_TRUE(fleeing.m_Available);
    EXPECT_FALSE(neverSeen.m_Available);
    RunSeconds(10.f);
    EXPECT_TRUE(neverSeen.m_Available);
    EXPECT_FALSE(strayed.m_Available);
    RunSeconds(0.3f);
    EXPECT_TRUE(strayed.m_Available);
    EXPECT_EQ(Record().m_EnemiesMissed, 1);
    EXPECT_EQ(Record().m_EnemiesToBeSpawned, expected - 2);
}

TEST_F(Sprites, ADestroyedSpriteLeavesTheOthersRegistered) {
    SpriteBase& doomed = SpawnSprite("Enemy", {5, 2});
    SpawnSprite("Enemy", {5, -2});
    DestroyNow(doomed.Owner());
    EXPECT_EQ(InPlay("Enemy"), 1);
}

TEST_F(Sprites, AShardThatLingersOffScreenIsMissedOnce) {
    PickupManager::ForceSpawnPickup(Pickup::PickupType::ExperienceShard, {-10.f, 4.f, 0.f}, 1, 0.f, true);
    // The spawn call's result is not used here, so the shard is found by walking the list of
    // sprites for those with a pickup instance. The short delay keeps the wait brief.
    for (SpriteBase* sprite : SpriteBase::mAllSprites)
        if (sprite->m_PickupInstance) sprite->m_DelayedKill = 1.f;
    ASSERT_TRUE(RunUntil([] { return InPlay("Pickup") == 0; }));
    EXPECT_EQ(Record().m_ShardsMissed, 1);
}

TEST_F(Sprites, ADeflectionFadesAndThenGivesTheDirectionBack) {
    SpriteBase& shot = SpawnSprite("EnemyWeapon", {0, 4});
    shot.SetDirection({0.02f, 0, 0});
    shot.EnableDeflectedByPlayer(1.f, {-0.04f, 0, 0}, 2.f, false);
    // A direction set during the deflection must not outlast it: afterwards the sprite has the one
    // passed to EnableDeflectedByPlayer. The speed falls evenly from 3 to 1, so one second covers
    // (3 + 1) / 2 = 2 units from x = 0.
    shot.SetDirection({0, 1, 0});
    RunSeconds(1.f);
    // From three units a second down to one.
    EXPECT_NEAR(shot.Position().x, 2.f, 0.05f);
    EXPECT_EQ(shot.Direction(), Vec3(-0.04f, 0, 0));
}

TEST_F(Sprites, WhoHurtsWhom) {
    struct Case {
        const char *first, *second;
        bool secondDeflected;
        int firstHealth, secondHealth;
    };
    // Both sides start with 100 health and 10 damage, so 90 means one plain hit and 100 none. A
    // deflected second sprite costs the first 20, twice its damage, and itself loses the usual 10.
    const Case cases[] = {
        {"Enemy", "PlayerWeapon", false, 90, 90},
        {"Enemy", "Enemy", false, 100, 100},
        {"Enemy", "Enemy", true, 80, 90},
        {"Enemy", "EnemyWeapon", false, 100, 100},
        {"Enemy", "EnemyWeapon", true, 80, 90},
        {"EnemyBoss", "Environment", false, 100, 90},
        {"Environment", "Environment", false, 90, 90},
        {"SequenceObject", "SequenceObject", false, 100, 100},
        {"Enemy", "PlayerGunner", false, 100, 100},
        {"Invulnerable", "PlayerWeapon", false, 100, 90},
    };
    for (const Case& c : cases) {
        SpriteBase& first = SpawnSprite(c.first, {5, 3}, "m_MaxHealth: 100, m_Damage: 10");
        SpriteBase& second = SpawnSprite(c.second, {5, -3}, "m_MaxHealth: 100, m_Damage: 10");
        if (c.secondDeflected) second.EnableDeflectedByPlayer(1.f, {}, 0.f, true);
        RunFrames();
        // The two stand six units apart and meet through this one call, made from the first
        // sprite's side. It has to settle the damage of both.
        first.ProcessCollision(second);
        EXPECT_EQ(std::pair(first.m_Health, second.m_Health), std::pair(c.firstHealth, c.secondHealth))
            << c.first << " and " << c.second << (c.secondDeflected ? ", deflected" : "");
        // The next row spawns at the same two places, so this pair must be out of play first.
        first.Kill();
        second.Kill();
    }
}

TEST_F(Sprites, AKillScoresAndRaisesTheMultiplierUntilTheShipIsHit) {
    SpriteBase& enemy = SpawnSprite("Enemy", {5, 3}, "m_MaxHealth: 50");
    RunFrames();
    // The damage equals the enemy's whole health, so a single hit ends both sprites. The kill must
    // not be counted as a miss too.
    SpriteBase& shot = SpawnSprite("PlayerWeapon", {5, 3}, "m_Damage: 50");
    RunFrames(3);
    EXPECT_TRUE(enemy.m_Available && shot.m_Available);
    EXPECT_EQ(Record().m_EnemiesKilled, 1);
    EXPECT_EQ(Record().m_EnemiesMissed, 0);
    EXPECT_EQ(Record().m_Score, 101);

    // The hit of 7 has to show up twice, in the ship's health and in the mission's damage total,
    // and it leaves the multiplier at 1.
    const int health = Player().m_Health;
    SpawnSprite("EnemyWeapon", Player().Position(), "m_Damage: 7");
    RunFrames(3);
    EXPECT_EQ(Player().m_Health, health - 7);
    EXPECT_EQ(Record().m_MissionTotalDamage, 7);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_ScoreMultiplier, 1.f);
}

TEST_F(Sprites, AShotWithDetonationsLeftSurvivesThatManyHits) {
    SpriteBase& shot = SpawnSprite("PlayerWeapon", {5, 3});
    // The number counts the detonations survived, not the total: with 2, the first and second
    // switch the collider off for less than 0.1 s, and the third ends the shot.
    shot.m_MaxDetonations = 2;
    for (int hit = 0; hit < 2; ++hit) {
        shot.Detonate();
        EXPECT_FALSE(shot.m_ColliderEnabled);
        RunSeconds(0.1f);
        EXPECT_TRUE(shot.m_ColliderEnabled && !shot.m_Available);
    }
    shot.Detonate();
    EXPECT_TRUE(shot.m_Available);
}

TEST_F(Sprites, AChainingShotStrikesASurvivorOnceAndJumpsOn) {
    // The shot is younger than one target and older than the other, since the order decides who settles a contact.
    SpriteBase& first = SpawnSprite("Enemy", {5, 3}, "m_MaxHealth: 100");
    SpriteBase& shot = SpawnSprite("PlayerWeapon", {2, 3}, "m_Damage: 10");
    SpriteBase& second = SpawnSprite("Enemy", {5, -3}, "m_MaxHealth: 100");
    shot.m_MaxChainJumps = 2;
    // The shot flies along y = 3 towards the first enemy. The second is six units below that line,
    // so it can be reached by a jump but not by flying straight on.
    shot.SetDirection({0.2f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return second.m_Health < 100; }, 2.f));
    // The wait ended with the second enemy's first wound. A first enemy at 90 rather than 80 shows
    // that the shot did not strike it again before jumping.
    EXPECT_EQ(std::pair(first.m_Health, second.m_Health), std::pair(90, 90));
    EXPECT_FALSE(shot.m_Available);
}

TEST_F(Sprites, ABlinkingShipCollectsAPickupExactlyOnce) {
    Player().ToggleCollider(false);
    ProjectileManager& pool = *PickupManager::mSelf->m_ExperienceShardPickups;
    // Taken from the pool before the spawn, on the understanding that the pool hands out its front
    // projectile next.
    SpriteBase& shard = *pool.m_Projectiles.front()->Owner().Get<SpriteBase>();
    shard.m_DelayedKill = 1.f;
    PickupManager::ForceSpawnPickupWithValue(Pickup::PickupType::ExperienceShard, Player().Position(), 1, 0.f, 2);
    RunFrames(3);
    shard.m_HasEnteredScreen = true;
    // The contact is reported from both sides, yet the shard's value of 2 must be added once: 2,
    // not 4.
    shard.ProcessCollision(Player());
    Player().ProcessCollision(shard);
    EXPECT_EQ(Record().m_ShardsCollected, 2);
}

TEST_F(Sprites, APickupThatTheShipCouldNotTakeAtFirstTouchIsTakenOnceItCan) {
    // The shard lies on the ship from the start, so the touch begins while the ship cannot take
    // it. The later frames must still collect it, although no new touch begins.
    PlayerShip::mSelf->m_IsAlive = false;
    PickupManager::ForceSpawnPickupWithValue(Pickup::PickupType::ExperienceShard, Player().Position(), 1, 0.f, 2);
    RunFrames(5);
    ASSERT_EQ(Record().m_ShardsCollected, 0);
    PlayerShip::mSelf->m_IsAlive = true;
    RunFrames(5);
    EXPECT_EQ(Record().m_ShardsCollected, 2);
}

TEST_F(MissionTest, TheShipCannotBeHitWhileItFirstBlinks) {
    StartMission();
    RunSeconds(1.f);
    EXPECT_FALSE(Player().m_ColliderEnabled);
}

TEST_F(MissionTest, TheDifficultyRaisesHealthDamageAndPoints) {
    StartEmptyMission(Difficulty::Hard);
    const SpriteBase& enemy = SpawnSprite("Enemy", {5, 3}, "m_MaxHealth: 10, m_Damage: 10");
    // From settings of 10 and 10, Hard makes 250 health and 50 damage, factors of 25 and 5. A
    // sprite without health of its own stays at 0, as the next check shows.
    EXPECT_EQ(std::tuple(enemy.m_Health, enemy.m_Damage, enemy.m_Points), std::tuple(250, 50, 500));
    EXPECT_EQ(SpawnSprite("EnemyWeapon", {5, 0}).m_MaxHealth, 0);
    EXPECT_EQ(SpawnSprite("Environment", {5, -3}, "m_MaxHealth: 10").m_Points, 125);
}

}  // namespace
