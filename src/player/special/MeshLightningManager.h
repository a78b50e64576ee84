#pragma once

#include <optional>

#include "effects/ParticleSpawnManager.h"
#include "effects/lightning/LightningBolt3D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

class SpriteBase;

/// The lightning weapon. It shows one bolt at a time, to the best target on screen, and hurts that as the bolt ends.
class MeshLightningManager : public engine::Component {
public:
    static inline engine::Handle<MeshLightningManager> mSelf;

    static void Describe(engine::Description<MeshLightningManager>& type);

    static int TotalDamage();
    static int TotalBolts();

    /// A range of 0 is no limit.
    void FireBolt(float duration, engine::Vec3 source, int damage, float maxRange);
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void RebuildMesh();
    void Strike(SpriteBase& target) const;

    engine::Ref<engine::AudioClip> m_AudioClip_Fire;
    MeshLightningBolt::LightningDescriptor m_LightningDescriptor;
    std::string m_CameraTag;
    engine::Handle<engine::Object> m_DebugTarget;  ///< For tuning the look: a harmless bolt to it, all the time.
    ParticleSpawnManager::PSController m_ImpactEmitter = ParticleSpawnManager::PSController::MeshBeamImpact;

    std::optional<MeshLightningBolt::LightningBolt3D> m_bolt;
    engine::Ref<engine::Mesh> m_mesh;
    bool m_HasBolt = false;
    engine::Vec3 m_Source;
    engine::Handle<SpriteBase> m_TargetSprite;
    float m_BoltDuration = 1.f;
    float m_BoltStarted = 0.f;
    int m_Damage = 0;
};
