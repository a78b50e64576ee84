/*
 * Takes a mission from its first wave to its victory as a state machine over
 * m_MissionChallengeState, stepped by UpdateMissionChallenge. A henchmen battle stays in
 * NotStarted through its waves and goes straight to Completed; the others pass through Queued and
 * Started, where the final sequence or the bosses are switched on. From Completed,
 * CheckMissionSequence calls HandleMissionComplete once the field has cleared. The waits run on
 * scene time, so a pause holds them. MissionSpawnManager::mSelf must be set before
 * InitMissionChallenge.
 */
#include <algorithm>
#include <span>

#include "core/Ranges.h"
#include "core/records/CheckPoint.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PickupManager.h"
#include "mission/ProjectileManager.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/paths/PatternPathManager.h"
#include "mission/scenery/EnvironmentList.h"
#include "player/PlayerShip.h"

using namespace engine;
using MissionType = MissionSpawnManager::MissionType;

namespace {

// Seconds of scene time.
constexpr float kChallengeLeadIn = 3.f;
constexpr float kBossArrival = 0.1f;
constexpr float kClosingWait = 2.f;
constexpr float kBossVictoryWait = 0.5f;

const MinMaxF kBonusShardDelayRange(5.f, 20.f);
const MinMax kBonusShardValueRange(3, 10);
constexpr float kBonusShardRadius = 2.f;

/// Empty in all but sequence missions.
std::span<const Handle<PatternPathManager>> FinalSequence() {
    if (!EnvironmentList::mSelf) return {};
    return EnvironmentList::mSelf->m_FinalSequenceManagers;
}

void DisableChallengeSpawners() {
    for (PatternPathManager* manager : FinalSequence()) manager->SetEnabled(false);
    if (BossManager* bosses = MissionSpawnManager::mSelf->m_BossManager) bosses->SetEnabled(false);
}

bool ArePickupsInPlay() {
    return LevelManager::CountActiveSpritesForLayer("Pickup") > 0;
}

void DropBonusShards() {
    if (!PickupManager::mSelf) return;
    int shards = kBonusShardValueRange.RandomInt();
    shards += PickupManager::GetAdditionalQtyForFortune(5);
    const Vec3 source = PickupManager::mSelf->m_ExperienceShardPickups->Owner().Position();
    PickupManager::ForceSpawnPickup(Pickup::PickupType::ExperienceShard, source, shards, kBonusShardRadius, false);
}

}  // namespace

void LevelManager::ListenToFinalSequence() {
    for (PatternPathManager* manager : FinalSequence())
        manager->OnPatternComplete.Add(this, &LevelManager::m_FinalSequenceManager_OnPatternComplete);
}

void LevelManager::InitMissionChallenge() {
    m_MissionChallengeState = MissionChallengeState::NotStarted;
    DisableChallengeSpawners();
}

void LevelManager::UpdateMissionChallenge() {
    const MissionType mission = MissionSpawnManager::mCurrentMissionType;
    if (m_MissionChallengeState == MissionChallengeState::Started) {
        if (mission == MissionType::Sequence) UpdateShardAutoSpawn();
    } else if (m_MissionChallengeState != MissionChallengeState::NotStarted) {
        CheckMissionSequence();
    } else if (mission == MissionType::HenchmenBattle) {
        UpdateHenchmenBattle();
    } else {
        // These missions do not pass through UpdateHenchmenBattle, which saves the checkpoints, so
        // IsMissionComplete has to compare with 0.
        m_CheckPointCount = 0;
        QueueMissionChallenge();
    }
}

void LevelManager::UpdateHenchmenBattle() {
    MissionSpawnManager& spawner = *MissionSpawnManager::mSelf;
    if (!spawner.m_CheckpointTriggered) return spawner.UpdateSpawn();
    // A dead player or a single live enemy holds up both the checkpoint and the end.
    if (!PlayerShip::mSelf || !PlayerShip::mSelf->m_IsAlive || CountActiveSpritesForLayer("Enemy") > 0) return;

    // With a count of 1, the first trigger finds 0 checkpoints and saves one; the second finds 1
    // and starts the closing wait.
    if (std::ssize(m_CheckPoints) < m_CheckPointCount) {
        if (ArePickupsInPlay()) return;
        // If m_CheckpointTriggered were still set in the next frame, the count would be reached
        // and the closing wait would start with half the waves missing.
        spawner.ResetFlags();
        SaveCheckpoint();
    } else if (m_EndMissionStarted == 0.f) {
        m_EndMissionStarted = SceneTime();
    } else if (Time::Passed(SceneTime(), m_EndMissionStarted + kClosingWait)) {
        EndMissionChallenge();
    }
}

