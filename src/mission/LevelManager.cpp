/*
 * Runs a mission: sets it up, keeps its clocks, holds its delayed calls and counts its sprites.
 * OnStart gathers the scene's managers once, and StartLevel resets them and takes the requirements
 * from the spawner. After that OnFrame advances the clocks and runs the calls that are due. Pause,
 * game state and tutorial messages decide which clocks run and whether spawning is held back.
 */
#include "mission/LevelManager.h"

#include <algorithm>

#include "core/MusicController.h"
#include "core/ScreenFade.h"
#include "core/records/CheckPoint.h"
#include "core/saves/SaveSlots.h"
#include "effects/backdrop/BackgroundSpriteManager.h"
#include "effects/backdrop/ScrollingBackground.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeTileHUD.h"
#include "frontend/panels/MissionControlBG.h"
#include "frontend/panels/MissionSummary.h"
#include "frontend/panels/TutorialMessages.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "mission/asteroids/AsteroidSpawnManager.h"
#include "mission/enemies/EnemyManager.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/paths/PatternSpawnManager.h"
#include "mission/scenery/Planet.h"
#include "online/addins/AddIns.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/leaderboard/TickerTape.h"
#include "online/service/WebInterface.h"
#include "player/PlayerShip.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;
using MissionType = MissionSpawnManager::MissionType;
using Stats = SharedCode::LeaderBoardStats;

ENGINE_COMPONENT(LevelManager);

namespace {

// What the stars ask for, besides the time.
constexpr int kRequiredKillPercent = 100;
constexpr int kRequiredShardPercent = 100;
constexpr int kRequiredScore = 20000;

template <class Manager>
void ResetEach(const std::vector<Handle<Manager>>& managers) {
    // The lists are gathered once by FindManagers, so an entry may be null by the time of a later
    // reset.
    for (Manager* manager : managers)
        if (manager) manager->ResetAll();
}

template <class Test>
int CountSprites(Test test) {
    return static_cast<int>(std::ranges::count_if(SpriteBase::mAllSprites, test));
}

void DownloadBestScores() {
    if (!WebInterface::mSelf) return;
    // Puts mission and difficulty into one number: mission 12 at difficulty value 2 gives 2012.
    // Keys stay distinct as long as mission numbers stay below 1000.
    const int key = MissionSpawnManager::mCurrentMission + 1000 * static_cast<int>(SaveSlots::mCurrentDifficulty);
    WebInterface::mSelf->StartDownloadLeaderBoardMissionScores(Stats::UserID(), key);
}

}  // namespace

void LevelManager::Describe(Description<LevelManager>& type) {
    type.Needs<MissionSpawnManager>();
    type.Field("m_IsPrototypeLevel", &LevelManager::m_IsPrototypeLevel);
    type.Field("m_IsTutorialLevel", &LevelManager::m_IsTutorialLevel);
    type.Method("StartMissionChallenge", &LevelManager::StartMissionChallenge);
    type.Method("EndMissionChallenge", &LevelManager::EndMissionChallenge);
    type.Method("HandleMissionComplete", &LevelManager::HandleMissionComplete);
    type.Method("ShowGameOver", &LevelManager::ShowGameOver);
}

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::OnCreate() {
    mSelf = this;
    // OnFrame uses both records without a null check, so they have to exist before the first
    // frame.
    mSceneInfo = std::make_unique<SharedCode::SceneInfo>();
    mPlayerInfo = std::make_unique<SharedCode::PlayerInfo>();
    if (TickerTape::mSelf) TickerTape::mSelf->Owner().SetActive(false);
}

void LevelManager::OnStart() {
    ListenToFinalSequence();
    // Attached before StartLevel asks for the scores, so that the answer finds its listener.
    if (WebInterface::mSelf && !m_IsPrototypeLevel)
        WebInterface::mSelf->OnDownloadMissionScores.Add(this, &MissionTreeTileHUD::CacheMissionTopScores);
    MusicController::StartFadeOut(0.1f);
    // The lists must be filled before ResetAllsprites walks them, or it would reset no manager.
    FindManagers();
    ResetAllsprites();
    if (ScreenFade::mSelf) {
        ScreenFade::mSelf->OnFadeComplete.Add(this, [this](ScreenFade::FadeState state) {
            // The event reports other fade states too, and only a finished fade-in may resume
            // play.
            if (state == ScreenFade::FadeState::FadeIn) ResumeFromCheckpoint();
        });
    }
    SharedCode::AddIns::ResetToMission();

    // A prototype level stops short of StartLevel: it gets a spawner and weapon mods, but no
    // mission music, requirements, score download or saved stats.
    if (!m_IsPrototypeLevel) return StartLevel();
    MissionSpawnManager::mSelf->Initialize();
    if (PlayerShip::mSelf) UpdateWeaponMods();
}

