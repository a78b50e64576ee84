/*
 * Supplies the missile stream with its pool, its skill figures and the way a missile is launched.
 */
#include "player/special/CorkscrewMissilesEffect.h"

#include "engine/scene/Description.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"
#include "player/special/WeaponTotals.h"

using namespace engine;

ENGINE_COMPONENT(CorkscrewMissilesEffect);

void CorkscrewMissilesEffect::Describe(Description<CorkscrewMissilesEffect>& type) {
    type.Base<MissileStream>();
}

int CorkscrewMissilesEffect::TotalMissilePairs() {
    return WeaponTotals::ShotCount(SkillType::CorkscrewMissiles_Weapon);
}

int CorkscrewMissilesEffect::TotalDamage() {
    return WeaponTotals::Damage(SkillType::CorkscrewMissiles_Damage);
}

void CorkscrewMissilesEffect::OnCreate() {
    mSelf = this;
    const int mostPairs = WeaponTotals::MostUnits(SkillType::CorkscrewMissiles_Weapon) +
                          SpecialWeaponButton::mBaseMissilePairs_CorkscrewMissiles;
    // Two missiles for each pair at the highest skill plus the base, so upgrades need no larger
    // pool.
    CreateMissiles(2 * mostPairs, 1);
}

void CorkscrewMissilesEffect::Launch(Projectile& missile, Vec3 origin) {
    missile.Fire(origin, kRight * m_ProjectileSpeed);
    // Damage is read at each launch, so a changed skill counts from the next missile on.
    missile.Sprite().m_Damage = TotalDamage();
}
