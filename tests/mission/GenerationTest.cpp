/*
 * Checks how a mission is put together before play: the type its number gives, the waves it gets,
 * how they are shuffled and the goals that follow from them. The tests call the generator's static
 * functions directly and start no mission. Difficulty reaches the wave generator through a global
 * setting, so that has to be set before the waves are requested.
 */
#include <algorithm>

#include "support/MissionTest.h"

namespace {

using Generator = MissionSpawnManager;
using Trigger = MissionSpawnManager::SpawnTrigger;
using Generation = MissionTest;

TEST_F(Generation, EveryFifthMissionIsASequenceAndEveryTenthABoss) {
    using enum Generator::MissionType;
    // Zero is divisible by 5 and 10 yet stays a henchmen battle, and 10 is a boss mission although
    // 5 divides it too, so tens win over fives.
    const std::pair<int, Generator::MissionType> cases[] = {{0, HenchmenBattle}, {4, HenchmenBattle},
                                                            {5, Sequence},       {10, BossBattle},
                                                            {75, Sequence},      {81, HenchmenBattle}};
    for (const auto& [mission, type] : cases) EXPECT_EQ(Generator::GetMissionType(mission), type) << mission;
}

TEST_F(Generation, WavesGrowWithTheMissionAndTheDifficulty) {
    struct Case {
        int mission;
        Difficulty difficulty;
        int fewest, checkpointUnits, easiest;
        EnemyType checkpoint;
    };
    for (const Case& c : {Case{1, Difficulty::Easy, 2, 3, 1, EnemyType::PurpleSaucer},
                          Case{79, Difficulty::Insane, 5, 9, 40, EnemyType::Waypoint_LaserBeamOrbiter}}) {
        SaveSlots::mCurrentDifficulty = c.difficulty;
        std::vector<Trigger> waves = Generator::GetSpawnTriggersForMission(c.mission);
        Generator::SortSpawnTriggers(waves);
        ASSERT_EQ(waves.size(), 41u);
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const Trigger& wave = waves[i];
            // Both checkpoints must still be at 20 and 40 after the sort, so shuffling may move
            // waves only between them.
            ASSERT_EQ(wave.m_EndCheckpoint, i == 20 || i == 40);
            if (wave.m_EndCheckpoint) {
                EXPECT_EQ(wave.m_EnemyType, c.checkpoint);
                EXPECT_EQ(wave.m_UnitsToSpawn, c.checkpointUnits);
            } else {
                // The checkpoint's size is an exclusive upper bound: exactly 2 units for mission 1
                // on Easy, 5 to 8 for mission 79 on Insane.
                EXPECT_THAT(wave.m_UnitsToSpawn, testing::AllOf(testing::Ge(c.fewest), testing::Lt(c.checkpointUnits)));
                EXPECT_THAT(wave.UnitDifficulty(), testing::AllOf(testing::Ge(c.easiest), testing::Le(c.easiest + 3)));
            }
        }
    }
}

TEST_F(Generation, EachDifficultyNumberHasItsOwnKind) {
    for (int number = 1; number <= 50; ++number)
        EXPECT_EQ(Trigger::GetUnitDifficulty(Generator::GetEnemyTypeByDifficultyNumber(number)), number);
    // One past the last number falls back to a plain kind instead of failing.
    EXPECT_EQ(Generator::GetEnemyTypeByDifficultyNumber(51), EnemyType::MinerDrone);
}

TEST_F(Generation, TheShufflePutsTheFirstWaveOfAGroupLast) {
    std::vector<Trigger> waves;
    // The unit count doubles as the wave's identity, so the order can be read back after the sort;
    // 6 and 12 are the checkpoints.
    for (int units = 1; units <= 12; ++units) waves.emplace_back(EnemyType::MinerDrone, units, units % 6 == 0);
    Generator::SortSpawnTriggers(waves);

    std::vector<int> order;
    order.reserve(waves.size());
    for (const Trigger& wave : waves) order.push_back(wave.m_UnitsToSpawn);
    using testing::_;
    // Waves 1 and 7 open their groups and end up right before the checkpoint. The wildcards stand
    // for waves whose order is random.
    EXPECT_THAT(order, testing::ElementsAre(_, _, _, _, 1, 6, _, _, _, _, 7, 12));
    EXPECT_THAT(std::span(order).first(4), testing::UnorderedElementsAre(2, 3, 4, 5));
}

TEST_F(Generation, TheGoalsCountWhatFollowsSequentialWavesAndSkipTheBonusShip) {
    const std::vector<Trigger> waves{{EnemyType::SpiralDrone, 2, false},
                                     {EnemyType::PurpleSaucer, 3, false},  // 0.5 + 4 + 1 seconds
                                     {EnemyType::WaypointCrateDropper, 1, false},
                                     {EnemyType::MinerDrone, Generator::TriggerType::ShipGroup, 4, true}};  // 1 + 5 + 1
    EXPECT_EQ(Generator::GetMinimumMissionDuration(1, waves), 12.f);
    // The crate dropper adds nothing to the total, and a ship group counts double: 2 + 3 + 8 = 13.
    // Mission 5 is a sequence, so the same waves give it 0.
    EXPECT_EQ(Generator::GetTotalEnemies(1, waves), 2 + 3 + 2 * 4);
    EXPECT_EQ(Generator::GetTotalEnemies(5, waves), 0);
}

}  // namespace
