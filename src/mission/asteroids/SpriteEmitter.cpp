/*
 * Starting records the scene time and draws an interval, and the frame update does both again once
 * that interval has passed.
 */
#include "mission/asteroids/SpriteEmitter.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(SpriteEmitter);

void SpriteEmitter::Describe(Description<SpriteEmitter>& type) {
    type.Field("m_minSpawnTime", &SpriteEmitter::m_minSpawnTime);
    type.Field("m_maxSpawnTime", &SpriteEmitter::m_maxSpawnTime);
}

void SpriteEmitter::ResetSpawn() {
    m_LastSpawn = LevelManager::SceneTime();
    m_SpawnTime = Random().Range(m_minSpawnTime, m_maxSpawnTime);
}

void SpriteEmitter::OnFrame() {
    // An interval that runs out during a pause is renewed in the first frame after it.
    if (!PauseButton::mGamePaused && Time::Passed(LevelManager::SceneTime(), m_LastSpawn + m_SpawnTime)) ResetSpawn();
}
