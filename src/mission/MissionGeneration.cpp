/*
 * Works out what a mission consists of: its type from its number, its list of waves, and from that
 * list the shortest duration and the number of enemies. The table kKinds supplies the difficulty,
 * timing, trigger and side of each enemy type. GetSpawnTriggersForMission draws the waves at
 * random and SortSpawnTriggers shuffles them between checkpoints. The duration depends on which
 * wave follows which, so it has to be taken after sorting; the enemy count does not depend on the
 * order.
 */
#include <algorithm>

#include "core/saves/SaveSlots.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/resources/EnumNames.h"
#include "engine/scene/Scene.h"
#include "mission/MissionSpawnManager.h"

using namespace engine;
using EnemyType = MissionSpawnManager::EnemyType;
using SpawnTrigger = MissionSpawnManager::SpawnTrigger;
using TriggerType = MissionSpawnManager::TriggerType;

namespace {

using enum MissionSpawnManager::EnemyType;
using enum MissionSpawnManager::SpawnSide;
using enum MissionSpawnManager::TriggerType;

struct Kind {
    EnemyType type;
    int difficulty;  ///< Mission n draws its waves from n / 2 + 1 to n / 2 + 4.
    float gap;       ///< Seconds between the units of a wave.
    float duration;  ///< Seconds until the next wave.
    TriggerType trigger;
    MissionSpawnManager::SpawnSide side;
};

// Row i belongs to the enumerator with value i. The difficulties 1 to 50 occur once each, so a
// difficulty in that range names exactly one type. The 100 of WaypointCrateDropper keeps it out of
// the draw for missions below 188, where the checkpoint difficulty, n / 2 + 6, first reaches it.
constexpr Kind kKinds[] = {
    {SnakeDrone_Unarmed, 1, 0.25f, 3.f, Simultaneous, RightSide},
    {BreakAwaySnakeDrone_Unarmed, 2, 0.25f, 4.f, Simultaneous, RightSide},
    {MinerDrone, 4, 1.f, 5.f, Simultaneous, RandomSide},
    {SpiralDrone, 5, 1.f, 4.f, Sequential, RightSide},
    {SeekerDrone_Unarmed, 3, 0.5f, 5.f, Simultaneous, RightSide},
    {PurpleSaucer, 6, 0.5f, 4.f, Simultaneous, RightSide},
    {KamikazeSeeker_Unarmed, 7, 0.25f, 3.f, Simultaneous, RandomSide},
    {CyclingMiner, 8, 0.5f, 6.f, Sequential, RightSide},
    {BlueSeeker, 9, 0.25f, 5.f, Sequential, RandomSide},
    {MagnetMiner, 10, 0.25f, 5.f, Simultaneous, RandomSide},
    {SnakeSeekerSpreads, 11, 0.25f, 5.f, Simultaneous, RightSide},
    {CyclingMagnetMiner, 12, 0.5f, 7.f, Sequential, RightSide},
    {LaserSpiral, 13, 2.f, 6.f, Sequential, RightSide},
    {HomingGlider, 14, 0.25f, 5.f, Sequential, RandomSide},
    {CyclingLaserBurstMiner, 15, 0.5f, 7.f, Sequential, RightSide},
    {KamikazeBurstSeeker, 16, 0.25f, 6.f, Simultaneous, RandomSide},
    {LaserSeeker, 17, 2.f, 6.f, Sequential, RandomSide},
    {SeekerMineMiner, 18, 0.5f, 7.f, Simultaneous, RandomSide},
    {GreenSatellite, 19, 1.5f, 6.f, Simultaneous, RightSide},
    {SwoopingRepeater, 20, 2.f, 5.f, Simultaneous, RandomSide},
    {WaypointCrateDropper, 100, 2.f, 2.f, Sequential, RandomSide},
    {WaypointSpiral_GreenBullet, 21, 1.5f, 4.f, Sequential, RightSide},
    {KamikazeSeeker_ChildSpawner, 22, 0.5f, 3.f, Simultaneous, RandomSide},
    {BreakAwaySnakeDrone_GreenSpreadBullet, 23, 0.5f, 2.f, Simultaneous, RightSide},
    {SpiralDrone_PlasmaPulse, 24, 0.25f, 2.f, Sequential, RightSide},
    {Cycling_PlasmaSpread, 33, 0.25f, 5.f, Sequential, RightSide},
    {WaypointSpiralDrone_PhotonLaserAlternator, 32, 1.5f, 5.f, Sequential, RandomSide},
    {SeekerDrone_PhotonLaser, 25, 0.25f, 5.f, Sequential, RandomSide},
    {WaypointStrafer_PhotonLaserAlternator, 30, 0.25f, 5.f, Sequential, RandomSide},
    {SeekerTurret_PhotonLaser, 26, 0.25f, 5.f, Sequential, RandomSide},
    {WaypointStrafer_PhotonLaser, 28, 1.5f, 5.f, Sequential, RightSide},
    {WaypointSpiralDrone_SpreadHoming, 29, 1.f, 5.f, Sequential, RandomSide},
    {SideSwitcher_PlasmaAlternator, 27, 0.25f, 5.f, Sequential, RandomSide},
    {WaypointStrafer_PlasmaSpreadHoming, 31, 1.5f, 5.f, Sequential, RightSide},
    {WaypointPerimeterNavigatorTurret_PhotonLasers_Outside, 37, 1.5f, 5.f, Sequential, RandomSide},
    {WaypointPerimeterNavigatorTurret_PhotonLasers_Inside, 40, 1.5f, 5.f, Sequential, RandomSide},
    {Cycling_PlasmaSpreadHoming, 34, 0.5f, 5.f, Sequential, RightSide},
    {Cycling_DrillChildSpawner, 35, 0.5f, 3.f, Sequential, RightSide},
    {Cycling_PhotonLaserAlternator, 36, 0.5f, 5.f, Sequential, RightSide},
    {Cycling_LightningBolas, 38, 0.5f, 5.f, Sequential, RightSide},
    {Waypoint_LaserBeamOrbiter, 45, 0.5f, 5.f, Sequential, RightSide},
    {Cycling_LightningBolasAndLaserBeam, 41, 0.5f, 5.f, Sequential, RightSide},
    {Waypoint_LightningBolasOrbiter, 42, 0.5f, 5.f, Sequential, RightSide},
    {Waypoint_PhotonSpreadSpinner, 43, 0.5f, 5.f, Simultaneous, RightSide},
    {Waypoint_PhotonLaserTurretChain, 44, 0.5f, 5.f, Simultaneous, RightSide},
    {Waypoint_Spiral_RedBulletChain, 46, 0.5f, 5.f, Simultaneous, RightSide},
    {Waypoint_LaserBeamOrbiterChain, 47, 0.5f, 5.f, Sequential, RightSide},
    {Waypoint_SpreadSpinnerBolas_Chain, 48, 0.5f, 5.f, Sequential, RightSide},
    {Seeker_LightningBolas, 39, 0.5f, 5.f, Simultaneous, RightSide},
    {Cycling_LightningMines, 49, 0.5f, 5.f, Sequential, RightSide},
    {Cycling_LightningMinesAndLaserBeam, 50, 0.5f, 5.f, Sequential, RightSide},
};
// Stands in for a value outside the table, such as Length, so that KindOf can return a reference
// in every case.
constexpr Kind kUnknownKind{EnemyType::Length, 1, 0.25f, 3.f, Simultaneous, RightSide};

constexpr bool AreKindsInOrder() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (Index(kKinds[i].type) != i) return false;
    return true;
}
// KindOf indexes the table without searching, so a new enemy type with no row, or with a row in
// the wrong place, must stop the build here.
static_assert(std::size(kKinds) == MissionSpawnManager::kEnemyTypes && AreKindsInOrder());

