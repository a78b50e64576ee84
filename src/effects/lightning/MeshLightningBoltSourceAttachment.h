#pragma once

#include "effects/ParticleSpawnManager.h"
#include "effects/lightning/HarmfulBolt.h"
#include "effects/lightning/MeshLightningBoltSourceManager.h"

/// Ties an enemy weapon to a target with a pooled bolt and a glow at each end.
class MeshLightningBoltSourceAttachment : public HarmfulBolt {
public:
    static void Describe(engine::Description<MeshLightningBoltSourceAttachment>& type);

    /// Connects to `m_BoltTarget`, in place of any bolt that is held.
    void AttachToTarget();
    void DetachTarget();
    void ChangeAttachedTarget(engine::Object* newTarget);

    engine::Handle<engine::Object> m_BoltTarget;
    MeshLightningBoltSourceManager::BoltType m_BoltType{};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ShowHit(engine::Vec3 point) override;

    /// Null for nowhere.
    void MoveTargetGlow(engine::Object* target);

    engine::Handle<engine::Object> m_TargetOnEnable;
    ParticleSpawnManager::PSController m_HitEmitter{};
    ParticleSpawnManager::AttachablePSController m_SourceEmitter{};
    ParticleSpawnManager::AttachablePSController m_TargetEmitter{};
    engine::Handle<engine::Object>
        m_GlowingTarget;  ///< Others write `m_BoltTarget`, so it cannot say where the glow is.
    int m_AttachedIdentity = 0;
};
