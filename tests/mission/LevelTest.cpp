/*
 * Plays whole missions through the level manager: waves, checkpoints, respawning, pausing and the
 * end of a mission. Tests start a mission, often swap in a few waves of their own, then advance
 * the simulated time and read the level, the record and the player info. Most timing checks come
 * in pairs, one just before a moment and one just after it, so changing a delay in the game means
 * changing both sides.
 */
#include "core/ScreenFade.h"
#include "core/records/CheckPoint.h"
#include "core/saves/Profiles.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "support/MissionTest.h"

using namespace engine;
using GameState = LevelManager::GameState;
using Trigger = MissionSpawnManager::SpawnTrigger;

namespace {

class Levels : public MissionTest {
protected:
    /// Runs on with every enemy destroyed as soon as it shows.
    bool WinUntil(const std::function<bool()>& condition) {
        // The condition passed on has a side effect: enemies are shot down whenever it is
        // evaluated, before the caller's own condition is tested. Damage alone does not blow a
        // sprite up, so Detonate follows when ApplyDamage reports true. Enemies that have not yet
        // entered the screen are left alone.
        return RunUntil(
            [&] {
                for (SpriteBase* sprite : SpriteBase::mAllSprites)
                    if (sprite->m_IsEnemyLayer && sprite->m_HasEnteredScreen &&
                        sprite->ApplyDamage(9999, nullptr, false))
                        sprite->Detonate();
                return condition();
            },
            400.f);
    }

    void PlayWaves(std::vector<Trigger> waves) {
        // The two create calls take no arguments and work from the spawner's own triggers, so the
        // list has to be replaced first.
        Spawner().m_SpawnTriggers = std::move(waves);
        Spawner().CreateEnemies();
        Spawner().CreateEnemyShipGroups();
    }
};

TEST_F(Levels, AWaveMissionSavesOneCheckpointAndCompletesOnce) {
    StartMission(1);
    ASSERT_TRUE(WinUntil([] { return !Level().m_CheckPoints.empty(); }));
    // The checkpoint wave has index 20, so play would resume with wave 21.
    EXPECT_EQ(Record().m_EnemySpawnIndex, 21);
    // Twenty waves of 2 and a checkpoint wave of 3 make 43 kills. The second half adds 19 × 2 + 3
    // = 41, which gives the 84 in total.
    EXPECT_FLOAT_EQ(Level().TotalMissionProgress(), 43.f / 84.f);

    ASSERT_TRUE(WinUntil([] { return Level().m_GameState == GameState::Over; }));
    // The mission is already over here. Completing it again must leave the counters below at one,
    // and the closing wave must not have added a second checkpoint.
    Level().HandleMissionComplete();
    EXPECT_EQ(Record().m_EnemiesKilled, 84);
    EXPECT_EQ(Level().m_CheckPoints.size(), 1u);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_HighestMissionCompleted, 1);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_TotalMissionsCompleted, 1);
}

TEST_F(Levels, ACheckpointGivesBackTheRunAndTheWholeClosingWait) {
    StartMission(1);
    PlayWaves({{EnemyType::SnakeDrone_Unarmed, 1, true}, {EnemyType::SnakeDrone_Unarmed, 2, true}});
    Player().m_Health = 17;
    ASSERT_TRUE(WinUntil([] { return !Level().m_CheckPoints.empty(); }));
    const float savedAt = Record().m_Time;
    const int health = Player().m_Health;
    ASSERT_TRUE(WinUntil([] { return Record().m_EnemiesKilled == 3; }));
    // Uses up part of the closing wait, so that a wait carried over from this first try would show
    // in the second.
    RunSeconds(1.f);

    Level().LoadCheckpoint();
    EXPECT_EQ(Record().m_Time, savedAt);
    EXPECT_EQ(Record().m_EnemiesKilled, 1);
    ScreenFade::mSelf->StartFadeIn(0.1f);
    ASSERT_TRUE(RunUntil(LevelManager::IsPlaying));
    EXPECT_EQ(Player().m_Health, health);

    // A slower second try, which ends long after the first one did.
    RunSeconds(4.f);
    ASSERT_TRUE(WinUntil([] { return Record().m_EnemiesKilled == 3; }));
    // The wait is about 2 seconds from the last kill of the second try: still playing at 1.9, over
    // by 2.2.
    RunSeconds(1.9f);
    EXPECT_TRUE(LevelManager::IsPlaying());
    RunSeconds(0.3f);
    EXPECT_EQ(Level().m_GameState, GameState::Over);
}

