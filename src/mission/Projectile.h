#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class HomingProjectile;
class ProjectileManager;
class SpriteBase;

/// A pooled body that can be launched: a shot, a mine, an asteroid or a pickup. Its sprite does the rest.
class Projectile : public engine::Component {
public:
    static void Describe(engine::Description<Projectile>& type);

    /// With a delay, it is reserved now and goes live that many seconds of scene time later.
    void Fire(engine::Vec3 position, engine::Vec3 velocity, float launchDelay = 0.f);
    /// Spawns its sprite and sends "ArmWeapon" to its object.
    void ActivateProjectile();
    void Kill();
    void Detonate();

    /// Works on a template too.
    SpriteBase& Sprite();

    engine::Vec3 m_DefaultScale{1.f};  ///< Size changes are relative to it.
    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<ProjectileManager> m_ParentManager;
    engine::Handle<HomingProjectile> m_HomingProjectile;

private:
    void OnCreate() override;
    void OnDisable() override;
    void CancelLaunch();

    std::vector<engine::Handle<engine::MeshRenderer>> m_MeshRenderers;
};
