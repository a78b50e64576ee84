/*
 * Tests the staged parts of a mission: boss battles with escorts, an asteroid collector, and the
 * two kinds of obstacle pattern. Boss tests share a fixture that starts a special mission and
 * waits until the battle is under way; the others build their objects from text in an empty
 * mission. Patterns fire through a projectile pool on the same object or on a child, so the tests
 * read progress from the bodies that have left the pool. Many shots have zero speed, which keeps
 * them in play to be counted.
 */
#include <fmt/format.h>

#include <set>

#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/enemies/bosses/EnemyBossShip.h"
#include "mission/paths/PatternPathManager.h"
#include "mission/paths/PatternSpawnManager.h"
#include "mission/paths/ScreenFractions.h"
#include "support/MissionTest.h"

using namespace engine;

namespace {

/// Mission 90 is not in the campaign: its two bosses, with two escorts each, are in tests/data.
class Bosses : public MissionTest {
protected:
    void SetUp() override {
        StartMission(90);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the bosses without checking that they exist.
        ASSERT_TRUE(
            RunUntil([] { return Level().m_MissionChallengeState == LevelManager::MissionChallengeState::Completed; }));
    }

    static EnemyBossShip& Boss(int index) { return *Spawner().m_BossManager->m_EnemyBossShips[index]; }
    // Reaches only the escorts of the first boss; the second boss has its own pair.
    static SpriteBase& Escort(int index) { return *Boss(0).m_EnemyShipChildren[index]->m_SpriteBase; }
};

TEST_F(Bosses, EscortsShieldTheirBossUntilEachIsDestroyedOrLost) {
    SpriteBase& boss = *Boss(0).m_SpriteBase;
    ASSERT_TRUE(Escort(0).ApplyDamage(5000, nullptr, false));
    Escort(0).Detonate();
    // One escort is left, so the boss still refuses damage. The total confirms it: 2400 less the
    // 100 of the lost escort, and nothing taken from the boss.
    EXPECT_FALSE(boss.ApplyDamage(5000, nullptr, false));
    EXPECT_FLOAT_EQ(Spawner().m_BossManager->TotalCurrentBossHealthPercentage(), 2300.f / 2400.f);
    // Its explosion ends in a kill, which must not count it a second time.
    RunSeconds(3.f);
    EXPECT_FALSE(boss.ApplyDamage(5000, nullptr, false));

    // Killed without any damage, as when a ship is lost rather than shot down. That must lift the
    // shield just the same.
    Escort(1).Kill();
    EXPECT_TRUE(boss.ApplyDamage(5000, nullptr, false));
}

TEST_F(Bosses, TheMissionEndsWhenTheLastBossAndItsRewardsAreGone) {
    Boss(0).m_SpriteBase->Detonate();
    // One boss of two is not enough to start the ending, and it adds nothing to the mission's
    // progress either.
    EXPECT_FALSE(Level().m_AllBossesDying);
    EXPECT_EQ(Level().TotalMissionProgress(), 0.f);
    RunSeconds(3.f);
    EXPECT_EQ(InPlay("EnemyBoss"), 1);
    EXPECT_FALSE(Level().m_AllBossesKilled);

    Boss(1).m_SpriteBase->Detonate();
    // Dying is set at once with the last explosion, while killed follows only later.
    EXPECT_TRUE(Level().m_AllBossesDying);
    ASSERT_TRUE(RunUntil([] { return Level().m_AllBossesKilled; }));
    // The rewards are still out at this point. The mission goes on until they are gone, hence the
    // longer limit on the wait below.
    EXPECT_GT(InPlay("Pickup"), 0);
    ASSERT_TRUE(RunUntil([] { return !LevelManager::IsPlaying(); }, 40.f));
    EXPECT_EQ(InPlay("Pickup"), 0);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_TotalMissionsCompleted, 1);
}

