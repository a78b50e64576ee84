/*
 * Compares scene time with the last spawn plus a random interval; only Restart draws a new
 * interval, so NoteSpawn puts the next wave off without changing its length.
 */
#include "mission/enemies/WaveTimer.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "mission/enemies/Targeting.h"

using namespace engine;

void WaveTimer::Describe(Description<WaveTimer>& type) {
    type.Field("m_SpawnType", &WaveTimer::m_SpawnType);
    type.Field("m_minSpawnTime", &WaveTimer::m_minSpawnTime);
    type.Field("m_maxSpawnTime", &WaveTimer::m_maxSpawnTime);
}

bool WaveTimer::IsWaveWelcome() {
    return Targeting::LivePlayer() && LevelManager::mSelf && !LevelManager::mSelf->IsMissionComplete();
}

void WaveTimer::Restart() {
    if (m_SpawnType != SpawnType::Automatic) return;
    NoteSpawn();
    m_SpawnTime = Random().Range(m_minSpawnTime, m_maxSpawnTime);
}

void WaveTimer::NoteSpawn() {
    m_LastSpawn = LevelManager::SceneTime();
}

bool WaveTimer::IsDue(float stretch) const {
    // Outside the pause this stays true until Restart or NoteSpawn moves m_LastSpawn on. With a
    // spawn at 10, an interval of 4 and a stretch of 1.5, the wave is due after 16.
    return m_SpawnType == SpawnType::Automatic && !PauseButton::mGamePaused &&
           Time::Passed(LevelManager::SceneTime(), m_LastSpawn + m_SpawnTime * stretch);
}
