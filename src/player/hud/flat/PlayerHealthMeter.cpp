/*
 * Supplies the flat meter with 12 blocks and a count taken from the ship's health.
 */
#include "player/hud/flat/PlayerHealthMeter.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"

using namespace engine;

ENGINE_COMPONENT(PlayerHealthMeter);

void PlayerHealthMeter::Describe(Description<PlayerHealthMeter>& type) {
    type.Base<FlatBlockMeter>();
}

void PlayerHealthMeter::OnCreate() {
    mSelf = this;
    MakeBlocks(mMaxBlocks);
}

int PlayerHealthMeter::CountBlocks(const PlayerShip& ship) const {
    const int health = ship.m_SpriteBase->m_Health;
    // 25 health shows 2 blocks, and 1 to 9 still shows one.
    return health > 0 ? std::max(health / 10, 1) : 0;
}
