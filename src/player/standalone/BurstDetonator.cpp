/*
 * Arms a random fuse when the sprite spawns and detonates it when the time is up. The blast hangs
 * on the sprite's detonation event rather than on the fuse, and a kill disarms the fuse.
 */
#include "player/standalone/BurstDetonator.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/standalone/BurstDamage.h"

using namespace engine;

ENGINE_COMPONENT(BurstDetonator);

void BurstDetonator::Describe(Description<BurstDetonator>& type) {
    type.Needs<BurstDamage>();
    type.Field("m_MinDetonationTime", &BurstDetonator::m_MinDetonationTime);
    type.Field("m_MaxDetonationTime", &BurstDetonator::m_MaxDetonationTime);
    type.Required("m_SpriteBase", &BurstDetonator::m_SpriteBase);
}

void BurstDetonator::OnCreate() {
    m_SpriteBase->OnSpriteSpawn.Add(this, &BurstDetonator::m_SpriteBase_OnSpriteSpawn);
    m_SpriteBase->OnSpriteDetonate.Add(Owner().Get<BurstDamage>(), &BurstDamage::ApplyDamage);
    m_SpriteBase->OnSpriteKill.Add(this, &BurstDetonator::Reset);
}

void BurstDetonator::m_SpriteBase_OnSpriteSpawn() {
    // If both limits are 0, the fuse stays unarmed, as OnFrame takes 0 for off.
    m_fuse = Random().Range(m_MinDetonationTime, m_MaxDetonationTime);
    m_startTime = LevelManager::SceneTime();
}

void BurstDetonator::OnFrame() {
    if (m_fuse <= 0.f || !Time::Reached(LevelManager::SceneTime(), m_startTime + m_fuse)) return;
    // Disarmed before the detonation, so that later frames don't set it off again.
    m_fuse = 0.f;
    m_SpriteBase->Detonate();
}
