#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "engine/scene/Component.h"

namespace SharedCode {
struct CheckPoint;
}  // namespace SharedCode

class AsteroidSpawnManager;
class BackgroundSpriteManager;
class BossManager;
class EnemyManager;
class PatternSpawnManager;
class Planet;
class PlayerShip;
class ProjectileManager;
class ScrollingBackground;

/// Runs the mission scene. It owns the live records of the player and of the run, keeps the scene clock and the list of
/// calls that wait on that clock, saves and loads checkpoints, and decides when the mission is over.
///
/// LevelManager.cpp has the start, the clock and the counts; LevelManagerChallenge.cpp has the way from the first wave
/// to the end; LevelManagerObjects.cpp has the player's ship, checkpoints and the three ways out of a mission.
class LevelManager : public engine::Component {
public:
    enum class GameState { Initializing, Playing, Over };
    enum class MissionChallengeState { NotStarted, SavingCheckpoint, Queued, Started, Completed };

    static inline engine::Handle<LevelManager> mSelf;
    /// Both are null until a save is loaded or a mission scene makes them.
    static inline std::unique_ptr<SharedCode::PlayerInfo> mPlayerInfo;
    static inline std::unique_ptr<SharedCode::SceneInfo> mSceneInfo;
    /// Seconds over all frames of all missions, paused or not.
    static inline float mContinuousTime = 0.f;

    static void Describe(engine::Description<LevelManager>& type);

    /// The scene clock, which stands still during the pause; 0 without a run.
    static float SceneTime() { return mSceneInfo ? mSceneInfo->m_Time : 0.f; }
    /// There is a level manager, and its state is Playing. The game may still be paused.
    static bool IsPlaying() { return mSelf && mSelf->m_GameState == GameState::Playing; }

    static void LoadPlayerInfo();
    /// Arms the ship from the skill tree again.
    static void UpdateWeaponMods();
    static void CacheAttributeValues();
    static void ExitMission();

    LevelManager();
    ~LevelManager() override;

    /// Calls a described method after `duration` seconds of scene time. The name must outlive the wait: use a literal.
    void AddInvoke(std::string_view functionName, engine::Component* script, float duration);
    bool InvokeExists(std::string_view functionName, const engine::Component* script) const;
    void ClearInvokes() { m_GameplayInvokes.clear(); }
    void ClearInvokesByName(std::string_view functionName);
    void ClearInvokesByNameAndScript(std::string_view functionName, const engine::Component* script);
    /// Like the one above, but it also stops a call that has come due in this frame and has not run yet.
    void CancelCall(std::string_view functionName, engine::Component& script);

    void StartLevel();
    /// Reads the templates of the chosen ship and its special weapons while the panel before play fades out, so that
    /// play does not start with them.
    static void ReadShipTemplate();
    /// Makes the player's ship and the effect pools. The caller has set the state to Playing.
    void CreateLevelObjects();
    void ApplyPlayerAndSceneInfo();
    void ResetAllsprites();
    void ResetBackgroundObjects();

    void SaveCheckpoint();
    /// Goes back to the last checkpoint. Play resumes when the screen has faded in.
    void LoadCheckpoint();
    void HandleMissionComplete();
    void HandleGameOver();

    bool IsMissionComplete() const;
    /// Whether the asteroid spawners have to wait.
    bool BypassSpawning() const;
    float TotalMissionProgress() const;
    bool AreAllSequenceProjectilesAvailable() const;
    /// Those that are out of their pool.
    static int CountActiveSpritesForLayer(std::string_view layer);
    static int CountEnemiesInScreen();
    static int CountNonPlayerObjectsAlive();

    GameState m_GameState = GameState::Initializing;
    MissionChallengeState m_MissionChallengeState = MissionChallengeState::NotStarted;
    std::vector<SharedCode::CheckPoint> m_CheckPoints;  ///< Newest last.
    bool m_IsPrototypeLevel = false;                    ///< A development scene: a free clock and no level start.
    bool m_IsTutorialLevel = false;                     ///< A free clock and a fresh player record.
    bool m_AllBossesKilled = false;
    bool m_AllBossesDying = false;  ///< Stops the mission's play time.
    bool m_HaltAllSpawning = false;

private:
    struct GameplayInvoke {
        std::string_view m_FunctionName;
        engine::Handle<engine::Component> m_InvokingScript;
        float m_endTime;

        bool Is(std::string_view name, const engine::Component* script) const {
            return m_InvokingScript == script && m_FunctionName == name;
        }
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void FindManagers();
    void InitMusic();
    void RunDueInvokes();
    bool IsClockFreeRunning() const;

    void ListenToFinalSequence();
    void InitMissionChallenge();
    void UpdateMissionChallenge();
    void UpdateHenchmenBattle();
    void QueueMissionChallenge();
    void StartMissionChallenge();
    void EndMissionChallenge();
    void CheckMissionSequence();
    void UpdateShardAutoSpawn();
    void m_FinalSequenceManager_OnPatternComplete();

    PlayerShip* InstantiateCurrentShip();
    SharedCode::CheckPoint CreateCheckpoint();
    void ResetBackgroundObjectsFromCheckpoint(const SharedCode::CheckPoint& checkPointToLoad);
    void ResumeFromCheckpoint();
    void ShowGameOver();

    std::vector<GameplayInvoke> m_GameplayInvokes;
    int m_CheckPointCount = 1;        ///< Checkpoints that a henchmen battle saves before the next one ends it.
    float m_EndMissionStarted = 0.f;  ///< When the closing wait of a henchmen battle began; 0 before.
    float m_NextShardSpawn = 0.f;
    int m_PatternsCompleted = 0;

    std::vector<engine::Handle<ScrollingBackground>> m_Backgrounds;
    std::vector<engine::Handle<ProjectileManager>> m_ProjectileManagers;
    std::vector<engine::Handle<EnemyManager>> m_EnemyManagers;
    std::vector<engine::Handle<Planet>> m_Planets;
    std::vector<engine::Handle<PatternSpawnManager>> m_PatternSpawnManagers;
    std::vector<engine::Handle<BackgroundSpriteManager>> m_BackgroundSpriteManagers;
    std::vector<engine::Handle<AsteroidSpawnManager>> m_AsteroidSpawnManagers;
    std::vector<engine::Handle<BossManager>> m_BossManagers;
};
