/*
 * Lightning is drawn between a projectile and the object that holds its pool. Each spawn of the
 * projectile's sprite switches the bolts on and points them at the launcher again. ToggleBolts is
 * the one place that switches them, and it also sets the time of the next switch, which OnFrame
 * waits for.
 */
#include "mission/enemies/weapons/EnemyLightningAnchor.h"

#include "effects/lightning/LightningBolt.h"
#include "effects/lightning/MeshLightningBoltSourceAttachment.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/Projectile.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(EnemyLightningAnchor);

void EnemyLightningAnchor::Describe(Description<EnemyLightningAnchor>& type) {
    type.Needs<Projectile>();
    type.Field("m_LightningBolts", &EnemyLightningAnchor::m_LightningBolts);
    type.Field("m_DurationOn", &EnemyLightningAnchor::m_DurationOn);
    type.Field("m_DurationOff", &EnemyLightningAnchor::m_DurationOff);
    type.Method("Initialize", &EnemyLightningAnchor::Initialize);
    type.Method("ToggleBolts", &EnemyLightningAnchor::ToggleBolts);
}

void EnemyLightningAnchor::OnCreate() {
    m_Projectile = Owner().Get<Projectile>();
    m_Attachment = Owner().GetInChildren<MeshLightningBoltSourceAttachment>();
    if (m_LightningBolts.empty()) m_LightningBolts = Owner().GetAllInChildren<LightningBolt>();
    m_Projectile->Sprite().OnSpriteSpawn.Add(this, &EnemyLightningAnchor::TieToLauncher);
}

void EnemyLightningAnchor::TieToLauncher() {
    ToggleBolts(true);
    // Without a parent manager there is nothing to tie to, and the bolts are on with their targets
    // unchanged.
    if (!m_Projectile->m_ParentManager) return;
    Object& launcher = m_Projectile->m_ParentManager->Owner();
    for (LightningBolt* bolt : m_LightningBolts) bolt->target = &launcher;
    if (!m_Attachment) return;
    m_Attachment->m_BoltTarget = &launcher;
    m_Attachment->AttachToTarget();
}

void EnemyLightningAnchor::ToggleBolts(bool enable) {
    m_On = enable;
    for (LightningBolt* bolt : m_LightningBolts) bolt->Toggle(enable);
    if (m_Attachment && MeshLightningBoltSourceManager::mSelf)
        MeshLightningBoltSourceManager::mSelf->ToggleBoltBySource(&m_Attachment->Owner(), enable,
                                                                  m_Attachment->m_BoltType);
    // Both durations must be above 0 for the bolts to blink. With 1 on and 0.5 off, bolts lit at
    // scene time 10 go out after 11 and light again about half a second later.
    if (m_DurationOn > 0.f && m_DurationOff > 0.f)
        m_NextSwitch = LevelManager::SceneTime() + (enable ? m_DurationOn : m_DurationOff);
}

void EnemyLightningAnchor::OnFrame() {
    // A next switch of 0 means that no timer was ever set, so the bolts stay as they are.
    if (m_NextSwitch > 0.f && Time::Passed(LevelManager::SceneTime(), m_NextSwitch)) ToggleBolts(!m_On);
}