TEST_F(Levels, ACheckpointGivesBackNoStatisticsThatWereUploadedOrAreAnotherMembers) {
    using Stats = SharedCode::LeaderBoardStats;
    const auto killsAfterLoading = [] {
        Level().LoadCheckpoint();
        return Stats::Values()[StatType::kills];
    };
    StartMission(1);
    Profiles::SignInUserID(42, "Ada");
    Stats::IncrementValue(StatType::kills, 10.f);
    const Stats::Pending sent = Stats::Current();
    Stats::IncrementValue(StatType::kills, 3.f);
    Level().SaveCheckpoint();
    Stats::IncrementValue(StatType::kills, 2.f);
    // The checkpoint was saved at 10 + 3 = 13 kills, of which 10 have now been uploaded. Loading
    // must give back 3; giving back 13 would count the uploaded ones twice.
    Stats::RemoveUploaded(sent);
    EXPECT_EQ(killsAfterLoading(), 3.f);

    // The checkpoint belongs to the member signed in when it was saved, so another member gets
    // nothing from it.
    Profiles::SignInUserID(77, "Bo");
    EXPECT_EQ(killsAfterLoading(), 0.f);
}

TEST_F(Levels, ACheckpointGivesBackWhatWasLeftOfItsShieldWhateverShieldCameAfter) {
    StartMission(1);
    RunSeconds(1.f);
    PlayerShip& ship = *PlayerShip::mSelf;
    ship.EnableShield(LevelManager::SceneTime(), ShieldType::Invincibility);
    // What remains of the shield once the 4 seconds below have passed, which is the moment the
    // checkpoint is saved.
    const float left = ship.m_ShieldTimeout - 4.f;
    RunSeconds(4.f);
    Level().SaveCheckpoint();
    // The later shield is of another type and has a raised duration skill, so a load that kept its
    // timing would miss the window checked at the end.
    LevelManager::mPlayerInfo->m_WeaponSkills[ShipType::Assault][SkillType::AbsorbtionShield_Duration] = 15;
    ship.EnableShield(LevelManager::SceneTime(), ShieldType::Absorbtion);

    Level().LoadCheckpoint();
    ScreenFade::mSelf->StartFadeIn(0.1f);
    ASSERT_TRUE(RunUntil(LevelManager::IsPlaying));
    RunSeconds(left - 0.2f);
    EXPECT_GT(ship.m_ShieldStartTime, 0.f);
    EXPECT_TRUE(RunUntil([&] { return ship.m_ShieldStartTime <= 0.f; }, 3.f));
}

TEST_F(Levels, OnlyASequentialWaveHoldsTheNextOneBack) {
    StartMission(1);
    PlayWaves({{EnemyType::PurpleSaucer, 1, false},
               {EnemyType::CyclingMiner, 12, false},
               {EnemyType::PurpleSaucer, 1, true}});
    Player().m_BypassDamage = true;
    const int expected = Record().m_EnemiesToBeSpawned;

    // The first wave comes only after about 3 seconds.
    RunSeconds(2.9f);
    EXPECT_EQ(Record().m_EnemiesSpawned, 0);
    RunSeconds(4.3f);
    // 1 + 12 = 13 counts the whole second wave, although only nine miners can launch; the other
    // three are taken off the number still to come. The last wave stays held back even 20 seconds
    // later.
    EXPECT_EQ(Record().m_EnemiesSpawned, 13);
    EXPECT_EQ(Record().m_EnemiesToBeSpawned, expected - 3) << "the pool holds nine";
    RunSeconds(20.f);
    EXPECT_EQ(Record().m_EnemiesSpawned, 13);
}

TEST_F(Levels, AShipGroupWithoutAKindIsSkipped) {
    StartMission(1);
    PlayWaves({{EnemyType::MinerDrone, MissionSpawnManager::TriggerType::ShipGroup, 2, false}});
    // Long enough for the first wave to be due, so finding no enemy means that it was skipped.
    RunSeconds(4.f);
    EXPECT_EQ(InPlay("Enemy"), 0);
}

TEST_F(Levels, TheShipRespawnsUntilItsLivesAreGone) {
    StartEmptyMission();
    LevelManager::mPlayerInfo->m_Lives = 2;
    Player().Detonate();
    RunSeconds(1.9f);
    // Available means out of play, as it does for pooled bodies. The ship is back about 2 seconds
    // after its explosion.
    EXPECT_TRUE(Player().m_Available);
    RunSeconds(0.2f);
    EXPECT_FALSE(Player().m_Available);
    EXPECT_FALSE(Player().m_ColliderEnabled) << "it blinks";

    // The collider stays off while the ship blinks, so the second death has to wait until it is on
    // again.
    ASSERT_TRUE(RunUntil([] { return Player().m_ColliderEnabled; }));
    Player().Detonate();
    // With no life left the mission ends at once, without the respawn delay.
    EXPECT_EQ(Level().m_GameState, GameState::Over);
    EXPECT_EQ(LevelManager::mPlayerInfo->m_TotalDeaths, 2);
}

TEST_F(Levels, TheBackKeyPausesOnlyDuringPlay) {
    StartEmptyMission();
    Level().m_GameState = GameState::Over;
    TapKey(Key::Escape);
    EXPECT_FALSE(PauseButton::mGamePaused);

    Level().m_GameState = GameState::Playing;
    TapKey(Key::Escape);
    const float pausedAt = Record().m_Time;
    RunSeconds(1.f);
    EXPECT_TRUE(PauseButton::mGamePaused);
    EXPECT_EQ(Record().m_Time, pausedAt);
}

}  // namespace
