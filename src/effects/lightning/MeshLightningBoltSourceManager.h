#pragma once

#include <span>
#include <vector>

#include "core/shared/EnumArray.h"
#include "engine/scene/Component.h"

class MeshLightningBoltSource;

/// The mission scene's pools of enemy lightning bolts, which it hands out by a number.
class MeshLightningBoltSourceManager : public engine::Component {
public:
    enum class BoltType { None, EnemyOrangeBolt, EnemyOrangeBolt_Thin };

    static inline engine::Handle<MeshLightningBoltSourceManager> mSelf;

    static void Describe(engine::Description<MeshLightningBoltSourceManager>& type);
    /// Only a type that is queued before the manager starts gets a pool.
    static void QueueInstanceForBoltType(BoltType type);

    /// The identity of the bolt, or 0 when none is free.
    int AttachBolt(engine::Object* source, engine::Object* target, BoltType type);
    void DetachBoltByIdentity(int identity, BoltType type);
    void SetTargetByIdentity(engine::Object* target, int identity, BoltType type);
    void DetachBolt(const engine::Object* source, BoltType type);
    /// A hidden bolt stays in use, and does no damage.
    void ToggleBoltBySource(const engine::Object* source, bool enabled, BoltType type);
    bool IsShowing(int identity, BoltType type);

    void CreateInstances();
    void ResetAll();

private:
    void OnCreate() override;
    void OnStart() override { CreateInstances(); }
    void OnDestroy() override { mBoltTypesToCreate.clear(); }

    std::span<const engine::Handle<MeshLightningBoltSource>> Pool(BoltType type);
    MeshLightningBoltSource* FindByIdentity(int identity, BoltType type);

    static inline std::vector<BoltType> mBoltTypesToCreate;

    std::vector<engine::Handle<MeshLightningBoltSource>> m_BoltPrefabs;  ///< Indexed by BoltType.
    EnumArray<BoltType, std::vector<engine::Handle<MeshLightningBoltSource>>, 3> m_MeshLightningBoltSourceLists;
    bool m_InstancesCreated = false;
};
