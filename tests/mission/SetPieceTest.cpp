#include "mission/ProjectileManager.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/enemies/bosses/EnemyBossShip.h"
#include "mission/paths/PatternPathManager.h"
#include "support/MissionTest.h"

using namespace engine;

namespace {

/// Mission 90 is not in the campaign: its two bosses, with two escorts each, are in tests/data.
class Bosses : public MissionTest {
protected:
    void SetUp() override {
        StartMission(90);
        ASSERT_TRUE(
            RunUntil([] { return Level().m_MissionChallengeState == LevelManager::MissionChallengeState::Completed; }));
    }

    static EnemyBossShip& Boss(int index) { return *Spawner().m_BossManager->m_EnemyBossShips[index]; }
    static SpriteBase& Escort(int index) { return *Boss(0).m_EnemyShipChildren[index]->m_SpriteBase; }
};

TEST_F(Bosses, EscortsShieldTheirBossUntilEachIsDestroyedOrLost) {
    SpriteBase& boss = *Boss(0).m_SpriteBase;
    ASSERT_TRUE(Escort(0).ApplyDamage(5000, nullptr, false));
    Escort(0).Detonate();
    EXPECT_FALSE(boss.ApplyDamage(5000, nullptr, false));
    EXPECT_FLOAT_EQ(Spawner().m_BossManager->TotalCurrentBossHealthPercentage(), 2300.f / 2400.f);

    Escort(1).Kill();
    EXPECT_TRUE(boss.ApplyDamage(5000, nullptr, false));
}

TEST_F(Bosses, TheMissionEndsWhenTheLastBossAndItsRewardsAreGone) {
    Boss(0).m_SpriteBase->Detonate();
    EXPECT_FALSE(Level().m_AllBossesDying);
    EXPECT_EQ(Level().TotalMissionProgress(), 0.f);
    RunSeconds(3.f);
    EXPECT_EQ(InPlay("EnemyBoss"), 1);
    EXPECT_FALSE(Level().m_AllBossesKilled);

    Boss(1).m_SpriteBase->Detonate();
    EXPECT_TRUE(Level().m_AllBossesDying);
    ASSERT_TRUE(RunUntil([] { return Level().m_AllBossesKilled; }));
    EXPECT_GT(InPlay("Pickup"), 0);
    ASSERT_TRUE(RunUntil([] { return !LevelManager::IsPlaying(); }, 40.f));
    EXPECT_EQ(InPlay("Pickup"), 0);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_TotalMissionsCompleted, 1);
}

TEST_F(Bosses, ClipsCycleFreezeInThePauseAndIgnoreABadIndex) {
    const Object& hull = *Boss(0).Owner().FindChild("Hull");
    Boss(0).PlayClip(7);
    Boss(0).NextClip();
    RunSeconds(0.5f);
    EXPECT_NEAR(hull.LocalPosition().y, 0.5f, 0.05f);

    Spawner().m_BossManager->PauseAnimations();
    Spawner().m_BossManager->PauseAnimations();
    RunSeconds(1.f);
    Spawner().m_BossManager->ResumeAnimations();
    RunSeconds(0.5f);
    EXPECT_NEAR(hull.LocalPosition().y, 1.f, 0.05f);

    Boss(0).NextClip();
    RunFrames();
    EXPECT_NEAR(hull.LocalPosition().y, 0.f, 0.05f);
}

TEST_F(MissionTest, ACollectorPullsInWhatIsNearAndHealsWhileItsGravityIsOn) {
    StartEmptyMission();
    Object& collector = Build(
        "{layer: EnemyBoss, position: [5, 0, 0], components: {SpriteBase: {m_MaxHealth: 1000}, "
        "EnemyBossAsteroidCollectionController: {m_TargetLayers: [Environment], m_AsteroidSpawnFrequency: [1, 1], "
        "m_AsteroidProjectileManagerPrefab: !template Mission/Rocks}}}");
    SpriteBase& boss = *collector.Get<SpriteBase>();
    boss.Spawn();
    boss.m_Health = 750;
    const SpriteBase& near = SpawnSprite("Environment", {5, 5});
    const SpriteBase& far = SpawnSprite("Environment", {-2, -4});
    RunFrames();

    collector.SendMessage("EnableGravity");
    RunFrames();
    EXPECT_EQ(near.Direction(), Vec3(0, -0.08f, 0));
    EXPECT_EQ(far.Direction(), Vec3());
    RunSeconds(1.5f);
    collector.SendMessage("DisableGravity");
    RunSeconds(1.f);
    EXPECT_EQ(boss.m_Health, 950);
    EXPECT_EQ(InPlay("Environment"), 4);
}

TEST_F(MissionTest, ASequencePlaysMoreOfItsStagesOnHigherDifficulties) {
    StartEmptyMission();
    const std::string stage =
        "{m_IndexRange: [0, 2], m_Speed: [0, 0], m_IndexGap: [0.1, 0.1], m_StageDelay: [0.2, 0.2]}, ";
    for (const auto& [difficulty, bodies] : {std::pair(Difficulty::Easy, 2), std::pair(Difficulty::Insane, 8)}) {
        SaveSlots::mCurrentDifficulty = difficulty;
        Object& object = Build(
            "components: {ProjectileManager: {m_TotalWeapons: 10, m_ProjectilePrefab: !template "
            "Enemies/Shots/RedBall}, PatternPathManager: {m_PatternPathRanges: [[[0.9, 0.1], [0, 0.1]], "
            "[[0.9, 0.9], [0, 0.9]]], m_PatternPathStages: [" +
            stage + stage + stage + stage + "]}}");
        PatternPathManager& sequence = *object.Get<PatternPathManager>();
        int completions = 0;
        sequence.OnPatternComplete.Add(&object, [&] { ++completions; });
        RunSeconds(3.f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(sequence.PercentageCompleted(), 1.f);
        EXPECT_EQ(object.Get<ProjectileManager>()->CountProjectilesAvailable(), 10 - bodies);
    }
}

}  // namespace