TEST_F(Bosses, TheyPlayAndFlyFasterAsTheBattleLosesHealth) {
    EXPECT_FLOAT_EQ(Boss(0).AnimationSpeed(), 1.f);
    EXPECT_FLOAT_EQ(Boss(0).WaypointAdditionalSpeed(), 0.f);

    // Half of the 2400 that the two bosses and their four escorts have between them.
    Boss(0).m_SpriteBase->m_Health = 0;
    // The first boss counts 0, this one 800 and the four escorts 100 each: 1200 of 2400. At that
    // half the clips run at 1.3 times their speed and the waypoints gain 0.02, against 1 and 0 at
    // full health.
    Boss(1).m_SpriteBase->m_Health = 800;
    EXPECT_FLOAT_EQ(Boss(1).AnimationSpeed(), 1.3f);
    EXPECT_FLOAT_EQ(Boss(1).WaypointAdditionalSpeed(), 0.02f);
}

TEST_F(Bosses, ClipsCycleFreezeInThePauseAndIgnoreABadIndex) {
    const Object& hull = *Boss(0).Owner().FindChild("Hull");
    // There is no clip 7. The call must leave the cycle as it was, so that NextClip still starts
    // the clip that lifts the hull by one unit a second.
    Boss(0).PlayClip(7);
    Boss(0).NextClip();
    RunSeconds(0.5f);
    EXPECT_NEAR(hull.LocalPosition().y, 0.5f, 0.05f);

    Spawner().m_BossManager->PauseAnimations();
    // Pausing twice must not need two resumes, nor lose the speed to return to.
    Spawner().m_BossManager->PauseAnimations();
    RunSeconds(1.f);
    Spawner().m_BossManager->ResumeAnimations();
    // Half a second before the pause and half after it give a height of 1; the second spent paused
    // would have made it 2.
    RunSeconds(0.5f);
    EXPECT_NEAR(hull.LocalPosition().y, 1.f, 0.05f);

    // Moving on leaves the lifting clip, and the hull is back at 0.
    Boss(0).NextClip();
    RunFrames();
    EXPECT_NEAR(hull.LocalPosition().y, 0.f, 0.05f);
}

TEST_F(MissionTest, ABossManagerSpacesItsBossesAndCountsTheirDelayOnTheSceneClock) {
    StartEmptyMission();
    // Only boss missions have a manager: 5 and 15 are sequences and 81 is a henchmen battle.
    for (const int mission : {5, 15, 81}) EXPECT_EQ(BossManager::GetBossManagerForMission(mission), nullptr) << mission;

    BossManager& bosses = *Build(
                               "{position: [6, 3, 0], components: {BossManager: {m_EnemyBossShipPrefab: !template "
                               "Mission/EscortedBoss, m_TotalEnemies: 2, m_UnitsPerSpawn: 2, m_UnitOffset: [0, -4], "
                               "m_UnitSpawnGap: 1.5}}}")
                               .Get<BossManager>();
    RunFrames();
    // One call covers both ships. The first appears at the manager's position; the second is
    // already placed one offset further, 3 - 4 = -1, but stays inactive until its gap has passed.
    bosses.ManualSpawn();
    const Object& first = bosses.m_EnemyBossShips[0]->Owner();
    const Object& second = bosses.m_EnemyBossShips[1]->Owner();
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), Vec3(6, 3, 0));
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(second.Position(), Vec3(6, -1, 0));
    EXPECT_FALSE(bosses.AreAllShipsAvailable());

    RunSeconds(0.5f);
    RunPaused(5.f);
    // The gap is 1.5 seconds of scene time: 0.5 + 0.9 = 1.4 is too early and 1.6 is enough, while
    // the 5 paused seconds do not count.
    RunSeconds(0.9f);
    EXPECT_FALSE(second.IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(second.IsActive());
}

