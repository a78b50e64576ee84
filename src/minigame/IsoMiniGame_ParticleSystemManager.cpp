/*
 * Builds a fixed set of inactive emitters for each prefab and plays them as bursts on request.
 * SpawnEmitter is static and reaches the pools through mSelf, so without an instance it does
 * nothing.
 */
#include "minigame/IsoMiniGame_ParticleSystemManager.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_ParticleSystemManager);

void IsoMiniGame_ParticleSystemManager::Describe(Description<IsoMiniGame_ParticleSystemManager>& type) {
    type.Field("m_ParticleSystemControllerPrefabs",
               &IsoMiniGame_ParticleSystemManager::m_ParticleSystemControllerPrefabs);
    type.Field("m_CopiesPerType", &IsoMiniGame_ParticleSystemManager::m_CopiesPerType);
}

void IsoMiniGame_ParticleSystemManager::OnCreate() {
    mSelf = this;
    for (const ParticleSystemController* prefab : m_ParticleSystemControllerPrefabs) {
        // A null prefab still gets its empty pool, because pools are found by position and a gap
        // would shift the later types.
        Pool& pool = m_ParticleSystemControllerInstances.emplace_back();
        for (int i = 0; prefab && i < m_CopiesPerType; ++i)
            pool.copies.emplace_back(&Instantiate(*prefab))->Owner().SetActive(false);
    }
}

void IsoMiniGame_ParticleSystemManager::SpawnEmitter(ParticleSystemType type, Vec3 position, float scale) {
    if (!mSelf || type == ParticleSystemType::None || Index(type) > mSelf->m_ParticleSystemControllerInstances.size())
        return;
    // None has no pool, so type 1 uses pool 0 and, with three pools, type 3 is the last valid one.
    auto& [copies, next] = mSelf->m_ParticleSystemControllerInstances[Index(type) - 1];
    if (copies.empty()) return;
    copies[next]->PlayBurst(position, scale);
    next = (next + 1) % copies.size();
}