const Kind& KindOf(EnemyType type) {
    return Index(type) < std::size(kKinds) ? kKinds[Index(type)] : kUnknownKind;
}

bool IsHenchmenBattle(int mission) {
    return MissionSpawnManager::GetMissionType(mission) == MissionSpawnManager::MissionType::HenchmenBattle;
}

}  // namespace

SpawnTrigger::SpawnTrigger(EnemyType enemyType, int unitsToSpawn, bool endCheckpoint)
    : SpawnTrigger(enemyType, GetUnitSpawnType(enemyType), unitsToSpawn, endCheckpoint) {}

// Lets the caller choose a trigger type other than the table's. Gap, duration and side are still
// looked up by enemy type.
SpawnTrigger::SpawnTrigger(EnemyType enemyType, TriggerType triggerType, int unitsToSpawn, bool endCheckpoint)
    : m_EnemyType(enemyType),
      m_TriggerType(triggerType),
      m_EndCheckpoint(endCheckpoint),
      m_UnitsToSpawn(unitsToSpawn) {}

int SpawnTrigger::GetUnitDifficulty(EnemyType type) {
    return KindOf(type).difficulty;
}

TriggerType SpawnTrigger::GetUnitSpawnType(EnemyType type) {
    return KindOf(type).trigger;
}

