/*
 * Builds a mission's waves or bosses once at load, then hands the waves out one at a time as the
 * scene clock runs. OnCreate branches on the mission type, and OnStart resets the wave index and
 * clock. Each UpdateSpawn call asks whether the last wave still holds play back, then whether the
 * next is due, and only then takes it from m_SpawnTriggers. Index, clock and enemy counts live in
 * LevelManager's SceneInfo, which must exist before UpdateSpawn runs. Boss deaths are handled
 * through sprite events instead.
 */
#include "mission/MissionSpawnManager.h"

#include <algorithm>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "engine/math/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PickupManager.h"
#include "mission/SpriteBase.h"
#include "mission/Templates.h"
#include "mission/enemies/EnemyManager.h"
#include "mission/enemies/EnemyShipGroupManager.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/enemies/bosses/EnemyBossShip.h"

using namespace engine;

ENGINE_COMPONENT(MissionSpawnManager);

namespace {

// Initialize sets the last spawn this far ahead of the clock, so with all ships available the
// first wave is due at most 3 + 1 = 4 seconds in.
constexpr float kFirstWaveDelay = 3.f;
/// The least seconds between waves, when the screen has been cleared early.
constexpr float kShortestWait = 1.f;
constexpr int kBonusEnemyDifficulty = 5;

/// Counts the wait for the next wave from now.
void Hold() {
    LevelManager::mSceneInfo->m_EnemyLastSpawn = LevelManager::SceneTime();
}

void DropBossReward(const SpriteBase& boss) {
    const int mission = MissionSpawnManager::mCurrentMission;
    // For mission 20 the range runs from 20 to 30, before the fortune bonus is added.
    int shards = Random().Range(mission, TruncateToInt(1.5f * mission));
    shards += PickupManager::GetAdditionalQtyForFortune(5);
    PickupManager::ForceSpawnPickup(Pickup::PickupType::ExperienceShard, boss.Position(), shards,
                                    boss.m_SphereColliderRadus, false);

    const auto& collected = LevelManager::mPlayerInfo->m_MaxCapCollected;
    // A mission whose flag is set drops no more upgrade shards, except in the development editor.
    // A number past the end of the list has no flag, so the shards still drop.
    if (mission < std::ssize(collected) && collected[mission] && !Settings::IsDevelopmentEditor()) return;
    const int count = TruncateToInt(MissionSpawnManager::DifficultyMultiplier()) + 1;
    PickupManager::ForceSpawnPickupWithValue(Pickup::PickupType::MaxUpgradeShard, boss.Position(), count,
                                             boss.m_SphereColliderRadus, 1);
}

}  // namespace

void MissionSpawnManager::Describe(Description<MissionSpawnManager>& type) {
    type.Field("m_UseDebugMission", &MissionSpawnManager::m_UseDebugMission);
    type.Field("m_DebugMission", &MissionSpawnManager::m_DebugMission);
    type.Field("m_UseDebugEnemy", &MissionSpawnManager::m_UseDebugEnemy);
    type.Field("m_DebugEnemyType", &MissionSpawnManager::m_DebugEnemyType);
}

bool MissionSpawnManager::IsDebugMission() const {
    return m_UseDebugMission && Settings::IsDevelopmentEditor();
}

void MissionSpawnManager::OnCreate() {
    mSelf = this;
    mMissionCompletedLastGame = false;
    mLastEnemyAlternateFlag.fill(false);
    // Must come before the lines below, which derive section, index and type from mCurrentMission.
    // Mission 23 gives section 2 and index 3.
    if (IsDebugMission()) mCurrentMission = m_DebugMission;
    mCurrentMissionSection = mCurrentMission / 10;
    mCurrentMissionSectionIndex = mCurrentMission % 10;
    mCurrentMissionType = GetMissionType(mCurrentMission);

    if (mCurrentMissionType == MissionType::BossBattle) CreateBosses();
    if (mCurrentMissionType == MissionType::HenchmenBattle) GenerateWaves();
}

void MissionSpawnManager::GenerateWaves() {
    m_SpawnTriggers = GetSpawnTriggersForMission(mCurrentMission);
    SortSpawnTriggers(m_SpawnTriggers);
    m_TimeRequirement = GetMinimumMissionDuration(mCurrentMission, m_SpawnTriggers);
    m_TotalEnemies = GetTotalEnemies(mCurrentMission, m_SpawnTriggers);
    CreateEnemies();
    CreateEnemyShipGroups();

    if (!Settings::IsDevelopmentEditor()) return;
    int totalPoints = 0;
    for (const SpawnTrigger& trigger : m_SpawnTriggers)
        if (const EnemyManager* manager = ManagerFor(trigger.m_EnemyType))
            totalPoints += manager->CalculatedPointsPerEnemy() * trigger.m_UnitsToSpawn;
    Log::Debug("m_TimeRequirement={} totalPoints={}", m_TimeRequirement, totalPoints);
}

