/*
 * Steers a shot through a trigger sphere that acts as its sensor. OnTriggerEnter picks the target,
 * OnFrame turns the shot toward it, and the sprite's spawn and kill events reset the state, so
 * that a reused shot starts without its old target. SetHomingBehavior sets the strength, and
 * OnCreate must have run before it, since it needs the collider and the scale stored there.
 */
#include "player/guns/HomingProjectile.h"

#include "core/shared/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/Projectile.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(HomingProjectile);

void HomingProjectile::Describe(Description<HomingProjectile>& type) {
    type.Needs<SphereCollider>();
    type.Field("m_Projectile", &HomingProjectile::m_Projectile);
    type.Field("m_TurnToFaceSpeed", &HomingProjectile::m_TurnToFaceSpeed);
    type.Field("m_TargetLayers", &HomingProjectile::m_TargetLayers);
    type.Field("m_SeekDelay", &HomingProjectile::m_SeekDelay);
    type.Field("m_FaceOnTargetFound", &HomingProjectile::m_FaceOnTargetFound);
}

void HomingProjectile::OnCreate() {
    m_SphereCollider = Owner().Get<SphereCollider>();
    m_ColliderScale = Owner().LocalScale();
    // A projectile set in the data wins over the search. Failing here names the broken object;
    // otherwise the event hookups below would use a null handle.
    if (!m_Projectile) m_Projectile = Owner().GetInParents<Projectile>();
    if (!m_Projectile) throw DataError(Owner().Root().Name() + ": HomingProjectile: there is no Projectile to steer");
    m_Projectile->Sprite().OnSpriteSpawn.Add(this, &HomingProjectile::m_SpriteBase_OnSpriteSpawn);
    m_Projectile->Sprite().OnSpriteKill.Add(this, &HomingProjectile::m_SpriteBase_OnSpriteKill);
}

void HomingProjectile::SetHomingBehavior(int homingCount, float turnSpeedPerModifier) {
    SetEnabled(homingCount > 0);
    m_SphereCollider->SetEnabled(homingCount > 0);
    if (homingCount <= 0) return;
    // Scales from the size stored at creation, so repeated calls don't compound. A count of 3 at
    // 20 a modifier gives 1.2 times the size and 60 degrees a second.
    Owner().SetLocalScale(m_ColliderScale * (1.f + static_cast<float>(homingCount - 1) * 0.1f));
    m_TurnToFaceSpeed = static_cast<float>(homingCount) * turnSpeedPerModifier;
}

bool HomingProjectile::CanSeek() const {
    // A start of 0 means that no delay was ever begun. With a delay of 0.5 and a spawn at 12,
    // seeking begins at 12.5.
    return m_SeekDelayStart == 0.f || Time::Passed(LevelManager::SceneTime(), m_SeekDelayStart + m_SeekDelay);
}

void HomingProjectile::m_SpriteBase_OnSpriteSpawn() {
    m_Target = nullptr;
    m_SphereCollider->SetEnabled(IsEnabled());
    m_speed = Length(m_Projectile->Sprite().Direction());
    if (m_SeekDelay > 0.f) m_SeekDelayStart = LevelManager::SceneTime();
}

void HomingProjectile::m_SpriteBase_OnSpriteKill() {
    m_Target = nullptr;
    m_SphereCollider->SetEnabled(false);
}

void HomingProjectile::OnTriggerEnter(Collider& other) {
    // The first target is kept until OnFrame drops it. A collider that enters during the delay is
    // ignored, not remembered for later.
    if (m_Target || !IsEnabled() || !CanSeek()) return;
    SpriteBase* found = other.Owner().Get<SpriteBase>();
    if (!found || !found->m_ColliderEnabled || !found->m_CurrentlyInScreen || found->m_BypassDamage ||
        !m_TargetLayers.Contains(found->m_LayerValue))
        return;
    m_Target = found;
    Object& shot = m_Projectile->Sprite().Root();
    if (m_FaceOnTargetFound) SharedCode::SetZToDirection(shot, found->Owner().Position() - shot.Position());
}

void HomingProjectile::OnFrame() {
    SpriteBase& shot = m_Projectile->Sprite();
    if (shot.m_DeflectedByPlayer || !CanSeek()) return;
    // Losing the target doesn't start a search: the shot flies on as it is until another collider
    // enters the sensor.
    if (!m_Target || !m_Target->Owner().IsActive() || !m_Target->m_CurrentlyInScreen) {
        m_Target = nullptr;
        return;
    }
    SharedCode::RotateZTowardsObject(shot.Root(), m_Target->Owner(), m_TurnToFaceSpeed);
    // Turning the object alone wouldn't change its course, so the direction is set again with the
    // length recorded at spawn.
    shot.SetDirection(shot.GetDirection2D() * m_speed);
}
