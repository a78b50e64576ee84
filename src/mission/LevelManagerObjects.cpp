/*
 * Sets up the player's ship and its display, takes and restores checkpoints, and ends a mission by
 * defeat, victory or exit. A restore has two steps: LoadCheckpoint puts the records and the
 * scenery back while the state is Initializing, and ResumeFromCheckpoint later sets Playing and
 * spawns the ship. Both read the newest entry of m_CheckPoints. Defeat and victory each set the
 * state to Over and do nothing if it is Over already, so whichever comes first shuts out the
 * other.
 */
#include <algorithm>

#include "core/MusicController.h"
#include "core/SavingMessage.h"
#include "core/ScreenFade.h"
#include "core/records/CheckPoint.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Parsers.h"
#include "effects/ParticleSpawnManager.h"
#include "effects/backdrop/ScrollingBackground.h"
#include "effects/backdrop/StarfieldController.h"
#include "engine/platform/Settings.h"
#include "frontend/panels/GameOverBG.h"
#include "frontend/panels/MissionSummary.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "mission/Templates.h"
#include "mission/scenery/Planet.h"
#include "online/addins/AddIns.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "player/LiveSkills.h"
#include "player/PlayerShip.h"
#include "player/WeaponButton.h"
#include "player/guns/WeaponMount.h"
#include "player/hud/PlayerHUD3D.h"
#include "player/hud/PlayerHealthMeter3D.h"
#include "player/special/SpecialWeaponButton.h"
#include "ui/text/ScrollingText.h"
#include "ui/text/ScrollingTextManager.h"

using namespace engine;
using Stats = SharedCode::LeaderBoardStats;

namespace {

constexpr int kMultiplierCap = 10;
constexpr float kGameOverDelay = 0.5f;

Object* LoadPlayerShipPrefab(PlayerShip::ShipType shipType) {
    // The enumerator's name is part of the template path, so renaming a ship type means renaming
    // its template too.
    const std::string path = fmt::format("PlayerShips/PF_PlayerShip_{}", EnumName(shipType));
    if (Settings::IsDevelopmentEditor()) Log::Debug("loading ship: {}", path);
    return LoadTemplate(path);
}

}  // namespace

void LevelManager::ReadShipTemplate() {
    if (!mPlayerInfo) return;
    // The result is dropped, as the call is made only to have the template read early.
    LoadPlayerShipPrefab(mPlayerInfo->m_ShipType);
    PlayerShip::ReadSpecialWeaponTemplates();
}

void LevelManager::CreateLevelObjects() {
    // The ship comes first because CacheAttributeValues writes into PlayerShip::mSelf and returns
    // without one. Its sprite spawns last, when weapons and skill values are in place.
    PlayerShip* ship = InstantiateCurrentShip();
    if (ParticleSpawnManager::mSelf) ParticleSpawnManager::mSelf->CreateAllInstances();
    ApplyPlayerAndSceneInfo();
    if (ship) ship->m_SpriteBase->Spawn();
}

PlayerShip* LevelManager::InstantiateCurrentShip() {
    const PlayerShip::ShipType type = mPlayerInfo->m_ShipType;
    return InstantiateTemplate<PlayerShip>(LoadPlayerShipPrefab(type), EnumName(type));
}

// Brings the display and the ship in line with the records. It is needed whenever the records
// change as a whole, so both a new level and LoadCheckpoint call it, after the records are filled.
void LevelManager::ApplyPlayerAndSceneInfo() {
    if (Settings::IsDevelopmentEditor()) mPlayerInfo->LoadDefaultWeapons();
    PlayerHUD3D::SetLivesText();
    PlayerHUD3D::SetKillsText();
    PlayerHUD3D::SetScoreText();
    PlayerHUD3D::UpdateShardsCaption();
    PlayerHUD3D::UpdateScoreMultiplierCaption();
    SpecialWeaponButton::UpdateWeapons();
    UpdateWeaponMods();
    PauseButton::UpdateSkillPointsText();
}

