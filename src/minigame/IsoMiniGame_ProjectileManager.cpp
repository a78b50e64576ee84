/*
 * Creates a fixed number of inactive bodies and launches the first free one on each call of Fire.
 * A body frees itself by going inactive, so m_MaxProjectiles limits how many fly at once. With its
 * default of 0 the pool is empty and Fire launches nothing.
 */
#include "minigame/IsoMiniGame_ProjectileManager.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_ProjectileManager);

void IsoMiniGame_ProjectileManager::Describe(Description<IsoMiniGame_ProjectileManager>& type) {
    type.Required("m_ProjectilePrefab", &IsoMiniGame_ProjectileManager::m_ProjectilePrefab);
    type.Field("m_MaxProjectiles", &IsoMiniGame_ProjectileManager::m_MaxProjectiles);
    type.Field("m_WeaponSpeed", &IsoMiniGame_ProjectileManager::m_WeaponSpeed);
}

void IsoMiniGame_ProjectileManager::OnCreate() {
    for (int i = 0; i < m_MaxProjectiles; ++i)
        m_IsoMiniGame_Projectiles.emplace_back(&Instantiate(*m_ProjectilePrefab))->Owner().SetActive(false);
}

void IsoMiniGame_ProjectileManager::Fire(Vec3 position, Vec3 direction, float speed, float scale) {
    for (IsoMiniGame_Projectile* body : m_IsoMiniGame_Projectiles)
        if (!body->Owner().IsActive()) return body->Spawn(position, direction, speed, scale);
}
