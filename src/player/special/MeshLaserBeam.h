#pragma once

#include "effects/ParticleSpawnManager.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class MeshRenderer;
}  // namespace engine

class SpriteBase;

/// A wide beam that follows its parent and burns everything inside it ten times a second: the player's laser weapon and
/// the enemies' plasma beams. Its child has the mesh, centred, long in its x and wide in its z, and the trigger box.
class MeshLaserBeam : public engine::Component {
public:
    static constexpr float mPlasmaBeamImpactDelay = 0.1f;

    static void Describe(engine::Description<MeshLaserBeam>& type);

    static float TotalBeamWidth();
    static int TotalDamage();
    static float TotalBeamDuration();

    void FireBeam(engine::Vec3 direction, float duration, float beamWidth, int damage);
    void Hide();
    void HandleCollision(SpriteBase* spriteBase);

    engine::Handle<engine::Object> m_BeamParent;
    engine::Vec3 m_SourceOffset{0.f, 0.f, -1.f};
    ParticleSpawnManager::AttachablePSController m_MuzzleFlashEmitter{};

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    /// Goes to its parent.
    void RebuildMesh();
    void Burn(SpriteBase& sprite) const;

    engine::Handle<engine::MeshRenderer> m_MeshRenderer;
    ParticleSpawnManager::PSController m_ImpactEmitter{};
    engine::Ref<engine::AudioClip> m_AudioClip_Hit;

    engine::Vec3 m_DefaultBeamLocalScale;
    engine::Handle<engine::AudioSource> m_AudioSource;
    float m_InitialVolume = 1.f;
    int m_damage = 50;
    float m_Duration = 1.f;
    float m_StartTime = 0.f;  ///< 0 while it does not fire.
};
