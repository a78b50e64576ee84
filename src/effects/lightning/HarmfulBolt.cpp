/*
 * Deals the damage of a bolt along a line. CheckCollision filters what the line meets, and
 * ShowHit, supplied by the derived class, marks the spot.
 */
#include "effects/lightning/HarmfulBolt.h"

#include "core/Sounds.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"

using namespace engine;

void HarmfulBolt::Describe(Description<HarmfulBolt>& type) {
    type.Field("m_HitLayers", &HarmfulBolt::m_HitLayers);
    type.Field("m_HitSound", &HarmfulBolt::m_HitSound);
    type.Field("m_Damage", &HarmfulBolt::m_Damage);
    type.Field("m_HitGap", &HarmfulBolt::m_HitGap);
}

void HarmfulBolt::CheckCollision(Vec3 from, Vec3 to) {
    const float now = LevelManager::SceneTime();
    if (!Time::Passed(now, m_LastHit + m_HitGap)) return;
    const auto hit = Physics::Linecast({from.x, from.y, 0.f}, {to.x, to.y, 0.f}, m_HitLayers);
    SpriteBase* sprite = hit ? hit->collider->Owner().Get<SpriteBase>() : nullptr;
    if (!sprite) return;
    // A dead or absent player returns before the time is noted, so the gap does not start.
    if (sprite->m_LayerName == "Player" && !(PlayerShip::mSelf && PlayerShip::mSelf->m_IsAlive)) return;

    SharedCode::PlayClip(m_HitSound);
    // With the collider off, the sound still plays and the gap still starts, but nothing is hurt
    // or shown.
    if (sprite->m_ColliderEnabled) {
        ShowHit(hit->point);
        if (sprite->ApplyDamage(m_Damage, nullptr, false)) sprite->Detonate();
    }
    m_LastHit = now;
}
