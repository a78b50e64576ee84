#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class ProjectileManager;

/// A straight path, written `[[x, y], [x, y]]` in shares of the screen from the top left. A lone `y` is a level
/// path from the right.
struct PatternPathRange {
    static PatternPathRange Read(const engine::DataNode& node);

    engine::Vec3 m_StartPosition;  ///< In the world, like the end, once the manager is created.
    engine::Vec3 m_EndPosition;
    engine::Vec3 m_Direction;
};

/// A run of paths, along each of which one body is fired.
struct PatternPathStage {
    static void Describe(engine::Description<PatternPathStage>& type);

    /// Takes the next path, and starts the wait for the step after it.
    int NextIndex();
    bool IsSpawnReady() const;
    bool IsStageComplete() const { return m_NextSpawnIndex >= m_IndexRange.m_Max; }
    void Reset();

    int m_IndexesPerSpawn = 1;
    MinMaxF m_StageDelay;  ///< Seconds before it starts.
    MinMaxF m_Speed;
    MinMaxF m_IndexGap;   ///< Seconds between steps.
    MinMax m_IndexRange;  ///< Without its upper end.

    float m_NextSpawn = 0.f;
    int m_NextSpawnIndex = 0;
    bool m_StageStarted = false;
};

/// Fires stages of bodies along straight paths: one strand of a sequence mission. Of four stages or more, the last
/// three are played only from Normal, Hard and Insane on.
class PatternPathManager : public engine::Component {
public:
    static void Describe(engine::Description<PatternPathManager>& type);

    /// Raised once after the last stage; the component then disables itself.
    engine::Event<> OnPatternComplete;

    void ResetAll();
    /// From 0 to 1.
    float PercentageCompleted() const;
    bool AreAllProjectilesAvailable() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ConvertWaypointsToWorldSpace();
    void Initialize();
    void AwaitStage(PatternPathStage& stage);
    void FireStep(PatternPathStage& stage);

    engine::Handle<ProjectileManager> m_ProjectileManagerPrefab;  ///< If set, the pool is a copy of it.
    engine::Handle<ProjectileManager> m_ProjectileManager;        ///< If both are unset, the one beside it.
    std::vector<PatternPathRange> m_PatternPathRanges;
    std::vector<PatternPathStage> m_PatternPathStages;

    int m_TotalStages = 0;
    int m_StageIndex = 0;
    float m_StartStage = 0.f;  ///< When the waiting stage starts; 0 while no wait is set.
    int m_TotalIndexes = 0;
    int m_IndexesSpawned = 0;
};
