/*
 * Keeps a fixed pool of ready-made bolts for each queued type and lends them out. Callers queue
 * types in a static list, which OnStart or an earlier use of a pool turns into instances.
 * AttachBolt switches on a free bolt and returns its identity, which the caller passes back with
 * the same type to retarget, query or detach it. The calls by source instead reach the bolts in
 * use that share that source.
 */
#include "effects/lightning/MeshLightningBoltSourceManager.h"

#include <algorithm>

#include "effects/lightning/MeshLightningBoltSource.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(MeshLightningBoltSourceManager);

constexpr int kBoltsPerType = 30;

void MeshLightningBoltSourceManager::Describe(Description<MeshLightningBoltSourceManager>& type) {
    type.Field("m_BoltPrefabs", &MeshLightningBoltSourceManager::m_BoltPrefabs);
}

void MeshLightningBoltSourceManager::OnCreate() {
    mSelf = this;
}

void MeshLightningBoltSourceManager::QueueInstanceForBoltType(BoltType type) {
    // The list is static, so a type can be queued before a manager exists. A duplicate entry would
    // add another 30 bolts to the same pool.
    if (type != BoltType::None && std::ranges::find(mBoltTypesToCreate, type) == mBoltTypesToCreate.end())
        mBoltTypesToCreate.push_back(type);
}

void MeshLightningBoltSourceManager::CreateInstances() {
    // Runs once, whether OnStart or a call to Pool comes first.
    if (m_InstancesCreated) return;
    for (const BoltType type : mBoltTypesToCreate) {
        // Slot 0 belongs to None, so EnemyOrangeBolt needs a list of at least two prefabs. A type
        // without a prefab keeps an empty pool, and AttachBolt then returns 0.
        if (Index(type) >= m_BoltPrefabs.size() || !m_BoltPrefabs[Index(type)]) continue;
        for (int i = 0; i < kBoltsPerType; ++i)
            m_MeshLightningBoltSourceLists[type].push_back(&Instantiate(*m_BoltPrefabs[Index(type)]));
    }
    // ResetAll walks the lists directly, since Pool would enter this method again while the flag
    // is still false.
    ResetAll();
    m_InstancesCreated = true;
}

void MeshLightningBoltSourceManager::ResetAll() {
    for (const auto& pool : m_MeshLightningBoltSourceLists)
        for (MeshLightningBoltSource* bolt : pool)
            if (bolt) bolt->Owner().SetActive(false);
}

std::span<const Handle<MeshLightningBoltSource>> MeshLightningBoltSourceManager::Pool(BoltType type) {
    if (type == BoltType::None) return {};
    CreateInstances();
    return m_MeshLightningBoltSourceLists[type];
}

// While a scene is torn down the bolts can go before those who hold them, and every search skips them.
MeshLightningBoltSource* MeshLightningBoltSourceManager::FindByIdentity(int identity, BoltType type) {
    // AttachBolt reports failure as 0, so a caller can hand its result back unchecked.
    if (identity <= 0) return nullptr;
    for (MeshLightningBoltSource* bolt : Pool(type))
        if (bolt && bolt->Identity() == identity) return bolt;
    return nullptr;
}

int MeshLightningBoltSourceManager::AttachBolt(Object* source, Object* target, BoltType type) {
    for (MeshLightningBoltSource* bolt : Pool(type)) {
        if (!bolt || bolt->m_InUse) continue;
        bolt->m_Source = source;
        bolt->m_Target = target;
        bolt->m_InUse = true;
        bolt->Owner().SetActive(true);
        return bolt->Identity();
    }
    return 0;
}

void MeshLightningBoltSourceManager::DetachBoltByIdentity(int identity, BoltType type) {
    if (MeshLightningBoltSource* bolt = FindByIdentity(identity, type)) bolt->Hide();
}

void MeshLightningBoltSourceManager::SetTargetByIdentity(Object* target, int identity, BoltType type) {
    if (MeshLightningBoltSource* bolt = FindByIdentity(identity, type)) bolt->m_Target = target;
}

bool MeshLightningBoltSourceManager::IsShowing(int identity, BoltType type) {
    const MeshLightningBoltSource* bolt = FindByIdentity(identity, type);
    // A bolt that ToggleBoltBySource has switched off gives false here, though it is still in use.
    return bolt && bolt->Owner().IsActive();
}

void MeshLightningBoltSourceManager::DetachBolt(const Object* source, BoltType type) {
    for (MeshLightningBoltSource* bolt : Pool(type))
        if (bolt && bolt->m_InUse && bolt->m_Source == source) bolt->Hide();
}

void MeshLightningBoltSourceManager::ToggleBoltBySource(const Object* source, bool enabled, BoltType type) {
    for (MeshLightningBoltSource* bolt : Pool(type))
        if (bolt && bolt->m_InUse && bolt->m_Source == source) bolt->Owner().SetActive(enabled);
}