void LevelManager::UpdateWeaponMods() {
    if (!mPlayerInfo) return;
    for (WeaponMount* mount : WeaponMount::mWeaponMounts) {
        if (!mount) continue;
        mount->ApplyModsToProjectiles();
        mount->SetEnabled(mount->m_HasWarheads);
    }
    // The record's cap and the clamp below share one constant: a saved multiplier of 25 becomes
    // 10, and one of 0 becomes 1.
    mPlayerInfo->m_MultiplierCap = kMultiplierCap;
    // A damaged save can hold any multiplier, and the first kill would be scored with it.
    mPlayerInfo->m_ScoreMultiplier = Clamp(mPlayerInfo->m_ScoreMultiplier, 1.f, float{kMultiplierCap});
    PlayerHUD3D::UpdateShardsCaption();
    PauseButton::UpdateSkillPointsText();
    SpecialWeaponButton::UpdateWeapons();
    CacheAttributeValues();
}

// Each value is worked out afresh as skill units times the amount per unit, so 3 units at 0.5 give
// 1.5 however often this runs. Nothing is added to the old value.
void LevelManager::CacheAttributeValues() {
    PlayerShip* ship = PlayerShip::mSelf;
    if (!ship) return;
    using enum SkillType;
    ship->ResetRotation();
    ship->m_RegenerationRate = SkillUnits(Perks_Health_Regeneration_Speed) * WeaponButton::mHealthRegenPerDelay;
    ship->m_GravitationalPull = SkillUnits(Perks_Gravity) * WeaponButton::mGravitationalPull;
    ship->m_ShieldBoost = SkillUnits(Consumables_ShieldDuration) * WeaponButton::mShieldBoostPerItem;
    ship->m_TurretBoost = SkillUnits(Consumables_TurretDuration) * WeaponButton::mTurretBoostPerItem;
    ship->m_FortuneBoost = SkillUnits(Perks_Fortune) * WeaponButton::mFortuneBoostPerItem;
}

void LevelManager::LoadPlayerInfo() {
    if (SharedCode::ParseInt(SaveSlots::mCurrentSaveGameID) > 0) {
        // The old record is destroyed here, so no pointer or reference to it may be kept across
        // this call. In a tutorial the new one stays at its defaults.
        mPlayerInfo = std::make_unique<SharedCode::PlayerInfo>();
        if (!mSelf || !mSelf->m_IsTutorialLevel) mPlayerInfo->Load();
    } else if (mPlayerInfo && Settings::IsDevelopmentEditor()) {
        mPlayerInfo->ApplyDefaultPlanetControllerOffset();
    }
}

// Positions are matched by index on the way back, so m_Planets and m_Backgrounds must keep their
// size and order between the save and the restore.
SharedCode::CheckPoint LevelManager::CreateCheckpoint() {
    SharedCode::AddIns::CheckpointReached();
    return SharedCode::CheckPoint(*mPlayerInfo, *mSceneInfo, m_Planets, m_Backgrounds, PlayerShip::mSelf,
                                  Stats::Values());
}

void LevelManager::SaveCheckpoint() {
    m_CheckPoints.push_back(CreateCheckpoint());
    // If no scrolling text is free, the checkpoint is still saved, just without its caption.
    if (ScrollingText* caption = ScrollingTextManager::GetAvailableScrollingText())
        caption->ShowScrolling("CHECKPOINT REACHED", Vec3(), Vec2(), 1.5f, ScrollingTextManager::MaterialColor::Red);
}

void LevelManager::LoadCheckpoint() {
    if (m_CheckPoints.empty()) return;
    // A reference into the vector: nothing below may add a checkpoint, since growth could move the
    // entries.
    const SharedCode::CheckPoint& checkpoint = m_CheckPoints.back();
    // First, so that the enemies and pickups that are swept away below do not count as missed.
    m_GameState = GameState::Initializing;
    MissionSpawnManager::mSelf->ResetFlags();
    InitMissionChallenge();
    // A start time left over from before would make UpdateHenchmenBattle skip the step that begins
    // a new closing wait.
    m_EndMissionStarted = 0.f;

    // This has to come before the copy, which overwrites the live record with the older one.
    mPlayerInfo->SaveCumulativeStats();
    checkpoint.m_PlayerInfo.CopyTo(*mPlayerInfo);
    checkpoint.m_SceneInfo.CopyTo(*mSceneInfo);
    SharedCode::AddIns::ResetToCheckpoint();
    Stats::LoadFromCheckpoint(checkpoint);

    ApplyPlayerAndSceneInfo();
    ResetAllsprites();
    ResetBackgroundObjectsFromCheckpoint(checkpoint);
}

