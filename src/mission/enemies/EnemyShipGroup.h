#pragma once

#include <vector>

#include "engine/scene/Component.h"

class EnemyShip;

/// A formation: the enemy ships on and under its object, which enter play together and then move on their own.
class EnemyShipGroup : public engine::Component {
public:
    static void Describe(engine::Description<EnemyShipGroup>& type);

    void Spawn(engine::Vec3 position);
    /// Every ship of it is free.
    bool Available() const;
    void Kill();
    void ResetAll();

private:
    void OnCreate() override;

    engine::Vec3 m_Direction;
    std::vector<engine::Handle<EnemyShip>> m_ShipsInGroup;
    std::vector<engine::Vec3> m_ChildLocalPositions;
};
