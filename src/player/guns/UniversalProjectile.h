#pragma once

#include "effects/ParticleSpawnManager.h"
#include "player/WeaponButton.h"

namespace engine {
class TrailRenderer;
}

class AtlasSprite;
class Projectile;
class SpriteBase;

/// One of the player's cannon shots, missiles or turret shots. It takes its damage, look and homing from the skills.
class UniversalProjectile : public engine::Component {
public:
    enum class ProjectileType { Cannon, Missile, Gunner };
    enum class MaterialIndex {
        Fire,
        Ice,
        Shock,
        Plasma,
        GunnerCannon,
        Steel,
        Missile_Standard,
        WaveBlade,
        Missile_Plasma,
        PhotonCannon,
        Length
    };

    static void Describe(engine::Description<UniversalProjectile>& type);

    /// Applies the skills, and gives the number of guns of its kind.
    int SetAttributesForMods();
    /// Each count above 1 makes a shot a tenth larger. A missile only changes its look.
    void ApplyWarhead(int scaleModifierCount, MaterialIndex matIndex, bool disableParticles);

    ProjectileType m_ProjectileType = ProjectileType::Cannon;
    engine::Handle<Projectile> m_Projectile;
    engine::Handle<SpriteBase> m_SpriteBase;

private:
    void OnCreate() override;
    void OnFrame() override;
    void m_SpriteBase_OnSpriteSpawn();
    void EnableTrail();
    void SetHoming(int homingCount);

    ParticleSpawnManager::Emitters m_TrailEmitter{};
    ParticleSpawnManager::Emitters m_ExhaustEmitter{};
    engine::Handle<AtlasSprite> m_WarHead;
    engine::Handle<engine::Object> m_ProjectileCollider;  ///< Its scale is the shot's size.
    bool m_IsMissile = false;
    engine::Vec3 m_ParticleEmitterOffset{0.f, 0.f, 2.f};

    WeaponButton::WeaponType m_WarheadType = WeaponButton::WeaponType::LastEnum;
    engine::Vec3 m_DefaultWarheadScale{1.f};
    engine::Handle<engine::TrailRenderer> m_TrailRenderer;
    float m_TrailTime = 0.f;
};
