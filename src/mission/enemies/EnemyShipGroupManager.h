#pragma once

#include <vector>

#include "engine/scene/Component.h"

class EnemyShipGroup;

/// The pool of one kind of formation. Each enters play at the manager's own position.
class EnemyShipGroupManager : public engine::Component {
public:
    enum class SpawnType { Automatic, Manual };

    static void Describe(engine::Description<EnemyShipGroupManager>& type);

    /// Does nothing while every group has a ship in play.
    void ManualSpawn();
    bool AreAllShipsAvailable() const;
    void ResetAll();

private:
    void OnCreate() override;

    SpawnType m_SpawnType = SpawnType::Manual;  ///< Groups come only when asked for, whichever it says.
    engine::Handle<EnemyShipGroup> m_EnemyShipGroupPrefab;
    int m_TotalEnemies = 0;  ///< Groups.
    std::vector<engine::Handle<EnemyShipGroup>> m_EnemyShipGroups;
};
