#pragma once

#include "effects/ParticleSpawnManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class AudioClip;
class AudioSource;
class LineRenderer;
class ParticleSystem;
struct RayHit;
}  // namespace engine

class EnemyLaserWeaponController;
class SpriteBase;

/// A thin, straight beam that ends at the first collider on its hit layers and hurts it at intervals. Enemies, bosses,
/// the laser nova and the shield's reflections all use it. A force blast stops it.
class LaserBeam : public engine::Component {
public:
    enum class DirectionType { Forward, Manual };

    static void Describe(engine::Description<LaserBeam>& type);

    /// Times are seconds of scene time. A duration of 0 or less fires until it is stopped.
    void Fire(float duration);
    /// Until it is stopped, and without the sound of a shot.
    void FireConstant();
    void InvokeFire(float fuseLength, float duration);
    /// Fires the armed shot now.
    void FireInvoked();
    void StopFiring();
    void StopConstantFire() { m_Firing = false; }
    /// Dark and disarmed at once.
    void Reset();

    void SetDirection(engine::Vec3 direction) { m_ManualDirection = engine::Normalized(direction); }
    void InitializeForward() { m_InitialForward = Owner().Forward(); }
    engine::Vec3 Direction() const;
    bool IsFiring() const { return m_Firing; }
    bool IsInvokingOrFiring() const { return m_Invoking || m_Firing; }

    DirectionType m_DirectionType = DirectionType::Forward;
    engine::Vec3 m_ManualDirection;
    int m_Damage = 25;
    float m_MaxBeamDistance = 100.f;
    float m_MaxBeamWidth = 0.5f;
    engine::LayerMask m_HitLayers;
    engine::Handle<EnemyLaserWeaponController> m_EnemyLaserWeaponController;
    engine::Handle<SpriteBase> m_LastContactedTarget;  ///< What it touched in its last frame of firing.

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void Initialize();
    void BeginFiring(float duration);
    void UpdateFiring();
    void UpdateIdle();
    void Touch(const engine::RayHit& hit);
    void Hurt(SpriteBase& sprite) const;
    void Draw(engine::Vec3 end, float length);
    void HideLine();
    void PlayHum();
    void StopHum();

    bool m_UseCachedForward = false;
    float m_HitGap = 0.1f;   ///< Seconds between hits.
    float m_HitDepth = 0.f;  ///< How far it is drawn into what it hits.
    bool m_ApplyPoints = false;
    bool m_Debug = false;  ///< Fires constantly from its start.

    engine::Vec3 m_RendererOffset{0.f, 0.f, 0.2f};
    float m_MinBeamWidth = 0.2f;  ///< As a share of m_MaxBeamWidth.
    float m_PulseSpeed = 1.5f;
    float m_ScrollSpeed = 0.5f;
    float aniDir = 1.f;
    float m_NoiseSize = 1.f;
    engine::Handle<engine::ParticleSystem> m_FireEmitterPrefab;
    engine::Vec3 m_FireEmitterOffset;
    float m_FireEmitterMagnitude = 1.f;  ///< Added to a size factor of 1.
    ParticleSpawnManager::Emitters m_HitEmitter{};
    engine::Ref<engine::AudioClip> m_HitSound;
    engine::Ref<engine::AudioClip> m_FireShotSound;

    engine::Handle<engine::LineRenderer> m_LineRenderer;
    engine::Handle<engine::AudioSource> m_AudioSource;
    engine::Handle<engine::ParticleSystem> m_FireEmitter;
    engine::Vec3 m_InitialForward;
    bool m_Firing = false;
    float m_TimeFired = 0.f;
    float m_FireDuration = 0.f;
    bool m_Invoking = false;
    float m_InvokeFuse = 0.f;
    float m_InvokeStarted = 0.f;
    float m_LastHit = 0.f;
};
