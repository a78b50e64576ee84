/*
 * Fires a whole salvo in one call, with one direction of a prepared fan for each missile. OnCreate
 * sizes the pool and the fan from the most pairs that the skill can give; FireMissiles takes free
 * missiles from the pool, and ResetAll takes all of them back.
 */
#include "player/special/PlasmaMissilesEffect.h"

#include "engine/scene/Description.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"
#include "player/special/WeaponTotals.h"
#include "player/special/missiles/Salvo.h"

using namespace engine;

ENGINE_COMPONENT(PlasmaMissilesEffect);

void PlasmaMissilesEffect::Describe(Description<PlasmaMissilesEffect>& type) {
    type.Required("m_MissilePrefab", &PlasmaMissilesEffect::m_MissilePrefab);
    type.Field("m_ProjectileSpeed", &PlasmaMissilesEffect::m_ProjectileSpeed);
    type.Field("m_spreadAngleInDegrees", &PlasmaMissilesEffect::m_spreadAngleInDegrees);
}

int PlasmaMissilesEffect::TotalMissilePairs() {
    return WeaponTotals::ShotCount(SkillType::PlasmaMissiles_Weapon);
}

int PlasmaMissilesEffect::TotalDamage() {
    return WeaponTotals::Damage(SkillType::PlasmaMissiles_Damage);
}

void PlasmaMissilesEffect::OnCreate() {
    mSelf = this;
    const int mostPairs = WeaponTotals::MostUnits(SkillType::PlasmaMissiles_Weapon);
    // The pool is half as large again as the fan: 4 pairs give 12 missiles and 8 directions, so
    // some are free while others still fly.
    m_Missiles = Salvo::CreatePool(*m_MissilePrefab, 3 * mostPairs);
    m_SpreadVelocities = Salvo::CreateFan(Owner().Forward(), 2 * mostPairs, m_spreadAngleInDegrees);
}

// With a fan of 8, a call for 5 pairs fires 8 missiles and a call for 0 pairs fires 1. If too few
// are free, the rest of the salvo is dropped, not queued.
void PlasmaMissilesEffect::FireMissiles(Vec3 origin, int damage, int missilePairs) {
    // A stored record can hold more units than the fan has directions for.
    const int count = Clamp(2 * missilePairs, 1, static_cast<int>(m_SpreadVelocities.size()));
    int fired = 0;
    for (Projectile* missile : m_Missiles) {
        SpriteBase& sprite = missile->Sprite();
        if (!sprite.m_Available) continue;
        // The direction goes by the number fired, not by the place in the pool, so busy missiles
        // leave no gaps in the fan.
        missile->Fire(origin, m_SpreadVelocities[fired] * m_ProjectileSpeed);
        sprite.m_Damage = damage;
        sprite.m_MaxChainJumps = SkillUnits(SkillType::PlasmaMissiles_Chaining);
        if (++fired == count) return;
    }
}

void PlasmaMissilesEffect::ResetAll() {
    Salvo::KillAll(m_Missiles);
}
