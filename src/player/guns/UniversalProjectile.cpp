/*
 * Sets up a shot from the player's skills and draws its trail and exhaust. SetAttributesForMods is
 * the centre: by projectile type it works out the damage, then has ApplyWarhead set the look and
 * size and SetHoming the steering. Values are built from stored bases and not from the last
 * result, so a reused shot can be set up again without growing stronger or larger. OnCreate must
 * come first, as it stores the sprite, the default scale and the trail time that the others use.
 */
#include "player/guns/UniversalProjectile.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Description.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"
#include "player/LiveSkills.h"
#include "player/guns/HomingProjectile.h"
#include "player/special/SpecialWeaponButton.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/atlas/SpriteNames.h"

using namespace engine;

using Rules = SpecialWeaponButton;

ENGINE_COMPONENT(UniversalProjectile);

namespace {

using enum Atlas_WeaponProjectiles::SpriteNames;

// Looked up by MaterialIndex, so the order must match that enum. The assertion below catches a
// wrong number of entries, not a wrong order; two indices share Plasma_Blue on purpose of the
// lookup, each needing its own entry.
constexpr std::array mSpriteNames{WeaponParticles_UniversalProjectile_Fire,
                                  WeaponParticles_Ice,
                                  WeaponParticles_Shock,
                                  Plasma_Blue,
                                  WeaponParticles_GunnerCannon,
                                  WeaponParticles_Steel,
                                  WeaponParticles_MissileStandard,
                                  WeaponParticles_UniversalProjectile_WaveBlade,
                                  Plasma_Blue,
                                  Laser_Photon_Blue};
static_assert(mSpriteNames.size() == Index(UniversalProjectile::MaterialIndex::Length));

constexpr float kTurnPerHomingUnit = 20.f;  ///< Degrees a second.
constexpr int kDamagePerTurretUnit = 25;

}  // namespace

void UniversalProjectile::Describe(Description<UniversalProjectile>& type) {
    type.Needs<Projectile>();
    type.Field("m_TrailEmitter", &UniversalProjectile::m_TrailEmitter);
    type.Field("m_ExhaustEmitter", &UniversalProjectile::m_ExhaustEmitter);
    type.Required("m_WarHead", &UniversalProjectile::m_WarHead);
    type.Required("m_ProjectileCollider", &UniversalProjectile::m_ProjectileCollider);
    type.Field("m_IsMissile", &UniversalProjectile::m_IsMissile);
    type.Field("m_ParticleEmitterOffset", &UniversalProjectile::m_ParticleEmitterOffset);
    type.Method("EnableTrail", &UniversalProjectile::EnableTrail);
}

void UniversalProjectile::OnCreate() {
    m_Projectile = Owner().Get<Projectile>();
    m_SpriteBase = &m_Projectile->Sprite();
    m_DefaultWarheadScale = m_ProjectileCollider->LocalScale();
    m_TrailRenderer = Owner().GetInChildren<TrailRenderer>();
    // Remembered because each spawn sets the renderer's duration to 0.
    if (m_TrailRenderer) m_TrailTime = m_TrailRenderer->Duration();
    m_SpriteBase->OnSpriteSpawn.Add(this, &UniversalProjectile::m_SpriteBase_OnSpriteSpawn);
    ParticleSpawnManager::QueueInstanceForEmitters(m_TrailEmitter);
    ParticleSpawnManager::QueueInstanceForEmitters(m_ExhaustEmitter);
}

void UniversalProjectile::OnFrame() {
    // A detonating shot leaves no more trail or exhaust, even if its object is still updated.
    if (m_SpriteBase->m_Detonating) return;
    const Vec3 position = m_SpriteBase->Position() + m_ParticleEmitterOffset;
    ParticleSpawnManager::SpawnEmitter(m_TrailEmitter, 1, position);
    ParticleSpawnManager::SpawnEmitter(m_ExhaustEmitter, 1, position);
}

