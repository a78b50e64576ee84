#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class BossManager;
class EnemyManager;
class EnemyShipGroupManager;
class SpriteBase;

/// Generates the mission from its number and the difficulty when the scene loads, and then plays its waves. For a boss
/// battle it creates the bosses and rewards their deaths.
///
/// MissionGeneration.cpp has the table of enemy kinds and the generation; MissionSpawnManager.cpp has the play.
class MissionSpawnManager : public engine::Component {
public:
    enum class MissionType { HenchmenBattle, Sequence, BossBattle };
    enum class TriggerType {
        Sequential,  ///< The next wave waits until this one has left play.
        Simultaneous,
        ShipGroup,
        Pause
    };
    enum class SpawnSide { RightSide, RandomSide };
    enum class ShipGroupType { LightningBridgers, Length };
    /// Each kind has a template "EnemyManagers/PF_<name>".
    enum class EnemyType {
        SnakeDrone_Unarmed,
        BreakAwaySnakeDrone_Unarmed,
        MinerDrone,
        SpiralDrone,
        SeekerDrone_Unarmed,
        PurpleSaucer,
        KamikazeSeeker_Unarmed,
        CyclingMiner,
        BlueSeeker,
        MagnetMiner,
        SnakeSeekerSpreads,
        CyclingMagnetMiner,
        LaserSpiral,
        HomingGlider,
        CyclingLaserBurstMiner,
        KamikazeBurstSeeker,
        LaserSeeker,
        SeekerMineMiner,
        GreenSatellite,
        SwoopingRepeater,
        WaypointCrateDropper,
        WaypointSpiral_GreenBullet,
        KamikazeSeeker_ChildSpawner,
        BreakAwaySnakeDrone_GreenSpreadBullet,
        SpiralDrone_PlasmaPulse,
        Cycling_PlasmaSpread,
        WaypointSpiralDrone_PhotonLaserAlternator,
        SeekerDrone_PhotonLaser,
        WaypointStrafer_PhotonLaserAlternator,
        SeekerTurret_PhotonLaser,
        WaypointStrafer_PhotonLaser,
        WaypointSpiralDrone_SpreadHoming,
        SideSwitcher_PlasmaAlternator,
        WaypointStrafer_PlasmaSpreadHoming,
        WaypointPerimeterNavigatorTurret_PhotonLasers_Outside,
        WaypointPerimeterNavigatorTurret_PhotonLasers_Inside,
        Cycling_PlasmaSpreadHoming,
        Cycling_DrillChildSpawner,
        Cycling_PhotonLaserAlternator,
        Cycling_LightningBolas,
        Waypoint_LaserBeamOrbiter,
        Cycling_LightningBolasAndLaserBeam,
        Waypoint_LightningBolasOrbiter,
        Waypoint_PhotonSpreadSpinner,
        Waypoint_PhotonLaserTurretChain,
        Waypoint_Spiral_RedBulletChain,
        Waypoint_LaserBeamOrbiterChain,
        Waypoint_SpreadSpinnerBolas_Chain,
        Seeker_LightningBolas,
        Cycling_LightningMines,
        Cycling_LightningMinesAndLaserBeam,
        Length
    };

    /// One wave.
    struct SpawnTrigger {
        SpawnTrigger(EnemyType enemyType, int unitsToSpawn, bool endCheckpoint);
        SpawnTrigger(EnemyType enemyType, TriggerType triggerType, int unitsToSpawn, bool endCheckpoint);

        static int GetUnitDifficulty(EnemyType type);
        static TriggerType GetUnitSpawnType(EnemyType type);

        float UnitSpawnGap() const;
        float UnitExpectedDuration() const;
        int UnitDifficulty() const { return GetUnitDifficulty(m_EnemyType); }
        SpawnSide Side() const;

        EnemyType m_EnemyType;
        ShipGroupType m_ShipGroupType = ShipGroupType::Length;
        TriggerType m_TriggerType;
        bool m_EndCheckpoint;
        int m_UnitsToSpawn;
    };