TEST_F(MissionTest, ACollectorPullsInWhatIsNearAndHealsWhileItsGravityIsOn) {
    StartEmptyMission();
    Object& collector = Build(
        "{layer: EnemyBoss, position: [5, 0, 0], components: {SpriteBase: {m_MaxHealth: 1000}, "
        "EnemyBossAsteroidCollectionController: {m_TargetLayers: [Environment], m_AsteroidSpawnFrequency: [1, 1], "
        "m_AsteroidProjectileManagerPrefab: !template Mission/Rocks}}}");
    SpriteBase& boss = *collector.Get<SpriteBase>();
    boss.Spawn();
    // Set after Spawn, so that the healing is measured from 750.
    boss.m_Health = 750;
    const SpriteBase& near = SpawnSprite("Environment", {5, 5});
    // About 8.1 units from the collector, against 5 for the near one, and so beyond its reach.
    const SpriteBase& far = SpawnSprite("Environment", {-2, -4});
    RunFrames();

    collector.SendMessage("EnableGravity");
    RunFrames();
    // The pull points from the sprite straight at the collector, which lies directly below it.
    EXPECT_EQ(near.Direction(), Vec3(0, -0.08f, 0));
    EXPECT_EQ(far.Direction(), Vec3());
    RunSeconds(1.5f);
    collector.SendMessage("DisableGravity");
    // Healing must have stopped with the gravity; another second with it on could carry the health
    // past 950.
    RunSeconds(1.f);
    EXPECT_EQ(boss.m_Health, 950);
    EXPECT_EQ(InPlay("Environment"), 4);
}

TEST_F(MissionTest, ASequencePlaysMoreOfItsStagesOnHigherDifficulties) {
    StartEmptyMission();
    const std::string stage =
        "{m_IndexRange: [0, 1], m_Speed: [0, 0], m_IndexGap: [0.1, 0.1], m_StageDelay: [0.2, 0.2]}";
    struct Case {
        int stages;
        std::array<int, 4> played;  ///< Easy to Insane.
    };
    // Up to three stages are played in full on any difficulty. Longer sequences lose three stages
    // on Easy, two on Normal, one on Hard and none on Insane, so six stages give 3, 4, 5 and 6.
    for (const Case& row : {Case{3, {3, 3, 3, 3}}, Case{4, {1, 2, 3, 4}}, Case{6, {3, 4, 5, 6}}}) {
        for (const Difficulty difficulty :
             {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Insane}) {
            // Set before the sequence is built and run, since the number of stages depends on it.
            SaveSlots::mCurrentDifficulty = difficulty;
            std::string stages = stage;
            for (int i = 1; i < row.stages; ++i) stages += ", " + stage;
            Object& object = Build(
                "components: {ProjectileManager: {m_TotalWeapons: 10, m_ProjectilePrefab: !template "
                "Enemies/Shots/RedBall}, PatternPathManager: {m_PatternPathRanges: [[[0.9, 0.1], [0, 0.1]]], "
                "m_PatternPathStages: [" +
                stages + "]}}");
            PatternPathManager& sequence = *object.Get<PatternPathManager>();
            int completions = 0;
            sequence.OnPatternComplete.Add(&object, [&] { ++completions; });
            // Six stages with a 0.2 second delay and a 0.1 second gap need about 1.8 seconds, so
            // the longest case has time to finish.
            RunSeconds(3.f);
            const int played = row.played[static_cast<int>(difficulty)];
            EXPECT_EQ(completions, 1) << row.stages << " stages on " << EnumName(difficulty);
            // Stages left out for the difficulty do not count as missing: a shortened sequence
            // still reaches 1.
            EXPECT_EQ(sequence.PercentageCompleted(), 1.f) << row.stages << " stages on " << EnumName(difficulty);
            // A stage covers one path and launches one body, which stands still, so the bodies
            // gone from the pool equal the stages played.
            EXPECT_EQ(object.Get<ProjectileManager>()->CountProjectilesAvailable(), 10 - played)
                << row.stages << " stages on " << EnumName(difficulty);
        }
    }
}