float SpawnTrigger::UnitSpawnGap() const {
    return KindOf(m_EnemyType).gap;
}

float SpawnTrigger::UnitExpectedDuration() const {
    return KindOf(m_EnemyType).duration;
}

MissionSpawnManager::SpawnSide SpawnTrigger::Side() const {
    return KindOf(m_EnemyType).side;
}

MissionSpawnManager::MissionType MissionSpawnManager::GetMissionType(int mission) {
    // Tested first because a multiple of 10 is also a multiple of 5: 10 and 20 are boss battles, 5
    // and 15 sequences, 7 a henchmen battle. The lower bounds make mission 0 a henchmen battle
    // too, although 0 divides evenly.
    if (mission >= 10 && mission % 10 == 0) return MissionType::BossBattle;
    return mission >= 5 && mission % 5 == 0 ? MissionType::Sequence : MissionType::HenchmenBattle;
}

float MissionSpawnManager::DifficultyMultiplier() {
    return static_cast<float>(SaveSlots::mCurrentDifficulty);
}

EnemyType MissionSpawnManager::GetEnemyTypeByDifficultyNumber(int unitDifficulty) {
    std::vector<EnemyType> matches;
    for (const Kind& kind : kKinds)
        if (kind.difficulty == unitDifficulty) matches.push_back(kind.type);
    // The upper bound of Range is excluded, so the index stays inside the list. A difficulty that
    // no row has, such as 51, falls back to MinerDrone.
    return matches.empty() ? MinerDrone : matches[Random().Range(0, static_cast<int>(matches.size()))];
}

std::vector<SpawnTrigger> MissionSpawnManager::GetSpawnTriggersForMission(int mission) {
    // With the debug enemy on, every wave is one unit of that type and none is a checkpoint.
    if (Settings::IsDevelopmentEditor() && mSelf && mSelf->m_UseDebugEnemy)
        return std::vector(mTotalSpawnTriggers, SpawnTrigger(mSelf->m_DebugEnemyType, 1, false));

    const int difficulty = TruncateToInt(DifficultyMultiplier());
    const int minUnits = difficulty + 2;
    // At difficulty 1, mission 7 gives 7 * 0.125 * 6 = 5.25, cut to 5, with a minimum of 3.
    // Mission 1 gives 0 and is raised to 4, because the maximum must stay above the minimum for
    // the draw below. The remainder by 10 makes the waves small again after each tenth mission.
    const int maxUnits = std::max(TruncateToInt(mission % 10 * 0.125f * (difficulty + 5)), minUnits + 1);
    // Mission 7 draws from difficulties 4 to 7, and its checkpoint waves have difficulty 9.
    const int easiest = mission / 2 + 1;
    const int hardest = easiest + 3;
    if (Settings::IsDevelopmentEditor()) Log::Debug("minUnitDifficulty: {}, maxUnitDifficulty: {}", easiest, hardest);

    // A checkpoint wave is harder than the waves around it and also larger: it has maxUnits units,
    // while the draw for a normal wave stops one short of that.
    const auto checkpoint = [&] { return SpawnTrigger(GetEnemyTypeByDifficultyNumber(hardest + 2), maxUnits, true); };
    std::vector<SpawnTrigger> triggers;
    for (int step = 0; step < mTotalSpawnTriggers; ++step) {
        const EnemyType kind = GetEnemyTypeByDifficultyNumber(Random().Range(easiest, hardest + 1));
        // With a total of 10, the sixth wave is a checkpoint and one more follows the loop, which
        // makes 11 waves. LevelManager saves at the first of the two and ends the battle at the
        // second.
        if (step == mTotalSpawnTriggers / 2 && IsHenchmenBattle(mission)) {
            triggers.push_back(checkpoint());
        } else {
            triggers.emplace_back(kind, Random().Range(minUnits, maxUnits), false);
        }
    }
    if (IsHenchmenBattle(mission)) triggers.push_back(checkpoint());
    return triggers;
}

