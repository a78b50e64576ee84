/*
 * Deals the damage of m_SpriteBase to the sprites on the target layers within the blast radius, in
 * one pass over the registry. Each candidate is checked for its state first, then for its layer
 * and distance.
 */
#include "player/standalone/BurstDamage.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(BurstDamage);

void BurstDamage::Describe(Description<BurstDamage>& type) {
    type.Required("m_SpriteBase", &BurstDamage::m_SpriteBase);
    type.Field("m_BlastRadius", &BurstDamage::m_BlastRadius);
    type.Field("m_TargetLayers", &BurstDamage::m_TargetLayers);
}

float BurstDamage::GetDistanceFromTarget(const Object& target) const {
    return m_SpriteBase->GetDistanceFromTarget(target);
}

void BurstDamage::ApplyDamage() {
    // By index: the end of the player's ship can take it out of the registry.
    for (std::size_t i = 0; i < SpriteBase::mAllSprites.size(); ++i) {
        SpriteBase& sprite = *SpriteBase::mAllSprites[i];
        // Leaves out sprites not yet on screen, free or already detonating, and the source of the
        // blast itself.
        if (!sprite.m_HasEnteredScreen || sprite.m_Available || sprite.m_Detonating || &sprite == m_SpriteBase)
            continue;
        if (!CheckLayer(sprite.m_LayerName) || GetDistanceFromTarget(sprite.Root()) > m_BlastRadius) continue;
        // A false result ends the matter for this sprite: no points and no detonation.
        if (!sprite.ApplyDamage(m_SpriteBase->m_Damage, nullptr, false)) continue;
        if (m_SpriteBase->m_Class == CollisionClass::PlayerWeapon) sprite.ApplyPoints();
        sprite.Detonate();
    }
}