TEST_F(MissionTest, AStageFiresItsPathsInStepsAndCountsOnlyThePathsThatExist) {
    StartEmptyMission();
    // Six paths, told apart by their height. The upper end of an index range is exclusive, so the
    // stages below cover 2, 4 and 2 indexes, and the last two indexes have no path.
    std::string ranges;
    for (const char* y : {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"})
        ranges += fmt::format("[[0.9, {0}], [0, {0}]], ", y);
    Object& object = Build(
        "components: {ProjectileManager: {m_TotalWeapons: 10, m_ProjectilePrefab: !template Enemies/Shots/RedBall}, "
        "PatternPathManager: {m_PatternPathRanges: [" +
        ranges +
        "], m_PatternPathStages: ["
        "{m_IndexRange: [0, 2], m_Speed: [0, 0], m_IndexGap: [1, 1]}, "
        "{m_IndexRange: [2, 6], m_IndexesPerSpawn: 3, m_Speed: [0, 0], m_IndexGap: [1, 1], m_StageDelay: [1, 1]}, "
        "{m_IndexRange: [6, 8], m_Speed: [0, 0], m_IndexGap: [1, 1]}]}}");
    const PatternPathManager& sequence = *object.Get<PatternPathManager>();
    const ProjectileManager& pool = *object.Get<ProjectileManager>();
    const auto heights = [&] {
        // A multiset keeps equal heights apart, so a path fired twice would show. Rounding to
        // hundredths here and in heightOf lets the floats be compared exactly.
        std::multiset<float> found;
        for (Projectile* body : pool.m_Projectiles)
            if (!body->Sprite().m_Available) found.insert(std::round(body->Sprite().Position().y * 100.f) / 100.f);
        return found;
    };
    const auto heightOf = [](float share) {
        return std::round(ScreenFractionToWorld({0.9f, share}).y * 100.f) / 100.f;
    };

    RunSeconds(1.5f);
    // Only the first stage has fired, 2 of the 8 indexes that the stages name.
    EXPECT_FLOAT_EQ(sequence.PercentageCompleted(), 2.f / 8.f);
    RunSeconds(1.f);
    // The second stage has made one step of three paths, indexes 2 to 4; index 5 is left for its
    // next step.
    EXPECT_EQ(heights(),
              (std::multiset{heightOf(0.1f), heightOf(0.2f), heightOf(0.3f), heightOf(0.4f), heightOf(0.5f)}));

    int completions = 0;
    object.Get<PatternPathManager>()->OnPatternComplete.Add(&object, [&] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 5.f));
    EXPECT_EQ(pool.CountProjectilesAvailable(), 10 - 6);
    // Indexes 6 and 7 launch nothing and are not counted as done, yet they stay in the total, so a
    // finished sequence ends at 6 of 8.
    EXPECT_FLOAT_EQ(sequence.PercentageCompleted(), 6.f / 8.f);

    // Stages that cover no path leave nothing to share out.
    const PatternPathManager& empty =
        *Build(
             "components: {ProjectileManager: {m_TotalWeapons: 1, m_ProjectilePrefab: !template "
             "Enemies/Shots/RedBall}, "
             "PatternPathManager: {m_PatternPathStages: [{m_IndexRange: [3, 3], m_Speed: [0, 0]}]}}")
             .Get<PatternPathManager>();
    RunSeconds(0.5f);
    // With a total of zero the share is defined as 0 rather than the result of a division by zero,
    // and the component switches itself off.
    EXPECT_EQ(empty.PercentageCompleted(), 0.f);
    EXPECT_FALSE(empty.IsEnabled());
}

TEST_F(MissionTest, AFieldPatternPreparesItsTriggersPatternAfterPattern) {
    using Pattern = PatternSpawnManager::Pattern;
    const auto triggers = PatternSpawnManager::GetIndexedPatterns(std::array{Pattern::Asteroids1, Pattern::Mines3});
    ASSERT_EQ(triggers.size(), 15u + 50u);
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const auto& trigger = triggers[i];
        // Triggers come in the order of the patterns asked for: the first 15 belong to the
        // asteroids, the other 50 to the mines. Delay and scale vary from trigger to trigger, so
        // only their bounds can be checked.
        const MinMaxF delay = i < 15 ? MinMaxF{0.25f, 6.f} : MinMaxF{0.15f, 1.5f};
        EXPECT_GE(trigger.m_SpawnDelay, delay.m_Min) << i;
        EXPECT_LE(trigger.m_SpawnDelay, delay.m_Max) << i;
        EXPECT_GE(trigger.m_SpawnScale, 0.6f) << i;
        EXPECT_LE(trigger.m_SpawnScale, 1.2f) << i;
        EXPECT_EQ(trigger.m_SpawnVelocity, Vec3(-0.1f, 0, 0)) << i;
        EXPECT_EQ(trigger.m_SpawnOffset, Vec3()) << i;
    }
}