void LevelManager::ResetBackgroundObjectsFromCheckpoint(const SharedCode::CheckPoint& checkPointToLoad) {
    for (std::size_t i = 0; i < m_Backgrounds.size(); ++i) {
        const std::vector<Vec3>& positions = checkPointToLoad.m_BackgroundPositions[i];
        // The saved positions set the length of the loop, so a background needs at least as many
        // panels as it had at the checkpoint.
        for (std::size_t j = 0; j < positions.size(); ++j) m_Backgrounds[i]->m_Panels[j]->SetPosition(positions[j]);
    }
    for (std::size_t i = 0; i < m_Planets.size(); ++i) {
        m_Planets[i]->Owner().SetPosition(checkPointToLoad.m_PlanetPositions[i]);
        m_Planets[i]->Owner().SetLocalRotation(checkPointToLoad.m_PlanetRotations[i]);
        m_Planets[i]->ToggleVisibilty(true);
    }
    if (StarfieldController::mSelf)
        StarfieldController::mSelf->Owner().SetRotation(checkPointToLoad.m_StarfieldRotation);
}

void LevelManager::ResumeFromCheckpoint() {
    if (m_CheckPoints.empty()) return;
    m_GameState = GameState::Playing;
    PlayerShip* ship = PlayerShip::mSelf;
    if (!ship) return;

    const SharedCode::CheckPoint& checkpoint = m_CheckPoints.back();
    ship->m_FirstSpawn = true;
    ship->m_SpriteBase->Spawn();
    // Set after Spawn, so that the checkpoint's health is what stands, and before the meter is
    // redrawn from it.
    ship->m_SpriteBase->m_Health = checkpoint.m_PlayerHealth;
    if (PlayerHealthMeter3D::mSelf) PlayerHealthMeter3D::mSelf->UpdateBlocks();

    if (checkpoint.m_ShieldTimeRemaining <= 0.f) return;
    // Only the new shield tells its time-out: the last one may have been of the other kind.
    ship->EnableShield(SceneTime(), checkpoint.m_ActiveShieldType);
    // Moves the start back by the time already used. With a time-out of 20 and 5 seconds left, a
    // start at 100 becomes 85, and the shield ends at 105.
    ship->m_ShieldStartTime -= ship->m_ShieldTimeout - checkpoint.m_ShieldTimeRemaining;
}

void LevelManager::HandleGameOver() {
    if (m_GameState == GameState::Over) return;
    // The state changes at once, so IsPlaying is false during the half second before the panel
    // shows.
    m_GameState = GameState::Over;
    Invoke("ShowGameOver", kGameOverDelay);
}

void LevelManager::ShowGameOver() {
    if (GameOverBG::mSelf) GameOverBG::mSelf->Show();
}

void LevelManager::HandleMissionComplete() {
    if (m_GameState == GameState::Over) return;
    MusicController::Play(MusicController::Clip::MissionComplete, false);
    m_GameState = GameState::Over;

    // Replaying an earlier mission does not lower the record: with 12 reached, finishing 7 leaves
    // 12. The total below counts repeats as well.
    mPlayerInfo->m_HighestMissionCompleted =
        std::max(mPlayerInfo->m_HighestMissionCompleted, MissionSpawnManager::mCurrentMission);
    ++mPlayerInfo->m_TotalMissionsCompleted;
    Stats::IncrementValue(Stats::StatType::missionCompletions, 1.f);
    if (MissionSummary::mSelf) MissionSummary::mSelf->Show();
}

// Static, and it tests each pointer before using it, so it works without a level manager, a player
// record or a pause button.
void LevelManager::ExitMission() {
    // The results must be in the save before anything below is discarded.
    if (SavingMessage::mSelf) SavingMessage::mSelf->SavePending();
    if (!MissionSpawnManager::mMissionCompletedLastGame) Stats::ResetMissionAborted();
    if (mPlayerInfo) mPlayerInfo->SaveCumulativeStats();
    SharedCode::AddIns::ResetToMission();
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", 1.f, 10.f);
    MusicController::StartFadeIn(MusicController::Clip::IntroSong, 0.1f);
    if (PauseButton::mSelf) PauseButton::mSelf->Toggle(false, true);
}
