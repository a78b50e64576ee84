/*
 * Launches a queued swarm in random directions out of a fixed fan. Firing goes through this
 * class's FireMissiles, which adds to the base's queue and works out the explosion scale; the
 * base's frame update then calls Launch for each missile that leaves.
 */
#include "player/special/ForceMissilesEffect.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"
#include "player/special/WeaponTotals.h"
#include "player/special/missiles/Salvo.h"

using namespace engine;

ENGINE_COMPONENT(ForceMissilesEffect);

namespace {

constexpr int maxVelocities = 12;
constexpr float minScale = 0.1f;

}  // namespace

void ForceMissilesEffect::Describe(Description<ForceMissilesEffect>& type) {
    type.Base<MissileStream>();
    type.Field("m_spreadAngleInDegrees", &ForceMissilesEffect::m_spreadAngleInDegrees);
}

int ForceMissilesEffect::TotalMissilePairs() {
    return WeaponTotals::ShotCount(SkillType::ForceMissiles_Weapon);
}

int ForceMissilesEffect::TotalDamage() {
    return WeaponTotals::Damage(SkillType::ForceMissiles_Damage);
}

float ForceMissilesEffect::TotalForce() {
    return WeaponTotals::Figure(SkillType::ForceMissiles_Weapon, mBaseForcePower, mMaxForcePower);
}

float ForceMissilesEffect::TotalRange() {
    return WeaponTotals::Figure(SkillType::ForceMissiles_Range, mBaseForceRange, mMaxForceRange);
}

void ForceMissilesEffect::OnCreate() {
    mSelf = this;
    const int mostPairs =
        WeaponTotals::MostUnits(SkillType::ForceMissiles_Weapon) + SpecialWeaponButton::mBaseMissilePairs_ForceMissiles;
    // Three missiles for each pair, where a salvo needs two, leave half a salvo spare while
    // earlier ones still fly. The 2 sends them off in pairs.
    CreateMissiles(3 * mostPairs, 2);
    m_SpreadVelocities = Salvo::CreateFan(Owner().Forward(), maxVelocities, m_spreadAngleInDegrees);
}

void ForceMissilesEffect::FireMissiles(float rateOfFire, int missilePairs) {
    MissileStream::FireMissiles(rateOfFire, missilePairs);
    // The scale is a share of the base maximum range: a TotalRange of 1 gives 1 / 2.5 = 0.4.
    // Missiles still queued from an earlier call take the new scale too.
    m_DetonationScale = std::max(TotalRange() / MaxRange(), minScale);
}

void ForceMissilesEffect::Launch(Projectile& missile, Vec3 origin) {
    missile.Sprite().m_DetonationScale = m_DetonationScale;
    missile.Fire(origin, m_SpreadVelocities[Random().Range(0, maxVelocities)] * m_ProjectileSpeed);
    missile.Sprite().m_Damage = TotalDamage();
}
