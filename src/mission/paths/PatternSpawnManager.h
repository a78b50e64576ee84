#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class ProjectileManager;

/// Releases fields of asteroids or mines from the pools on and under its object, one body at a time and faster as the
/// mission goes on. It fires in whatever mission its scene plays.
class PatternSpawnManager : public engine::Component {
public:
    enum class Pattern { Asteroids1, Asteroids2, Asteroids3, Mines1, Mines2, Mines3, Mines4, Mines5, Mines6 };
    enum class PatternSpawnType {
        Manual,
        Sequential,  ///< Only while the pool has no body in play.
        Simultaneous
    };
    enum class SpawnCenter { BoundsCenter, BoundsRandom };

    struct IndexedPatternSpawnTrigger {
        engine::Vec3 m_SpawnOffset;
        engine::Vec3 m_SpawnVelocity;
        float m_SpawnScale = 1.f;
        float m_SpawnDelay = 0.f;
    };

    static void Describe(engine::Description<PatternSpawnManager>& type);
    static std::vector<IndexedPatternSpawnTrigger> GetIndexedPatterns(std::span<const Pattern> patterns);

    engine::Event<> OnPatternComplete;

    void ResetAll();
    bool AreAllProjectilesAvailable() const;
    /// Fires the next body from that pool, if it is due.
    void UpdateIndexedPatternSpawn(int mgrIndex);

    bool m_PatternComplete = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Rewind(); }

    void Rewind();
    /// The next trigger with a little scatter; after the last one, it completes the pattern instead.
    std::optional<IndexedPatternSpawnTrigger> GetNextIndexedPatternSpawnValues();

    std::vector<Pattern> m_Patterns;
    PatternSpawnType m_PatternSpawnType = PatternSpawnType::Sequential;
    SpawnCenter m_SpawnCenter = SpawnCenter::BoundsCenter;

    std::vector<engine::Handle<ProjectileManager>> m_ProjectileManagers;
    std::vector<IndexedPatternSpawnTrigger> m_IndexedPatternSpawnTriggers;
    std::size_t m_PatternSpawnIndex = 0;
    float m_PatternLastSpawn = 0.f;
    float m_PatternSpawnDelay = 0.f;
    int m_mgrIndex = 0;  ///< The pool of the next body.
};