void LevelManager::QueueMissionChallenge() {
    m_MissionChallengeState = MissionChallengeState::Queued;
    AddInvoke("StartMissionChallenge", this, kChallengeLeadIn);
}

void LevelManager::StartMissionChallenge() {
    m_MissionChallengeState = MissionChallengeState::Started;
    m_PatternsCompleted = 0;
    for (PatternPathManager* manager : FinalSequence()) {
        manager->SetEnabled(true);
        manager->ResetAll();
    }
    if (BossManager* bosses = MissionSpawnManager::mSelf->m_BossManager) {
        bosses->SetEnabled(true);
        bosses->ResetAll();
        bosses->ManualSpawn();
        // For bosses, Completed means that they have arrived, not that they are beaten:
        // CheckMissionSequence then waits for m_AllBossesKilled.
        AddInvoke("EndMissionChallenge", this, kBossArrival);
    }
}

void LevelManager::m_FinalSequenceManager_OnPatternComplete() {
    // With three managers, the first two calls return here and the third ends the challenge.
    // StartMissionChallenge sets the count back to 0.
    if (++m_PatternsCompleted != std::ssize(FinalSequence())) return;
    EndMissionChallenge();
    m_HaltAllSpawning = true;
}

void LevelManager::EndMissionChallenge() {
    DisableChallengeSpawners();
    m_EndMissionStarted = 0.f;
    m_MissionChallengeState = MissionChallengeState::Completed;
}

void LevelManager::CheckMissionSequence() {
    if (m_MissionChallengeState != MissionChallengeState::Completed || ArePickupsInPlay()) return;
    if (MissionSpawnManager::mCurrentMissionType == MissionType::BossBattle) {
        // This runs again while the half second passes, and without the InvokeExists test each
        // pass would queue another call.
        if (m_AllBossesKilled && !InvokeExists("HandleMissionComplete", this))
            AddInvoke("HandleMissionComplete", this, kBossVictoryWait);
    } else if (AreAllSequenceProjectilesAvailable()) {
        HandleMissionComplete();
    }
}

void LevelManager::UpdateShardAutoSpawn() {
    if (!Time::Reached(SceneTime(), m_NextShardSpawn)) return;
    // At 0 no delay has been drawn yet, so the first pass only sets a time and the sequence does
    // not open with free shards.
    if (m_NextShardSpawn > 0.f) DropBonusShards();
    m_NextShardSpawn = SceneTime() + kBonusShardDelayRange.RandomF();
}

bool LevelManager::IsMissionComplete() const {
    return MissionSpawnManager::mSelf->m_CheckpointTriggered && std::ssize(m_CheckPoints) == m_CheckPointCount;
}

// True for an empty sequence, which lets a henchmen battle finish as soon as its pickups are gone.
bool LevelManager::AreAllSequenceProjectilesAvailable() const {
    return std::ranges::all_of(FinalSequence(),
                               [](const PatternPathManager* manager) { return manager->AreAllProjectilesAvailable(); });
}

float LevelManager::TotalMissionProgress() const {
    // A mission has waves or a final sequence, and a boss battle has neither.
    if (const int enemies = MissionSpawnManager::mSelf->m_TotalEnemies; enemies > 0)
        return static_cast<float>(mSceneInfo->m_EnemiesSpawned) / static_cast<float>(enemies);

    float sum = 0.f;
    for (const PatternPathManager* manager : FinalSequence()) sum += manager->PercentageCompleted();
    // The mean over the managers: 0.2 and 0.6 give 0.4. The test for empty keeps a boss battle
    // from dividing 0 by 0.
    return FinalSequence().empty() ? 0.f : sum / static_cast<float>(FinalSequence().size());
}