void LevelManager::FindManagers() {
    m_Backgrounds = FindAll<ScrollingBackground>();
    m_ProjectileManagers = FindAll<ProjectileManager>();
    m_EnemyManagers = FindAll<EnemyManager>();
    m_Planets = FindAll<Planet>();
    m_PatternSpawnManagers = FindAll<PatternSpawnManager>();
    m_BackgroundSpriteManagers = FindAll<BackgroundSpriteManager>();
    m_AsteroidSpawnManagers = FindAll<AsteroidSpawnManager>();
    m_BossManagers = FindAll<BossManager>();
}

void LevelManager::StartLevel() {
    MissionSpawnManager& spawner = *MissionSpawnManager::mSelf;
    // Calls still waiting from an earlier run are dropped first, so that none of them fires into
    // the new one.
    ClearInvokes();
    InitMusic();
    InitMissionChallenge();
    DownloadBestScores();
    if (MissionSummary::mSelf) MissionSummary::mSelf->Owner().SetActive(false);

    *mSceneInfo = {};
    m_CheckPoints.clear();
    // Comes before the requirements are set, since those read the spawner's time limit and enemy
    // total.
    spawner.Initialize();
    ResetAllsprites();
    ResetBackgroundObjects();
    m_EndMissionStarted = 0.f;

    const int damageBlocks = MissionSpawnManager::mCurrentMissionType == MissionType::Sequence ? 2 : 1;
    mSceneInfo->SetRequirements(spawner.m_TimeRequirement, damageBlocks, kRequiredKillPercent, kRequiredShardPercent,
                                kRequiredScore);
    mSceneInfo->m_EnemiesToBeSpawned = spawner.m_TotalEnemies;

    LoadPlayerInfo();
    // A debug mission leaves the record alone: it does not become the last mission played, and no
    // stats are saved here.
    if (!spawner.IsDebugMission()) {
        mPlayerInfo->m_LastMissionPlayed = MissionSpawnManager::mCurrentMission;
        mPlayerInfo->SaveCumulativeStats();
    }
    if (MissionControlBG::mSelf) MissionControlBG::mSelf->Show();
}

void LevelManager::InitMusic() {
    using Clip = MusicController::Clip;
    // The array is indexed by mission type, so its order must follow that enum and each type needs
    // an entry.
    constexpr std::array kClipOfMissionType{Clip::StandardBattle, Clip::AsteroidSequence, Clip::BossBattle};
    MusicController::StartFadeOut(0.5f, kClipOfMissionType[Index(MissionSpawnManager::mCurrentMissionType)]);
}

void LevelManager::ResetAllsprites() {
    ResetEach(m_ProjectileManagers);
    ResetEach(m_EnemyManagers);
    ResetEach(m_PatternSpawnManagers);
    ResetEach(m_AsteroidSpawnManagers);
    ResetEach(m_BossManagers);
    m_AllBossesKilled = false;
    // While this flag is set OnFrame holds the mission time still, so a new run must start with it
    // cleared.
    m_AllBossesDying = false;
}

void LevelManager::ResetBackgroundObjects() {
    for (ScrollingBackground* background : m_Backgrounds)
        if (background) background->ResetPosition();
    for (Planet* planet : m_Planets)
        if (planet) planet->ResetPlanet();
    ResetEach(m_BackgroundSpriteManagers);
}

void LevelManager::OnFrame() {
    const float delta = Time::Delta();
    // These three totals advance before any test of pause or game state, unlike the clocks further
    // down.
    mPlayerInfo->m_TotalPlaytime = Time::Advanced(mPlayerInfo->m_TotalPlaytime, delta);
    mContinuousTime = Time::Advanced(mContinuousTime, delta);
    Stats::IncrementTimePlayed(delta);
    // Delayed calls wait out a pause; they stay in the list and are looked at again once play goes
    // on.
    if (!PauseButton::mGamePaused) RunDueInvokes();

    // This branch comes before the pause test and returns, so a free-running clock ignores the
    // pause, and neither m_TotalGamePlaytime nor the mission challenge is updated.
    if (IsClockFreeRunning()) {
        mSceneInfo->m_Time = Time::Advanced(mSceneInfo->m_Time, delta);
        // At the full rate, which keeps what an earlier time warp left of a tick.
        mSceneInfo->m_MissionPlayTime_InSeconds = Time::Advanced(mSceneInfo->m_MissionPlayTime_InSeconds, delta, 1.f);
        return;
    }
    if (PauseButton::mGamePaused || m_GameState != GameState::Playing) return;

    mSceneInfo->m_Time = Time::Advanced(mSceneInfo->m_Time, delta);
    mPlayerInfo->m_TotalGamePlaytime = Time::Advanced(mPlayerInfo->m_TotalGamePlaytime, delta);
    // Mission time stops once the bosses are dying, so their end does not count against the
    // player. A time warp slows it but not m_Time: at an offset of 0.5, one second adds 1 to
    // m_Time and about 0.5 to the mission time.
    if (!m_AllBossesDying)
        mSceneInfo->m_MissionPlayTime_InSeconds =
            Time::Advanced(mSceneInfo->m_MissionPlayTime_InSeconds, delta, TimeWarpRippleEffect::TimeWarpSpeedOffset());
    UpdateMissionChallenge();
}