EnemyManager* MissionSpawnManager::ManagerFor(EnemyType type) const {
    return Index(type) < kEnemyTypes ? m_EnemyManagers[Index(type)].Get() : nullptr;
}

void MissionSpawnManager::CreateEnemies() {
    // Made even when no wave uses it, since SpawnBonusEnemyWhenDue draws the bonus enemy from this
    // manager.
    CreateEnemyManager(EnemyType::WaypointCrateDropper);
    for (const SpawnTrigger& trigger : m_SpawnTriggers)
        if (trigger.m_TriggerType != TriggerType::ShipGroup && trigger.m_TriggerType != TriggerType::Pause)
            CreateEnemyManager(trigger.m_EnemyType);
}

void MissionSpawnManager::CreateEnemyManager(EnemyType type) {
    if (Index(type) >= kEnemyTypes || ManagerFor(type)) return;
    EnemyManager* manager = InstantiateTemplate<EnemyManager>(LoadEnemyManagerPrefab(type), EnumName(type));
    if (manager) manager->SetType(type);
    m_EnemyManagers[Index(type)] = manager;
}

void MissionSpawnManager::CreateEnemyShipGroups() {
    for (const SpawnTrigger& trigger : m_SpawnTriggers) {
        const ShipGroupType type = trigger.m_ShipGroupType;
        // m_ShipGroupType defaults to Length, one past the last slot, so the range test has to
        // come before the array is indexed.
        if (trigger.m_TriggerType != TriggerType::ShipGroup || Index(type) >= kShipGroupTypes) continue;
        Handle<EnemyShipGroupManager>& slot = m_EnemyShipGroupManagers[Index(type)];
        if (!slot)
            slot = InstantiateTemplate<EnemyShipGroupManager>(LoadEnemyShipGroupManagerPrefab(type), EnumName(type));
    }
}

void MissionSpawnManager::CreateBosses() {
    m_BossManager = BossManager::GetBossManagerForMission(mCurrentMission);
    if (!m_BossManager) return;
    for (const EnemyBossShip* boss : m_BossManager->m_EnemyBossShips) {
        // Detonation tells when the last boss starts to die; the kill pays the reward and can halt
        // the spawning.
        boss->m_SpriteBase->OnSpriteKill.Add(this, &MissionSpawnManager::m_Boss_OnSpriteKill);
        boss->m_SpriteBase->OnSpriteDetonate.Add(this, &MissionSpawnManager::m_Boss_OnSpriteDetonate);
    }
}

void MissionSpawnManager::OnStart() {
    Initialize();
}

void MissionSpawnManager::Initialize() {
    ResetFlags();
    if (SharedCode::SceneInfo* run = LevelManager::mSceneInfo.get()) {
        run->m_EnemySpawnIndex = 0;
        run->m_EnemyLastSpawn = run->m_Time + kFirstWaveDelay;
    }
    if (mCurrentMissionType == MissionType::HenchmenBattle) SortSpawnTriggers(m_SpawnTriggers);
}

// Clearing the last wave lets the first one through IsHeldByCurrentTrigger. No other method here
// clears a checkpoint once it is reached, so spawning stays held until this runs.
void MissionSpawnManager::ResetFlags() {
    m_CurrentSpawnTrigger.reset();
    m_CheckpointTriggered = false;
}

bool MissionSpawnManager::AreAllShipsAvailable() const {
    // An empty slot counts as available, so kinds that the mission does not use never block it.
    return std::ranges::all_of(m_EnemyManagers,
                               [](const EnemyManager* manager) { return !manager || manager->AreAllShipsAvailable(); });
}

void MissionSpawnManager::UpdateSpawn() {
    // Comes before the hold test, so a bonus enemy can appear while the waves are waiting.
    SpawnBonusEnemyWhenDue();
    if (IsHeldByCurrentTrigger() || !IsNextTriggerDue()) return;

    const std::optional<SpawnTrigger> trigger = GetEnemySpawnTrigger();
    if (!trigger) return;
    ++LevelManager::mSceneInfo->m_EnemySpawnIndex;
    PlayTrigger(*trigger);
    m_CurrentSpawnTrigger = trigger;
}

void MissionSpawnManager::SpawnBonusEnemyWhenDue() {
    SharedCode::PlayerInfo& player = *LevelManager::mPlayerInfo;
    if (!Time::Reached(player.m_TotalGamePlaytime, player.NextBonusEnemy())) return;
    if (EnemyManager* dropper = ManagerFor(EnemyType::WaypointCrateDropper))
        dropper->ManualSpawnAroundScreen(1, 0.f, kBonusEnemyDifficulty);
    player.m_SpawnNextBonusEnemy = 0;
}

