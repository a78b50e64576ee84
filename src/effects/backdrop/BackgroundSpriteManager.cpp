/*
 * Builds a fixed pool of sprites at creation and tries to launch one each time a random wait runs
 * out. OnFrame compares Clock with m_NextSpawn and then draws the next wait; SpawnSprite takes the
 * first free sprite in the pool, and a sprite becomes free again through its own Kill.
 * BackgroundSprite reads the same Clock for its acceleration.
 */
#include "effects/backdrop/BackgroundSpriteManager.h"

#include "effects/EffectRandom.h"
#include "effects/backdrop/BackgroundSprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"

using namespace engine;

ENGINE_COMPONENT(BackgroundSpriteManager);

void BackgroundSpriteManager::Describe(Description<BackgroundSpriteManager>& type) {
    type.Field("m_TotalSprites", &BackgroundSpriteManager::m_TotalSprites);
    type.Required("m_BackgroundSpritePrefab", &BackgroundSpriteManager::m_BackgroundSpritePrefab);
    type.Field("m_MinSpawn", &BackgroundSpriteManager::m_MinSpawn);
    type.Field("m_MaxSpawn", &BackgroundSpriteManager::m_MaxSpawn);
    type.Field("m_SpawnOffset", &BackgroundSpriteManager::m_SpawnOffset);
    type.Field("m_VelocitySpeed", &BackgroundSpriteManager::m_VelocitySpeed);
}

float BackgroundSpriteManager::Clock() {
    return LevelManager::mSelf ? LevelManager::SceneTime() : Time::Now();
}

void BackgroundSpriteManager::OnCreate() {
    const Object* camera = FindByTag("BackgroundCamera");
    for (int i = 0; i < m_TotalSprites; ++i) {
        BackgroundSprite& sprite = Instantiate(*m_BackgroundSpritePrefab);
        // Copied once, so a camera that moves later does not shift the place where sprites are
        // killed.
        if (camera) sprite.m_bgCameraPosition = camera->Position();
        m_BackgroundSprites.push_back(&sprite);
    }
    if (Renderer* marker = Owner().Get<Renderer>()) marker->SetEnabled(false);
}

void BackgroundSpriteManager::OnFrame() {
    const float now = Clock();
    // At 0 the frame just schedules: with the clock at 10 and waits of 1 to 3, the first launch
    // falls due between 11 and 13.
    if (m_NextSpawn > 0.f) {
        if (!Time::Passed(now, m_NextSpawn)) return;
        SpawnSprite();
    }
    m_NextSpawn = now + EffectRandom().Range(m_MinSpawn, m_MaxSpawn);
}

void BackgroundSpriteManager::SpawnSprite() {
    for (BackgroundSprite* sprite : m_BackgroundSprites) {
        if (!sprite->IsAvailable()) continue;
        const Vec3 position = Owner().Position() + m_SpawnOffset.RandomVector3();
        return sprite->Launch(position, m_VelocitySpeed.RandomVector3());
    }
}

void BackgroundSpriteManager::ResetAll() {
    for (BackgroundSprite* sprite : m_BackgroundSprites) sprite->Kill();
    // Makes the next frame draw a new wait instead of finishing the old one.
    m_NextSpawn = 0.f;
}
