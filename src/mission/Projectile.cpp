/*
 * Launches a pooled body by placing it, giving its sprite a direction and then activating it, at
 * once or after a delay that LevelManager counts. The sprite holds the state of the body,
 * including whether it is available, and its kill event calls off a launch that is still waiting.
 */
#include "mission/Projectile.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/ProjectileManager.h"
#include "mission/SpriteBase.h"
#include "player/guns/HomingProjectile.h"

using namespace engine;

ENGINE_COMPONENT(Projectile);

void Projectile::Describe(Description<Projectile>& type) {
    type.Needs<SpriteBase>();
    type.Method("ActivateProjectile", &Projectile::ActivateProjectile);
}

void Projectile::OnCreate() {
    m_DefaultScale = Owner().LocalScale();
    m_HomingProjectile = Owner().GetInChildren<HomingProjectile>();
    m_MeshRenderers = Owner().GetAllInChildren<MeshRenderer>();
    Sprite().OnSpriteKill.Add(this, &Projectile::CancelLaunch);
}

void Projectile::OnDisable() {
    CancelInvoke();
}

SpriteBase& Projectile::Sprite() {
    // Found on first use, so a caller need not wait for OnCreate.
    if (!m_SpriteBase) m_SpriteBase = Owner().GetInChildren<SpriteBase>();
    return *m_SpriteBase;
}

void Projectile::Fire(Vec3 position, Vec3 velocity, float launchDelay) {
    Owner().SetPosition(position);
    Sprite().SetDirection(velocity);
    if (m_ParentManager) Sprite().SetConstantForce(m_ParentManager->m_ConstantForce);

    if (launchDelay > 0.f && LevelManager::mSelf) {
        // Reserved now, or FirstAvailable would hand out the same body again during the delay.
        Sprite().m_Available = false;
        LevelManager::mSelf->AddInvoke("ActivateProjectile", this, launchDelay);
    } else {
        ActivateProjectile();
    }
}

void Projectile::ActivateProjectile() {
    Sprite().Spawn();
    Owner().SendMessage("ArmWeapon");
    for (MeshRenderer* renderer : m_MeshRenderers)
        if (renderer) renderer->SetEnabled(true);
}

void Projectile::CancelLaunch() {
    // Without this, a body killed while it waits would still come alive when the delay ran out.
    if (LevelManager::mSelf) LevelManager::mSelf->CancelCall("ActivateProjectile", *this);
}

void Projectile::Kill() {
    Sprite().Kill();
}

void Projectile::Detonate() {
    Sprite().Detonate();
}
