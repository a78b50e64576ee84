/*
 * Keeps pools of ready-made particle effects, so that play reuses copies instead of creating them.
 * Other code first queues the types it needs, then CreateAllInstances fills one pool for each
 * queued type, and from then on the spawn and attach calls draw on those pools through mSelf.
 * Bursts and sprite sheets take the copies in turn, while attachable effects are lent to one
 * parent at a time and found again by that parent. A call for a type without copies does nothing,
 * so callers need not check.
 */
#include "effects/ParticleSpawnManager.h"

#include <algorithm>

#include "effects/ParticleSystemController.h"
#include "effects/SpriteSheetPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ParticleSpawnManager);

namespace {

using Attachable = ParticleSpawnManager::AttachablePSController;

/// By AttachablePSController.
constexpr int kAttachableCopies[] = {0, 15, 10, 1, 60, 15, 6, 20, 10};
// Nine counts for the indices 0 to 8. CorkscrewMissileTrail has to stay the last type, or this no
// longer covers the whole table.
static_assert(std::size(kAttachableCopies) == Index(Attachable::CorkscrewMissileTrail) + 1);

/// The types of one enumeration that were asked for, in order of asking.
template <class Kind>
std::vector<Kind> mTypesToCreate;

template <class Kind>
void Queue(Kind type) {
    // Asking twice for a type adds it once. The list belongs to no manager and is not cleared
    // here, so types can be queued before a manager exists and stay queued for a later one.
    if (std::ranges::find(mTypesToCreate<Kind>, type) == mTypesToCreate<Kind>.end())
        mTypesToCreate<Kind>.push_back(type);
}

/// Fills the pool of every queued type that has none yet. `prepare` puts a new copy to rest.
template <class Kind>
void CreatePools(const auto& templates, auto& pools, auto copiesOf, auto prepare) {
    // One pool per template, so that a type's index finds both. Pools of types nobody queued stay
    // empty.
    pools.resize(templates.size());
    for (const Kind type : mTypesToCreate<Kind>) {
        if (type == Kind::None) continue;
        // A type beyond the list or with an empty slot is passed over and the rest still get their
        // copies; only the development editor logs it.
        if (Index(type) >= templates.size() || !templates[Index(type)]) {
            if (Settings::IsDevelopmentEditor()) Log::Error("Could not create instance for {}", EnumName(type));
            continue;
        }
        auto& copies = pools[Index(type)].copies;
        // Counts the copies already there, so another call adds just what is lacking: a pool with
        // 15 of 15 is left as it is.
        while (std::ssize(copies) < copiesOf(type))
            prepare(*copies.emplace_back(&Instantiate(*templates[Index(type)])));
    }
}

}  // namespace

void ParticleSpawnManager::Describe(Description<ParticleSpawnManager>& type) {
    type.Field("m_ParticleEmitters", &ParticleSpawnManager::m_ParticleEmitters);
    type.Field("m_ParticleSystemControllers", &ParticleSpawnManager::m_ParticleSystemControllers);
    type.Field("m_AttachablePSControllers", &ParticleSpawnManager::m_AttachablePSControllers);
    type.Field("m_SpriteSheetEmitters", &ParticleSpawnManager::m_SpriteSheetEmitters);
    type.Field("m_CopiesPerType", &ParticleSpawnManager::m_CopiesPerType);
    type.Field("m_SpriteSheetEmitter_CopiesPerType", &ParticleSpawnManager::m_SpriteSheetEmitter_CopiesPerType);
    type.Field("m_BypassEffects", &ParticleSpawnManager::m_BypassEffects);
}

void ParticleSpawnManager::OnCreate() {
    // The spawn and attach functions reach the pools through this, so before it is set they have
    // no effect.
    mSelf = this;
}

void ParticleSpawnManager::QueueInstanceForEmitters(Emitters type) {
    Queue(type);
}

void ParticleSpawnManager::QueueInstanceForSpriteSheetEmitters(SpriteSheetEmitters type) {
    Queue(type);
}

void ParticleSpawnManager::QueueInstanceForPSController(PSController type) {
    Queue(type);
}

void ParticleSpawnManager::QueueInstanceForAttachablePSController(AttachablePSController type) {
    Queue(type);
}

void ParticleSpawnManager::CreateAllInstances() {
    // The pools then stay empty, which turns every later spawn and attach into nothing.
    if (m_BypassEffects) return;
    CreatePools<Attachable>(
        m_AttachablePSControllers, m_AttachablePSControllerInstances,
        [](Attachable type) { return kAttachableCopies[Index(type)]; },
        [](ParticleSystemController& copy) { copy.Hide(); });
    CreatePools<Emitters>(
        m_ParticleEmitters, m_ParticleEmitterInstances, [this](Emitters) { return m_CopiesPerType; },
        [](ParticleSystem& copy) { copy.Stop(); });
    CreatePools<SpriteSheetEmitters>(
        m_SpriteSheetEmitters, m_SpriteSheetEmitterInstances,
        [this](SpriteSheetEmitters) { return m_SpriteSheetEmitter_CopiesPerType; },
        [](SpriteSheetPlayer& copy) { copy.Stop(); });
    CreatePools<PSController>(
        m_ParticleSystemControllers, m_ParticleSystemControllerInstances,
        [this](PSController) { return m_CopiesPerType; },
        [](ParticleSystemController& copy) {
            copy.Hide();
            // These copies serve PlayBurst, so looping is switched off once here.
            copy.ToggleLooping(false);
        });
}

