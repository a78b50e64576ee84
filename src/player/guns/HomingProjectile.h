#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class SphereCollider;
}

class Projectile;
class SpriteBase;

/// The sensor of a homing shot, the player's or an enemy's. It takes the first target that it touches and turns the
/// shot toward it for as long as that stays on screen.
class HomingProjectile : public engine::Component {
public:
    static void Describe(engine::Description<HomingProjectile>& type);

    /// A count of 0 switches homing off; each further one turns faster and makes the sensor a tenth larger.
    void SetHomingBehavior(int homingCount, float turnSpeedPerModifier);
    bool CanSeek() const;
    bool IsTargetLayer(std::string_view layerName) const {
        return m_TargetLayers.Contains(engine::Layers::Find(layerName));
    }

    engine::Handle<SpriteBase> m_Target;
    engine::Handle<Projectile> m_Projectile;  ///< When not set, the one on or above its object.
    float m_TurnToFaceSpeed = 75.f;           ///< Degrees a second.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void m_SpriteBase_OnSpriteSpawn();
    void m_SpriteBase_OnSpriteKill();

    engine::LayerMask m_TargetLayers =
        engine::LayerMask::Of({"Enemy", "EnemyBoss", "Environment", "EnemyWeaponShootable"});
    float m_SeekDelay = 0.f;  ///< Seconds after the spawn before it takes a target.
    bool m_FaceOnTargetFound = false;

    engine::Handle<engine::SphereCollider> m_SphereCollider;
    engine::Vec3 m_ColliderScale{1.f};
    float m_speed = 0.f;
    float m_SeekDelayStart = 0.f;
};
