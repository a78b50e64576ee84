/*
 * Grows a blast from the point where it was fired and pushes away the sprites it touches.
 * FireForceBlast resets the scale and activates the object, OnFrame enlarges it until it reaches
 * its limit, and OnTriggerEnter hands each sprite that may be pushed to RepelSprite. Push and
 * damage are scaled by one minus ScalePercentage(), as is the material's power.
 */
#include "player/special/ForceBlastEffect.h"

#include "core/Sounds.h"
#include "core/shared/Geometry.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "mission/SpriteBase.h"
#include "player/special/WeaponTotals.h"

using namespace engine;

ENGINE_COMPONENT(ForceBlastEffect);

namespace {

constexpr float kBlastVolume = 0.5f;
constexpr float kShipPushShare = 0.75f;
constexpr float kShipDeflection = 0.25f;  ///< Seconds, as is the next.
constexpr float kShotDeflection = 0.5f;
constexpr float kShotDamageShare = 0.5f;
/// A sprite that is faster than this is pushed less.
constexpr float kFullPushSpeed = 0.2f;
constexpr float kLeastPush = 0.05f;
constexpr float kSlowestShot = 0.1f;
constexpr float kFastestShot = 1.f;

/// Turns a projectile or a ship away from the origin, and gives the direction that it has when the push is over.
Vec3 TurnAway(SpriteBase& sprite, Vec3 origin) {
    const Vec3 before = sprite.Direction();
    if (sprite.m_ProjectileInstance) {
        // The limits give a slow shot enough speed to leave and keep a fast one in bounds. The new
        // direction is returned, so the shot goes on flying away after the push.
        const float speed = Clamp(Length(before), kSlowestShot, kFastestShot);
        sprite.SetDirection(SharedCode::CalculateVelocity(sprite.Position(), origin, speed));
        return sprite.Direction();
    }
    // Other sprites are not turned and get a zero direction to restore.
    if (!sprite.m_EnemyShipInstance) return {};
    sprite.SetDirection(SharedCode::CalculateVelocity(sprite.Position(), origin, Length(before)));
    // The ship keeps its speed while pushed and gets its old course back afterwards.
    return before;
}

}  // namespace

void ForceBlastEffect::Describe(Description<ForceBlastEffect>& type) {
    type.Needs<MeshRenderer>();
    type.Needs<Collider>();
    type.Field("m_GrowSpeed", &ForceBlastEffect::m_GrowSpeed);
    type.Field("allPowerMax", &ForceBlastEffect::allPowerMax);
    type.Field("m_AudioClip", &ForceBlastEffect::m_AudioClip);
    type.Field("m_MeleeCollision", &ForceBlastEffect::m_MeleeCollision);
}

float ForceBlastEffect::TotalRange() {
    return WeaponTotals::Figure(SkillType::ForceBurst_Range, mBaseForceRange, mMaxForceRange);
}

float ForceBlastEffect::TotalForce() {
    return WeaponTotals::Figure(SkillType::ForceBurst_Weapon, mBaseForcePower, mMaxForcePower);
}

int ForceBlastEffect::TotalDamage() {
    return WeaponTotals::Damage(SkillType::ForceBurst_Damage);
}

float ForceBlastEffect::TotalLaserDisruption() {
    return WeaponTotals::SteppedFigure(SkillType::ForceBurst_LaserDisruption,
                                       SpecialWeaponButton::mBaseForceBurstLaserDisruptionTime,
                                       SpecialWeaponButton::mMaxAdditionalForceBurstLaserDisruptionTime);
}

bool ForceBlastEffect::RepelSprite(SpriteBase& sprite, Vec3 origin, float repelSpeed, float proximityPercentage,
                                   int damage) {
    const bool isShip = sprite.m_Class == CollisionClass::Enemy;
    const float speed = (isShip ? repelSpeed * kShipPushShare : repelSpeed) * proximityPercentage;
    // Written this way round, the test also rejects a NaN.
    if (!(speed > 0.f)) return false;

    const Vec3 restoreDirection = TurnAway(sprite, origin);
    const bool turned = sprite.m_ProjectileInstance || sprite.m_EnemyShipInstance;
    const float momentum = turned ? Length(sprite.Direction()) / kFullPushSpeed : 0.f;
    // Up to a speed of 0.2 the push is full, then it falls: with a push of 0.4, a sprite at 0.3
    // gets 0.4 - 0.4 * 0.5 = 0.2. The speed is the one after TurnAway, so a shot's limits already
    // apply.
    const float push = Clamp(speed + speed * (1.f - momentum), kLeastPush, speed);
    const float nearDamage = static_cast<float>(damage) * proximityPercentage;

    if (!isShip) {
        // With 50 damage at half strength, a shot gains 12 (12.5 cut), while a ship would take 25.
        sprite.AddDeflectionDamage(TruncateToInt(nearDamage * kShotDamageShare));
        sprite.FaceDirection2D();
        // The direction must be turned before this, as the sprite is faced along it first.
        sprite.EnableDeflectedByPlayer(kShotDeflection, restoreDirection, push, true);
    } else if (const int hit = TruncateToInt(nearDamage); hit > 0 && sprite.ApplyDamage(hit, nullptr, false)) {
        sprite.Detonate();
        sprite.ApplyPoints();
    } else {
        // Reached when the hit rounds down to 0 or ApplyDamage returns false, so a ship is either
        // detonated and scored or pushed, not both.
        sprite.EnableDeflectedByPlayer(kShipDeflection, restoreDirection, push, false);
    }
    return true;
}

void ForceBlastEffect::OnCreate() {
    mSelf = this;
    m_Material = Owner().Get<MeshRenderer>()->SharedMaterial();
}

void ForceBlastEffect::FireForceBlast(float maxScale, Vec3 position, float forcePower, int damage) {
    Owner().SetLocalScale(Vec3(1.f));
    Owner().SetPosition(position);
    m_MaxScale = maxScale;
    m_ForcePower = forcePower;
    m_Damage = damage;
    // Needs the new scale and limit set above, or the blast would start with the look of the last
    // one.
    UpdateMaterial();
    Owner().SetActive(true);
    SharedCode::PlayClip(m_AudioClip, kBlastVolume);
}

void ForceBlastEffect::OnFrame() {
    const Vec3 scale = Owner().LocalScale();
    // Compares the length of the whole vector, which is 1.73 for a scale of 1 on each axis, so a
    // limit of 17.3 ends the blast at about 10 an axis.
    if (Length(scale) >= m_MaxScale) return Hide();
    // Growth is in proportion to the current size, which is why firing starts from 1 and not from
    // 0.
    Owner().SetLocalScale(scale + scale * m_GrowSpeed * Time::Delta());
    UpdateMaterial();
}

void ForceBlastEffect::UpdateMaterial() {
    m_Material->SetFloat("_AllPower", (1.f - ScalePercentage()) * allPowerMax);
}

void ForceBlastEffect::OnTriggerEnter(Collider& other) {
    SpriteBase* sprite = other.Owner().Get<SpriteBase>();
    // A sprite already being deflected is left alone, so one push is not stacked on another.
    if (!sprite || sprite->m_DeflectedByPlayer) return;
    if (sprite->m_Class == CollisionClass::Pickup || sprite->m_Class == CollisionClass::EnemyBoss) return;
    if (RepelSprite(*sprite, Owner().Position(), m_ForcePower, 1.f - ScalePercentage(), m_Damage))
        SharedCode::PlayClip(m_MeleeCollision);
}
