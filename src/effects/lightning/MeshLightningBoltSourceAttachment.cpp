/*
 * Keeps a pooled bolt, its glows and its collision line tied to one target. AttachToTarget borrows
 * a bolt from the manager and remembers it by identity; the later calls to move it, test it or
 * give it back go by that identity and the bolt type. OnFrame lets go of a target that has
 * vanished, and checks for a hit only while the manager shows the bolt.
 */
#include "effects/lightning/MeshLightningBoltSourceAttachment.h"

#include "engine/scene/Description.h"

using namespace engine;
using Bolts = MeshLightningBoltSourceManager;

ENGINE_COMPONENT(MeshLightningBoltSourceAttachment);

void MeshLightningBoltSourceAttachment::Describe(Description<MeshLightningBoltSourceAttachment>& type) {
    type.Base<HarmfulBolt>();
    type.Field("m_TargetOnEnable", &MeshLightningBoltSourceAttachment::m_TargetOnEnable);
    type.Field("m_BoltType", &MeshLightningBoltSourceAttachment::m_BoltType);
    type.Field("m_HitEmitter", &MeshLightningBoltSourceAttachment::m_HitEmitter);
    type.Field("m_SourceEmitter", &MeshLightningBoltSourceAttachment::m_SourceEmitter);
    type.Field("m_TargetEmitter", &MeshLightningBoltSourceAttachment::m_TargetEmitter);
}

void MeshLightningBoltSourceAttachment::OnCreate() {
    ParticleSpawnManager::QueueInstanceForPSController(m_HitEmitter);
    ParticleSpawnManager::QueueInstanceForAttachablePSController(m_SourceEmitter);
    ParticleSpawnManager::QueueInstanceForAttachablePSController(m_TargetEmitter);
    Bolts::QueueInstanceForBoltType(m_BoltType);
}

void MeshLightningBoltSourceAttachment::OnEnable() {
    m_LastHit = 0.f;
    if (!m_TargetOnEnable) return;
    // Written again at each enabling, as DetachTarget clears it when the object is disabled.
    m_BoltTarget = m_TargetOnEnable;
    AttachToTarget();
}

void MeshLightningBoltSourceAttachment::OnDisable() {
    m_LastHit = 0.f;
    DetachTarget();
}

void MeshLightningBoltSourceAttachment::OnFrame() {
    // A target is gone if it is inactive, or if the handle is empty while a bolt is still held.
    const bool targetIsGone = m_BoltTarget ? !m_BoltTarget->IsActive() : m_AttachedIdentity > 0;
    if (targetIsGone) DetachTarget();
    if (m_BoltTarget && Bolts::mSelf && Bolts::mSelf->IsShowing(m_AttachedIdentity, m_BoltType))
        CheckCollision(Owner().Position(), m_BoltTarget->Position());
}

void MeshLightningBoltSourceAttachment::ShowHit(Vec3 point) {
    ParticleSpawnManager::SpawnPSControllerEmitter(m_HitEmitter, point, 1.f);
}

void MeshLightningBoltSourceAttachment::AttachToTarget() {
    if (!Bolts::mSelf) return;
    // Gives back any bolt held so far, since its identity is overwritten next.
    Bolts::mSelf->DetachBoltByIdentity(m_AttachedIdentity, m_BoltType);
    m_AttachedIdentity = Bolts::mSelf->AttachBolt(&Owner(), m_BoltTarget, m_BoltType);
    // Detaching first keeps a second call from putting two glows on the source.
    ParticleSpawnManager::DetachPSControllerEmitter(m_SourceEmitter, Owner());
    ParticleSpawnManager::AttachPSControllerEmitter(m_SourceEmitter, Owner());
    MoveTargetGlow(m_BoltTarget);
}

void MeshLightningBoltSourceAttachment::DetachTarget() {
    if (Bolts::mSelf) {
        Bolts::mSelf->DetachBoltByIdentity(m_AttachedIdentity, m_BoltType);
        ParticleSpawnManager::DetachPSControllerEmitter(m_SourceEmitter, Owner());
        MoveTargetGlow(nullptr);
    }
    // Cleared even without a manager, so that OnFrame does not find the same target gone again.
    m_AttachedIdentity = 0;
    m_BoltTarget = nullptr;
}

void MeshLightningBoltSourceAttachment::ChangeAttachedTarget(Object* newTarget) {
    m_BoltTarget = newTarget;
    // A bolt that is already held only has its far end moved; the source glow stays.
    if (m_AttachedIdentity <= 0) return AttachToTarget();
    if (Bolts::mSelf) Bolts::mSelf->SetTargetByIdentity(newTarget, m_AttachedIdentity, m_BoltType);
    MoveTargetGlow(newTarget);
}

void MeshLightningBoltSourceAttachment::MoveTargetGlow(Object* target) {
    if (m_GlowingTarget) ParticleSpawnManager::DetachPSControllerEmitter(m_TargetEmitter, *m_GlowingTarget);
    m_GlowingTarget = target;
    if (target) ParticleSpawnManager::AttachPSControllerEmitter(m_TargetEmitter, *target);
}