// Shuffles the waves without moving one across a checkpoint, so each half of a battle keeps its
// own waves. The list must either end with a checkpoint or have none, because waves after the last
// checkpoint stay in pending and are not copied back.
void MissionSpawnManager::SortSpawnTriggers(std::vector<SpawnTrigger>& triggersToSort) {
    std::vector<SpawnTrigger> pending;
    std::vector<SpawnTrigger> sorted;
    for (const SpawnTrigger& trigger : triggersToSort) {
        if (trigger.m_EndCheckpoint) {
            sorted.insert(sorted.end(), pending.begin(), pending.end());
            sorted.push_back(trigger);
            pending.clear();
        } else {
            // Never at the end, so the first wave of a group becomes its last.
            pending.insert(pending.begin() + Random().Range(0, std::max(static_cast<int>(pending.size()) - 1, 0)),
                           trigger);
        }
    }
    // Without a checkpoint nothing has been moved over yet, and the whole list is one shuffled
    // group.
    if (sorted.empty()) sorted = std::move(pending);

    if (sorted.size() != triggersToSort.size() && Settings::IsDebugBuild())
        Log::Error("triggersToSort: {} finalTriggers: {}", triggersToSort.size(), sorted.size());
    triggersToSort = std::move(sorted);
}

// Adds time only where a wave follows a Sequential one. A MinerDrone wave in that place adds 1 + 5
// + 1 = 7 seconds; after a Simultaneous wave it adds nothing. The first wave has none before it
// and is not counted.
float MissionSpawnManager::GetMinimumMissionDuration(int mission, const std::vector<SpawnTrigger>& triggers) {
    if (!IsHenchmenBattle(mission)) return 0.f;
    float seconds = 0.f;
    for (std::size_t i = 1; i < triggers.size(); ++i)
        if (triggers[i - 1].m_TriggerType == Sequential)
            seconds += triggers[i].UnitSpawnGap() + triggers[i].UnitExpectedDuration() + 1.f;
    return static_cast<float>(RoundToInt(seconds));
}

// Crate droppers do not count, and a ShipGroup wave counts double: 4 miners and a ship group of 3
// make 4 + 6 = 10. Missions without waves give 0, and TotalMissionProgress likewise takes an
// m_TotalEnemies of 0 to mean that it should look at the final sequence.
int MissionSpawnManager::GetTotalEnemies(int mission, const std::vector<SpawnTrigger>& triggers) {
    if (!IsHenchmenBattle(mission)) return 0;
    int total = 0;
    for (const SpawnTrigger& trigger : triggers)
        if (trigger.m_EnemyType != WaypointCrateDropper)
            total += trigger.m_UnitsToSpawn * (trigger.m_TriggerType == ShipGroup ? 2 : 1);
    return total;
}

Object* MissionSpawnManager::LoadEnemyManagerPrefab(EnemyType type) {
    // The path is built from the enumerator's name, so a new enemy type needs a template of the
    // same name as well as a row in kKinds.
    return LoadTemplate(fmt::format("EnemyManagers/PF_{}", EnumName(type)));
}

Object* MissionSpawnManager::LoadEnemyShipGroupManagerPrefab(ShipGroupType type) {
    return LoadTemplate(fmt::format("ShipGroupManagers/PF_{}", EnumName(type)));
}
