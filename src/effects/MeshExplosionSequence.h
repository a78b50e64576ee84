#pragma once

#include "effects/ParticleSpawnManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"

/// A boss's death: a run of explosions all over the mesh on this object, and one great burst at the end.
class MeshExplosionSequence : public engine::Component {
public:
    static void Describe(engine::Description<MeshExplosionSequence>& type);

    void StartSequence(int totalExplosions);

    /// Without a handler there is no final burst either.
    engine::Event<MeshExplosionSequence&> OnSequenceComplete;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec3 PickExplosionPoint() const;
    void PlayFinalExplosion();

    engine::Ref<engine::AudioClip> m_ExplosionClip;
    engine::Handle<engine::Object> m_FinalExplosionGroupPrefab;
    engine::Ref<engine::AudioClip> m_FinalExplosionClip;
    std::vector<engine::Handle<engine::ParticleSystem>> m_FinalExplosions;
    engine::Handle<engine::Object> m_FinalExplosionGroup;
    ParticleSpawnManager::SpriteSheetEmitters m_ExplosionEmitter =
        ParticleSpawnManager::SpriteSheetEmitters::LargeExplosion;
    engine::Vec3 m_Offset{0.f, 0.f, -0.1f};
    int m_ParticleCount = 1;            ///< From each system of the final burst.
    float m_ExplosionFrequency = 0.1f;  ///< Seconds of scene time between two explosions.
    float m_LastExplosion = 0.f;
    int m_ExplosionsRemaining = 0;
};
