/*
 * Fires a ring of pooled missiles and steers it frame by frame. FireNova sets the shared origin,
 * spacing and spin and spawns the missiles; OnFrame then places them on a circle that turns and
 * widens. Missiles that have found a target are left to fly by themselves. As the ring's state is
 * shared, a new nova also takes over missiles still on the ring.
 */
#include "player/special/FlameNovaEffect.h"

#include "core/shared/Geometry.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "mission/SpriteBase.h"
#include "player/special/WeaponTotals.h"
#include "player/special/missiles/FlameNovaProjectile.h"
#include "player/special/missiles/Salvo.h"

using namespace engine;

ENGINE_COMPONENT(FlameNovaEffect);

namespace {

constexpr float kBaseRotationSpeed = 180.f;
constexpr float kSkillRotationSpeed = 180.f;

}  // namespace

void FlameNovaEffect::Describe(Description<FlameNovaEffect>& type) {
    type.Required("m_MissilePrefab", &FlameNovaEffect::m_MissilePrefab);
    type.Field("m_RadiusSpeed", &FlameNovaEffect::m_RadiusSpeed);
}

int FlameNovaEffect::TotalMissiles() {
    return WeaponTotals::ShotCount(SkillType::FlameNova_Weapon);
}

int FlameNovaEffect::TotalDamage() {
    return WeaponTotals::Damage(SkillType::FlameNova_Damage);
}

float FlameNovaEffect::TotalRotationSpeed() {
    return WeaponTotals::Figure(SkillType::FlameNova_OrbitSpeed, kBaseRotationSpeed, kSkillRotationSpeed);
}

int FlameNovaEffect::TotalHomingCount() {
    return SkillUnits(SkillType::FlameNova_Homing);
}

void FlameNovaEffect::OnCreate() {
    mSelf = this;
    m_Missiles = Salvo::CreatePool(*m_MissilePrefab, mMaxMissiles);
}

void FlameNovaEffect::FireNova(Vec3 origin, float rotationSpeed, int damage, int totalMissiles, int homing) {
    // At least one missile is asked for, and no more than the pool holds. The spacing is worked
    // out before the loop counts this down: 8 missiles stand 45 degrees apart.
    int left = Clamp(totalMissiles, 1, mMaxMissiles);
    m_RotationSpeed = rotationSpeed;
    m_RotationPerUnit = 360.f / static_cast<float>(left);
    m_Radius = 0.f;
    m_SpawnOrigin = origin;
    for (FlameNovaProjectile* missile : m_Missiles) {
        SpriteBase& sprite = missile->Sprite();
        if (!sprite.m_Available) continue;
        sprite.Root().SetPosition(origin);
        sprite.Spawn();
        sprite.m_Damage = damage;
        sprite.m_ExternalTranslation = true;
        missile->InitializeHoming(homing);
        ++m_ActiveMissiles;
        if (--left == 0) return;
    }
}

void FlameNovaEffect::ResetAll() {
    Salvo::KillAll(m_Missiles);
    m_ActiveMissiles = 0;
}

void FlameNovaEffect::OnFrame() {
    // The count is rebuilt below from the active objects, so the ring stops updating once none is
    // left.
    if (m_ActiveMissiles <= 0) return;
    m_ActiveMissiles = 0;
    for (std::size_t i = 0; i < m_Missiles.size(); ++i) {
        const FlameNovaProjectile& missile = *m_Missiles[i];
        if (!missile.Owner().IsActive()) continue;
        ++m_ActiveMissiles;
        missile.Sprite().m_ExternalTranslation = !missile.CanSeek();
        // A seeking missile stays on the circle until its first target is found.
        if (missile.CanSeek() && missile.FirstTargetFound()) continue;
        const float angle = SharedCode::WrapDegrees(m_RotationRoot + static_cast<float>(i) * m_RotationPerUnit);
        missile.Owner().SetPosition(SharedCode::GetCircumferencePoints3(m_Radius, m_SpawnOrigin, angle));
    }
    // Advanced after the loop so that all missiles of a frame share one angle and radius. FireNova
    // does not reset the angle, so the next ring starts where this one stopped.
    m_RotationRoot = SharedCode::WrapDegrees(m_RotationRoot + m_RotationSpeed * Time::Delta());
    m_Radius += m_RadiusSpeed * Time::Delta();
}
