/*
 * Detonates sprites that touch the trigger while its object is active. Fire ignores its duration,
 * so the cannon stays on until Kill or something else deactivates it.
 */
#include "player/standalone/LaserCannon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(LaserCannon);

void LaserCannon::Describe(Description<LaserCannon>& type) {
    type.Needs<Collider>();
    type.Field("m_WeaponMountType", &LaserCannon::m_WeaponMountType);
    type.Method("Fire", &LaserCannon::Fire);
    type.Method("Kill", &LaserCannon::Kill);
}

void LaserCannon::Kill() {
    Owner().SetActive(false);
    Owner().SetParent(nullptr);
}

void LaserCannon::OnTriggerStay(Collider& other) {
    SpriteBase* sprite = other.Owner().Get<SpriteBase>();
    // Contact is reported repeatedly, so a sprite already detonating is passed over.
    if (sprite && sprite->m_ColliderEnabled && !sprite->m_Detonating) sprite->Detonate();
}
