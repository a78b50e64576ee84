/*
 * Remembers where each ship stood at creation and puts the ships back there at every spawn,
 * however far they have flown since.
 */
#include "mission/enemies/EnemyShipGroup.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"

using namespace engine;

ENGINE_COMPONENT(EnemyShipGroup);

void EnemyShipGroup::Describe(Description<EnemyShipGroup>& type) {
    type.Field("m_Direction", &EnemyShipGroup::m_Direction);
}

void EnemyShipGroup::OnCreate() {
    m_ShipsInGroup = Owner().GetAllInChildren<EnemyShip>();
    // The depth is dropped, so a ship authored at (2, 1, 5) spawns at (2, 1, 0). The entries run
    // parallel to m_ShipsInGroup, as Spawn uses one index for both.
    for (const EnemyShip* ship : m_ShipsInGroup)
        m_ChildLocalPositions.emplace_back(Vec2(ship->Owner().LocalPosition()), 0.f);
}

void EnemyShipGroup::Spawn(Vec3 position) {
    Owner().SetActive(true);
    for (std::size_t i = 0; i < m_ShipsInGroup.size(); ++i) {
        m_ShipsInGroup[i]->m_ShipDirection = m_Direction;
        m_ShipsInGroup[i]->SpawnLocal(m_ChildLocalPositions[i]);
    }
    Owner().SetPosition(position);
}

bool EnemyShipGroup::Available() const {
    return std::ranges::all_of(m_ShipsInGroup, &EnemyShip::IsAvailable);
}

void EnemyShipGroup::Kill() {
    for (const EnemyShip* ship : m_ShipsInGroup) ship->m_SpriteBase->Kill();
}

void EnemyShipGroup::ResetAll() {
    for (EnemyShip* ship : m_ShipsInGroup) ship->ResetAll();
}