// Otherwise a reused shot would draw a trail from where it last flew.
void UniversalProjectile::m_SpriteBase_OnSpriteSpawn() {
    if (!m_TrailRenderer) return;
    m_TrailRenderer->SetDuration(0.f);
    // Found by name, so the text must match the one registered in Describe. EnableTrail needs no
    // null check of its own here, as this line is reached only with a trail renderer.
    Invoke("EnableTrail", 0.1f);
}

void UniversalProjectile::EnableTrail() {
    m_TrailRenderer->SetDuration(m_TrailTime);
}

// Returns a count for the caller that depends on the type: the skill's units for missiles, a fixed
// 2 for gunners, and the units plus 1 for cannons. With no units a cannon still gives 1, but a
// missile gives 0.
int UniversalProjectile::SetAttributesForMods() {
    using enum SkillType;
    using Warhead = WeaponButton::WeaponType;
    // Has to be set before ApplyWarhead, which reads it. Gunner shots count as standard cannon
    // here.
    m_WarheadType = m_ProjectileType == ProjectileType::Missile ? Warhead::Warhead_Missile_Plasma
                                                                : Warhead::Warhead_Cannon_Standard;
    m_ProjectileCollider->SetPosition(Owner().Position());
    // A reference, so each branch below writes straight into the sprite's damage.
    int& damage = m_SpriteBase->m_Damage;

    if (m_ProjectileType == ProjectileType::Missile) {
        damage = Rules::mBaseDamage_PrimaryMissiles +
                 WholeSkillOffset(SidewinderMissiles_Damage, Rules::mMaxAdditionalSecondaryMissilesDamage);
        ApplyWarhead(5, MaterialIndex::Missile_Standard, true);
        SetHoming(SkillUnits(SidewinderMissiles_Homing));
        return SkillUnits(SidewinderMissiles_Weapon);
    }
    if (m_ProjectileType == ProjectileType::Gunner) {
        // Each unit adds a flat 25: 3 units give the base plus 75.
        damage = Rules::mBaseDamage_WingTurrets + SkillUnits(Consumables_TurretDamage) * kDamagePerTurretUnit;
        ApplyWarhead(1, MaterialIndex::GunnerCannon, true);
        // Switches homing off outright, so a shot that homed in an earlier use doesn't keep doing
        // so.
        SetHoming(0);
        return 2;
    }
    damage = Rules::mBaseDamage_PrimaryCannons +
             WholeSkillOffset(PrimaryWeapon_Damage, Rules::mMaxAdditionalPrimaryCannonsDamage);
    ApplyWarhead(5, MaterialIndex::Fire, true);
    SetHoming(SkillUnits(PrimaryWeapon_Homing));
    return SkillUnits(PrimaryWeapon_Cannons) + 1;
}

void UniversalProjectile::SetHoming(int homingCount) {
    // A projectile without a homing sensor is left as it is. With one, 3 units turn it at 60
    // degrees a second.
    if (HomingProjectile* homing = m_Projectile->m_HomingProjectile)
        homing->SetHomingBehavior(homingCount, kTurnPerHomingUnit);
}

void UniversalProjectile::ApplyWarhead(int scaleModifierCount, MaterialIndex matIndex, bool disableParticles) {
    m_WarHead->ApplyMesh(Atlas_WeaponProjectiles::GetSpriteNameString(mSpriteNames.at(Index(matIndex))));
    if (!m_IsMissile) {
        m_SpriteBase->m_DisableEmitters = disableParticles;
        // A count of 1 keeps the default size and 5 gives 1.4 times that. Missiles skip this
        // branch, so the count has no effect on them.
        m_ProjectileCollider->SetLocalScale(m_DefaultWarheadScale *
                                            (1.f + static_cast<float>(scaleModifierCount - 1) * 0.1f));
    } else if (m_WarheadType == WeaponButton::WeaponType::Warhead_Missile_Plasma) {
        // Overwrites the configured emitters instead of pausing them, so OnFrame then asks for
        // None for both.
        m_TrailEmitter = m_ExhaustEmitter = ParticleSpawnManager::Emitters::None;
    }
}
