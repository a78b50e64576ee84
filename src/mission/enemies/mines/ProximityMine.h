#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class SphereCollider;
}  // namespace engine

class MeshLightningBoltSourceAttachment;
class Projectile;
class ProjectileManager;
class SpriteBase;

/// Sits on a mine's sensor, and makes the mine react when the player's ship enters that.
class ProximityMine : public engine::Component {
public:
    enum class ProximityAction {
        Explode,  ///< Warning beeps, and then a blast that hurts friend and foe.
        Seek,
        ShrapnelBurst,
        Shock  ///< A short bolt to the ship, at every contact.
    };

    static void Describe(engine::Description<ProximityMine>& type);

    void TripProximity(SpriteBase& colliderSpriteBase);
    void DetonateBurst(engine::Vec3 initialVelocity);
    void DetonateProximity();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Arm();
    void Disarm();
    void QueueBeep();
    void Audio_PlayBeep();
    void Shock(SpriteBase& player);
    void DetachFromPlayer();

    ProximityAction m_ProximityAction = ProximityAction::Explode;
    engine::Handle<Projectile> m_Projectile;
    engine::Ref<engine::AudioClip> m_Audio_Beep;
    int m_WarningBeeps = 2;
    float m_SecondsPerBeep = 1.f;
    float m_BlastRadius = 1.f;
    float m_SeekSpeed = 0.05f;
    engine::Handle<ProjectileManager> m_ShrapnelManager;
    engine::Handle<MeshLightningBoltSourceAttachment> m_MeshLightningBoltSourceAttachment;

    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<engine::SphereCollider> m_SphereCollider;
    engine::Handle<SpriteBase> m_Target;
    int m_WarningBeepsRemaining = 0;
};