bool MissionSpawnManager::IsHeldByCurrentTrigger() {
    if (!m_CurrentSpawnTrigger) return false;
    const TriggerType type = m_CurrentSpawnTrigger->m_TriggerType;
    const bool waitsForShips = type == TriggerType::Sequential || type == TriggerType::ShipGroup;
    // Restarting the clock on every held call makes the next wait count from the end of the hold.
    // If the last ship leaves at 50 seconds, the next wave is due by about 51, through
    // kShortestWait.
    if (m_CheckpointTriggered || (waitsForShips && !AreAllShipsAvailable())) {
        Hold();
        return true;
    }
    // A Sequential checkpoint begins only once its ships are gone, a Simultaneous one on the first
    // call after its wave was played. From then on the test above holds every call.
    m_CheckpointTriggered = m_CurrentSpawnTrigger->m_EndCheckpoint;
    return m_CheckpointTriggered;
}

// Due when the last wave's expected duration has passed, or sooner if the screen is clear. With a
// wave played at 30 seconds and a wait of 12, that is 42 at the latest and 31 at the earliest.
bool MissionSpawnManager::IsNextTriggerDue() const {
    const SharedCode::SceneInfo& run = *LevelManager::mSceneInfo;
    if (Time::Reached(run.m_Time, run.m_EnemyLastSpawn + run.m_EnemySpawnWait)) return true;
    return Time::Reached(run.m_Time, run.m_EnemyLastSpawn + kShortestWait) && AreAllShipsAvailable();
}

std::optional<MissionSpawnManager::SpawnTrigger> MissionSpawnManager::GetEnemySpawnTrigger() {
    SharedCode::SceneInfo& run = *LevelManager::mSceneInfo;
    // Running past the last wave rewinds to the first and plays nothing in this call. The wait is
    // left as it was, so a later call can start the list over.
    if (run.m_EnemySpawnIndex < 0 || run.m_EnemySpawnIndex >= std::ssize(m_SpawnTriggers)) {
        run.m_EnemySpawnIndex = 0;
        return std::nullopt;
    }
    const SpawnTrigger& trigger = m_SpawnTriggers[run.m_EnemySpawnIndex];
    run.m_EnemySpawnWait = trigger.UnitExpectedDuration();
    return trigger;
}

void MissionSpawnManager::PlayTrigger(const SpawnTrigger& trigger) {
    if (trigger.m_TriggerType == TriggerType::ShipGroup) {
        const std::size_t group = Index(trigger.m_ShipGroupType);
        if (group < kShipGroupTypes && m_EnemyShipGroupManagers[group]) m_EnemyShipGroupManagers[group]->ManualSpawn();
    } else if (trigger.m_TriggerType != TriggerType::Pause) {
        // Leaves without Hold, so the clock keeps running from the wave before.
        if (trigger.m_EnemyType == EnemyType::WaypointCrateDropper) return;
        SpawnWave(trigger);
    }
    // A Pause gets here too without spawning anything: restarting the clock is what turns its
    // expected duration into a gap.
    Hold();
}

void MissionSpawnManager::SpawnWave(const SpawnTrigger& trigger) {
    const int units = trigger.m_UnitsToSpawn;
    int spawned = 0;
    if (EnemyManager* manager = ManagerFor(trigger.m_EnemyType)) {
        spawned = trigger.Side() == SpawnSide::RandomSide
                      ? manager->ManualSpawnAroundScreen(units, trigger.UnitSpawnGap(), trigger.UnitDifficulty())
                      : manager->ManualSpawn(units, trigger.UnitSpawnGap(), trigger.UnitDifficulty());
    }
    SharedCode::SceneInfo& run = *LevelManager::mSceneInfo;
    // Takes the shortfall off the enemies still expected: with 8 asked for and 5 placed, 3 come
    // off. Without a manager the whole wave does.
    if (spawned < units) run.m_EnemiesToBeSpawned -= units - spawned;
    run.m_EnemiesSpawned += units;
}

void MissionSpawnManager::m_Boss_OnSpriteDetonate() {
    if (!LevelManager::mSelf) return;
    // A boss in play that is not yet detonating keeps this false, so with two bosses in play the
    // first detonation does not set it.
    LevelManager::mSelf->m_AllBossesDying = std::ranges::none_of(SpriteBase::mAllSprites, [](const SpriteBase* sprite) {
        return sprite->m_Class == CollisionClass::EnemyBoss && !sprite->m_Available && !sprite->m_Detonating;
    });
}

void MissionSpawnManager::m_Boss_OnSpriteKill(SpriteBase& sender) {
    LevelManager* level = LevelManager::mSelf;
    // A boss killed while the challenge is not Completed pays nothing and does not halt the
    // spawning.
    if (!level || level->m_MissionChallengeState != LevelManager::MissionChallengeState::Completed) return;
    DropBossReward(sender);
    level->m_AllBossesKilled = LevelManager::CountActiveSpritesForLayer("EnemyBoss") <= 0;
    level->m_HaltAllSpawning = level->m_AllBossesKilled;
}