template <class T, class Kind>
ParticleSpawnManager::Pool<T>* ParticleSpawnManager::FindPool(std::vector<Pool<T>> ParticleSpawnManager::*pools,
                                                              Kind type) {
    if (!mSelf) return nullptr;
    std::vector<Pool<T>>& all = mSelf.Get()->*pools;
    // The size is tested first because the pools have no entries at all until CreateAllInstances
    // has run.
    return Index(type) < all.size() && !all[Index(type)].copies.empty() ? &all[Index(type)] : nullptr;
}

template <class T, class Kind>
T* ParticleSpawnManager::NextCopy(std::vector<Pool<T>> ParticleSpawnManager::*pools, Kind type) {
    Pool<T>* pool = FindPool(pools, type);
    if (!pool) return nullptr;
    T* copy = pool->copies[pool->next];
    // Wraps around: with 3 copies the turns go 0, 1, 2, 0. The turn moves on whether or not the
    // caller then uses the copy.
    pool->next = (pool->next + 1) % pool->copies.size();
    return copy;
}

void ParticleSpawnManager::SpawnEmitter(Emitters type, int particles, Vec3 position) {
    if (ParticleSystem* copy = NextCopy(&ParticleSpawnManager::m_ParticleEmitterInstances, type)) {
        // Placed one unit back against the forward axis from the point asked for.
        copy->Owner().SetPosition(position - kForward);
        copy->Emit(particles);
    }
}

void ParticleSpawnManager::SpawnSpriteSheetEmitter(SpriteSheetEmitters type, Vec3 position) {
    SpriteSheetPlayer* copy = NextCopy(&ParticleSpawnManager::m_SpriteSheetEmitterInstances, type);
    // A copy that is still playing is not cut short. The request is dropped instead, even if
    // another copy is free, and the next request tries the following one.
    if (copy && !copy->IsPlaying()) copy->Play(position);
}

void ParticleSpawnManager::SpawnPSControllerEmitter(PSController type, Vec3 position, float scale) {
    if (ParticleSystemController* copy = NextCopy(&ParticleSpawnManager::m_ParticleSystemControllerInstances, type))
        copy->PlayBurst(position, scale);
}

// An attachable copy dies with a parent that is destroyed, also with one from which it was detached.
ParticleSystemController* ParticleSpawnManager::FindAttached(AttachablePSController type, const Object& parent) {
    // Entries whose copy was destroyed stay in the pool as empty handles, so each is tested before
    // use.
    if (const auto* pool = FindPool(&ParticleSpawnManager::m_AttachablePSControllerInstances, type))
        for (ParticleSystemController* copy : pool->copies)
            if (copy && copy->CurrentParent() == &parent) return copy;
    return nullptr;
}

void ParticleSpawnManager::AttachPSControllerEmitter(AttachablePSController type, Object& parent, float scale) {
    const auto* pool = FindPool(&ParticleSpawnManager::m_AttachablePSControllerInstances, type);
    // A parent holds at most one copy of a type, so attaching again changes nothing, not even the
    // scale.
    if (!pool || FindAttached(type, parent)) return;
    // Both tests are needed: an inactive copy that still has a parent is taken. When none is free,
    // as with a second parent for a type of one copy, the effect is left out.
    for (ParticleSystemController* copy : pool->copies)
        if (copy && !copy->Owner().IsActiveSelf() && !copy->CurrentParent()) return copy->Attach(parent, scale);
}

void ParticleSpawnManager::DetachPSControllerEmitter(AttachablePSController type, Object& parent) {
    // Does nothing if the parent has no copy of this type, so it can be called without knowing.
    if (ParticleSystemController* copy = FindAttached(type, parent)) copy->Detach();
}

void ParticleSpawnManager::TogglePSControllerEmitter(AttachablePSController type, Object& parent, bool show) {
    // The search goes by parent and not by visibility, so a hidden copy can be found and shown
    // again while it keeps its parent.
    if (ParticleSystemController* copy = FindAttached(type, parent)) copy->ToggleVisibility(show);
}

void ParticleSpawnManager::ToggleLoopingPSControllerEmitter(AttachablePSController type, Object& parent, bool loop) {
    // Changes only the copy on this parent; others of the same type keep their setting.
    if (ParticleSystemController* copy = FindAttached(type, parent)) copy->ToggleLooping(loop);
}
