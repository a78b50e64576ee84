#pragma once

#include "engine/scene/Component.h"

/// The clock of a manager that may send waves by itself, at random intervals of scene time.
struct WaveTimer {
    enum class SpawnType { Automatic, Manual };

    static void Describe(engine::Description<WaveTimer>& type);
    /// The player is alive and the mission is not complete.
    static bool IsWaveWelcome();

    void Restart();
    /// Counts the present interval from now again.
    void NoteSpawn();
    /// Never for a manual manager, or during the pause. `stretch` lengthens the interval.
    bool IsDue(float stretch = 1.f) const;

    SpawnType m_SpawnType = SpawnType::Manual;
    float m_minSpawnTime = 1.f;
    float m_maxSpawnTime = 2.f;
    float m_LastSpawn = 0.f;
    float m_SpawnTime = 0.f;
};