    static constexpr int mMaxExtendedMissionNumber = 81;
    static constexpr int mTotalSpawnTriggers = 40;  ///< Before the closing one.
    static constexpr std::size_t kEnemyTypes = static_cast<std::size_t>(EnemyType::Length);
    static constexpr std::size_t kShipGroupTypes = static_cast<std::size_t>(ShipGroupType::Length);

    static inline engine::Handle<MissionSpawnManager> mSelf;
    static inline int mCurrentMission = 1;  ///< Set before the mission scene loads.
    static inline MissionType mCurrentMissionType = MissionType::HenchmenBattle;
    static inline int mCurrentMissionSection = 0;
    static inline int mCurrentMissionSectionIndex = 0;
    /// Leaving a mission without it counts as giving up, for the leaderboard.
    static inline bool mMissionCompletedLastGame = false;
    /// For each kind, whether its way-point path is mirrored at present.
    static inline std::array<bool, kEnemyTypes> mLastEnemyAlternateFlag{};

    static void Describe(engine::Description<MissionSpawnManager>& type);

    static MissionType GetMissionType(int mission);
    static MissionType CurrentMissionType() { return GetMissionType(mCurrentMission); }
    /// Easy 0, Normal 1, Hard 2, Insane 3.
    static float DifficultyMultiplier();
    /// Easy 1/3 to Insane 4/3.
    static float DifficultyPercentage() { return (DifficultyMultiplier() + 1.f) / 3.f; }
    /// By how much enemies fly, turn and shoot faster: a tenth for each step of difficulty.
    static float DifficultySpeedFactor() { return 1.f + 0.1f * DifficultyMultiplier(); }

    static EnemyType GetEnemyTypeByDifficultyNumber(int unitDifficulty);
    static std::vector<SpawnTrigger> GetSpawnTriggersForMission(int mission);
    /// Shuffles the waves between checkpoints.
    static void SortSpawnTriggers(std::vector<SpawnTrigger>& triggersToSort);
    static float GetMinimumMissionDuration(int mission, const std::vector<SpawnTrigger>& triggers);
    static int GetTotalEnemies(int mission, const std::vector<SpawnTrigger>& triggers);
    static engine::Object* LoadEnemyManagerPrefab(EnemyType type);
    static engine::Object* LoadEnemyShipGroupManagerPrefab(ShipGroupType type);

    /// Makes the managers that m_SpawnTriggers needs and does not have yet.
    void CreateEnemies();
    void CreateEnemyShipGroups();
    void CreateBosses();

    /// Starts the waves over, in a new order.
    void Initialize();
    void ResetFlags();
    void UpdateSpawn();
    bool AreAllShipsAvailable() const;
    bool IsDebugMission() const;
    /// Null for a kind that this mission does not use.
    EnemyManager* ManagerFor(EnemyType type) const;

    std::vector<SpawnTrigger> m_SpawnTriggers;
    std::optional<SpawnTrigger> m_CurrentSpawnTrigger;  ///< The one last played.
    bool m_CheckpointTriggered = false;
    float m_TimeRequirement = 0.f;
    int m_TotalEnemies = 0;
    std::array<engine::Handle<EnemyManager>, kEnemyTypes> m_EnemyManagers;
    std::array<engine::Handle<EnemyShipGroupManager>, kShipGroupTypes> m_EnemyShipGroupManagers;
    engine::Handle<BossManager> m_BossManager;

private:
    void OnCreate() override;
    void OnStart() override;

    void GenerateWaves();
    void CreateEnemyManager(EnemyType type);

    void SpawnBonusEnemyWhenDue();
    bool IsHeldByCurrentTrigger();
    bool IsNextTriggerDue() const;
    std::optional<SpawnTrigger> GetEnemySpawnTrigger();
    void PlayTrigger(const SpawnTrigger& trigger);
    void SpawnWave(const SpawnTrigger& trigger);
    void m_Boss_OnSpriteDetonate();
    void m_Boss_OnSpriteKill(SpriteBase& sender);

    // For the development editor only.
    bool m_UseDebugMission = false;
    int m_DebugMission = 1;
    bool m_UseDebugEnemy = false;
    EnemyType m_DebugEnemyType = EnemyType::BlueSeeker;
};