TEST_F(MissionTest, AFieldFiresFasterLaterAndASequentialOneWaitsForItsPool) {
    StartEmptyMission();
    Record().m_Time = 100.f;
    const auto build = [&](const char* type) -> PatternSpawnManager& {
        // Doubled braces come out of the formatter as single ones; the lone pair takes the spawn
        // type. The pool sits in a child object, which is why it is looked up by name below.
        return *Build(fmt::format("{{position: [8, 0, 0], components: {{PatternSpawnManager: {{m_Patterns: [Mines3], "
                                  "m_PatternSpawnType: {}}}}}, children: {{Pool: {{components: {{ProjectileManager: "
                                  "{{m_TotalWeapons: 60, m_ProjectilePrefab: !template Enemies/Shots/RedBall}}}}}}}}}}",
                                  type))
                    .Get<PatternSpawnManager>();
    };
    PatternSpawnManager& together = build("Simultaneous");
    PatternSpawnManager& inTurn = build("Sequential");
    const auto poolOf = [](const PatternSpawnManager& field) -> ProjectileManager& {
        return *field.Owner().FindChild("Pool")->Get<ProjectileManager>();
    };
    const auto inPlay = [&](const PatternSpawnManager& field) {
        return static_cast<int>(poolOf(field).m_Projectiles.size()) - poolOf(field).CountProjectilesAvailable();
    };
    int fired = 0;
    int completions = 0;
    // Handlers are attached before the first frame runs, so that no shot goes uncounted.
    for (Projectile* body : poolOf(together).m_Projectiles)
        body->Sprite().OnSpriteSpawn.Add(&together.Owner(), [&] { ++fired; });
    together.OnPatternComplete.Add(&together.Owner(), [&] { ++completions; });

    RunFrames(2);
    const Vec3 first = poolOf(together).m_Projectiles[0]->Sprite().Direction();
    // The triggers carry a speed of 0.1, and 100 seconds into the mission it has doubled. A small
    // vertical scatter is allowed.
    EXPECT_NEAR(first.x, -0.2f, 0.001f);
    EXPECT_LE(std::abs(first.y), 0.02f);

    int most = 0;
    int mostInTurn = 0;
    // The condition never holds, so this runs the full 8 seconds and uses the condition only to
    // sample how many bodies are in play.
    RunUntil(
        [&] {
            most = std::max(most, inPlay(together));
            mostInTurn = std::max(mostInTurn, inPlay(inTurn));
            return false;
        },
        8.f);
    EXPECT_GT(most, 1);
    // The sequential field launches its next body only when the previous one is back in the pool.
    EXPECT_EQ(mostInTurn, 1);

    // At the longest delay of 1.5 seconds, 50 triggers take 75 seconds, which fits the limit.
    ASSERT_TRUE(RunUntil([&] { return together.m_PatternComplete; }, 80.f));
    // Extra time in which a surplus shot or a second completion would show up.
    RunSeconds(5.f);
    EXPECT_EQ(fired, 50);
    EXPECT_EQ(completions, 1);
}

}  // namespace
