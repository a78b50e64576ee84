/*
 * Plays a timed run of explosions at random points of a mesh, then a final burst, and tells its
 * listeners. Creation prepares the burst and queues the emitter type, StartSequence sets the
 * count, and OnFrame spends it, one explosion at a time. The small explosions come from
 * ParticleSpawnManager's pools, the burst from particle systems that this component instantiates
 * itself.
 */
#include "effects/MeshExplosionSequence.h"

#include "core/Sounds.h"
#include "effects/EffectRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"

using namespace engine;

ENGINE_COMPONENT(MeshExplosionSequence);

void MeshExplosionSequence::Describe(Description<MeshExplosionSequence>& type) {
    type.Needs<MeshRenderer>();
    type.Field("m_ExplosionClip", &MeshExplosionSequence::m_ExplosionClip);
    type.Field("m_FinalExplosionGroupPrefab", &MeshExplosionSequence::m_FinalExplosionGroupPrefab);
    type.Field("m_FinalExplosionClip", &MeshExplosionSequence::m_FinalExplosionClip);
    type.Field("m_ExplosionEmitter", &MeshExplosionSequence::m_ExplosionEmitter);
    type.Field("m_Offset", &MeshExplosionSequence::m_Offset);
    type.Field("m_ParticleCount", &MeshExplosionSequence::m_ParticleCount);
    type.Field("m_ExplosionFrequency", &MeshExplosionSequence::m_ExplosionFrequency);
}

void MeshExplosionSequence::OnCreate() {
    if (m_FinalExplosionGroupPrefab) {
        m_FinalExplosionGroup = &Instantiate(*m_FinalExplosionGroupPrefab);
        m_FinalExplosions = m_FinalExplosionGroup->GetAllInChildren<ParticleSystem>();
        // Stopped now, so that they show nothing until PlayFinalExplosion emits from them.
        for (ParticleSystem* system : m_FinalExplosions) system->Stop();
    }
    // Only queues the type: the copies exist after the manager's CreateAllInstances has run, so
    // this must come first.
    ParticleSpawnManager::QueueInstanceForSpriteSheetEmitters(m_ExplosionEmitter);
}

void MeshExplosionSequence::StartSequence(int totalExplosions) {
    // Zero makes the first explosion due as soon as the scene time has passed one interval. A
    // total of 0 or less starts nothing and raises no event.
    m_LastExplosion = 0.f;
    m_ExplosionsRemaining = totalExplosions;
}

void MeshExplosionSequence::OnFrame() {
    const float now = LevelManager::SceneTime();
    if (m_ExplosionsRemaining <= 0 || !Time::Passed(now, m_LastExplosion + m_ExplosionFrequency)) return;

    SharedCode::PlayClip(m_ExplosionClip);
    ParticleSpawnManager::SpawnSpriteSheetEmitter(m_ExplosionEmitter, PickExplosionPoint());
    // A total of 3 counts down 2, 1, 0, and the burst comes in the same frame as the third
    // explosion.
    if (--m_ExplosionsRemaining <= 0 && OnSequenceComplete.HasHandlers()) {
        PlayFinalExplosion();
        OnSequenceComplete.Raise(*this);
    }
    // Set after the event, so a run that a handler starts anew waits one interval. Counting from
    // now also means that a slow frame is not made up for with extra explosions.
    m_LastExplosion = now;
}

Vec3 MeshExplosionSequence::PickExplosionPoint() const {
    const Bounds bounds = Owner().Get<MeshRenderer>()->WorldBounds();
    const Vec3 min = bounds.Min(), max = bounds.Max();
    // Random across the width and height of the world box, but always at its lowest z, before the
    // offset is added.
    return Vec3{EffectRandom().Range(min.x, max.x), EffectRandom().Range(min.y, max.y), min.z} + m_Offset;
}

void MeshExplosionSequence::PlayFinalExplosion() {
    // Without a group the final clip is silent too, though the event is still raised.
    if (!m_FinalExplosionGroup) return;
    SharedCode::PlayClip(m_FinalExplosionClip);
    m_FinalExplosionGroup->SetPosition(Owner().Position());
    for (ParticleSystem* system : m_FinalExplosions) system->Emit(m_ParticleCount);
}
