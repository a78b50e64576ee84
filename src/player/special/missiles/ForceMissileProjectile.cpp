/*
 * Turns the contact of a force missile with a sprite into a blast. The totals are read once for
 * each impact, and the whole registry is then swept, so the sprite struck is treated like its
 * neighbours and may itself be left out.
 */
#include "player/special/missiles/ForceMissileProjectile.h"

#include "core/shared/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "player/special/ForceBlastEffect.h"
#include "player/special/ForceMissilesEffect.h"

using namespace engine;

ENGINE_COMPONENT(ForceMissileProjectile);

namespace {

bool CanBePushed(const SpriteBase& sprite) {
    using enum CollisionClass;
    // These two tests come first, so a boss is spared even on the enemy layer.
    if (sprite.m_Available || sprite.m_Class == EnemyBoss) return false;
    return sprite.m_IsEnemyLayer || IsOneOf(sprite.m_Class, {Environment, Invulnerable, SequenceObject});
}

}  // namespace

void ForceMissileProjectile::OnTriggerEnter(Collider& other) {
    const SpriteBase* struck = other.Owner().Get<SpriteBase>();
    // Objects without a sprite, sprites that the player has deflected and pickups set off no
    // blast.
    if (!struck || struck->m_DeflectedByPlayer || struck->m_Class == CollisionClass::Pickup) return;

    const Vec3 origin = Owner().Position();
    const float force = ForceMissilesEffect::TotalForce();
    const float range = ForceMissilesEffect::TotalRange();
    const int damage = ForceMissilesEffect::TotalDamage();
    // By index: a kill can change the registry.
    for (std::size_t i = 0; i < SpriteBase::mAllSprites.size(); ++i) {
        SpriteBase& sprite = *SpriteBase::mAllSprites[i];
        if (!CanBePushed(sprite)) continue;
        const float distance = SharedCode::CalculateDistance2D(sprite.Position(), origin);
        // The push share falls evenly with distance: at 1 of a range of 4 it is 0.75, and at the
        // edge 0. The damage is handed over whole.
        if (distance <= range) ForceBlastEffect::RepelSprite(sprite, origin, force, 1.f - distance / range, damage);
    }
}