// Tutorial and prototype levels run freely in any state. A henchmen battle does so only while it
// is being played with a tutorial message up, when BypassSpawning also holds back new enemies.
bool LevelManager::IsClockFreeRunning() const {
    if (m_IsTutorialLevel || m_IsPrototypeLevel) return true;
    return MissionSpawnManager::mCurrentMissionType == MissionType::HenchmenBattle &&
           m_GameState == GameState::Playing && TutorialMessages::IsVisible();
}

// Keeps the end as a point in scene time: a call added at 12 with a duration of 3 is due at 15.
// The same name and script can be queued twice, so a caller that wants one entry should ask
// InvokeExists first.
void LevelManager::AddInvoke(std::string_view functionName, Component* script, float duration) {
    m_GameplayInvokes.push_back({functionName, script, SceneTime() + duration});
}

bool LevelManager::InvokeExists(std::string_view functionName, const Component* script) const {
    return std::ranges::any_of(m_GameplayInvokes,
                               [&](const GameplayInvoke& call) { return call.Is(functionName, script); });
}

// Drops the call for every script that queued it; ClearInvokesByNameAndScript spares the other
// scripts.
void LevelManager::ClearInvokesByName(std::string_view functionName) {
    std::erase_if(m_GameplayInvokes, [&](const GameplayInvoke& call) { return call.m_FunctionName == functionName; });
}

void LevelManager::ClearInvokesByNameAndScript(std::string_view functionName, const Component* script) {
    std::erase_if(m_GameplayInvokes, [&](const GameplayInvoke& call) { return call.Is(functionName, script); });
}

// A call can wait in two places, this list and the script's own invokes, where RunDueInvokes puts
// it with no delay. Clearing only one could still let it run.
void LevelManager::CancelCall(std::string_view functionName, Component& script) {
    ClearInvokesByNameAndScript(functionName, &script);
    script.CancelInvoke(functionName);
}

void LevelManager::RunDueInvokes() {
    // They run after the frame steps, so a called method is free to change the list.
    const auto isDue = [now = SceneTime()](const GameplayInvoke& call) { return Time::Reached(now, call.m_endTime); };
    for (const GameplayInvoke& call : m_GameplayInvokes)
        if (isDue(call) && call.m_InvokingScript) call.m_InvokingScript->Invoke(call.m_FunctionName, 0.f);
    std::erase_if(m_GameplayInvokes, isDue);
}

// One reason is enough to hold spawning back. The spawner is used without a null check, which
// relies on Describe asking for one beside this component.
bool LevelManager::BypassSpawning() const {
    return MissionSpawnManager::mSelf->m_CheckpointTriggered || m_HaltAllSpawning ||
           m_GameState != GameState::Playing || PauseButton::mGamePaused || TutorialMessages::IsVisible();
}

int LevelManager::CountActiveSpritesForLayer(std::string_view layer) {
    return SpriteBase::CountUnavailableForLayer(layer);
}

int LevelManager::CountEnemiesInScreen() {
    // A sprite can be flagged as both enemy and weapon, so the weapon test keeps enemy shots out
    // of the count.
    return CountSprites([](const SpriteBase* sprite) {
        return sprite->m_CurrentlyInScreen && sprite->m_IsEnemyLayer && !sprite->m_IsWeaponLayer &&
               sprite->Owner().IsActive();
    });
}

// Broader than CountEnemiesInScreen: position and weapon layer play no part, so shots and sprites
// off the screen count as well, as long as their own active flag is set.
int LevelManager::CountNonPlayerObjectsAlive() {
    return CountSprites(
        [](const SpriteBase* sprite) { return sprite->Owner().IsActiveSelf() && !sprite->m_IsPlayerLayer; });
}
