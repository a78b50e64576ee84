/*
 * Counts the shield's remaining seconds for a flat row twice as long as the health row.
 */
#include "player/hud/flat/PlayerShieldMeter.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "player/PlayerShip.h"
#include "player/hud/flat/PlayerHealthMeter.h"

using namespace engine;

ENGINE_COMPONENT(PlayerShieldMeter);

void PlayerShieldMeter::Describe(Description<PlayerShieldMeter>& type) {
    type.Base<FlatBlockMeter>();
}

void PlayerShieldMeter::OnCreate() {
    mSelf = this;
    MakeBlocks(2 * PlayerHealthMeter::mMaxBlocks);
}

int PlayerShieldMeter::CountBlocks(const PlayerShip& ship) const {
    if (ship.m_ShieldStartTime <= 0.f) return 0;
    const float secondsLeft = ship.m_ShieldTimeout - (LevelManager::SceneTime() - ship.m_ShieldStartTime);
    // Ten seconds left give 2.5, cut to 2 blocks; the last block stays until the start time is
    // cleared.
    return std::max(TruncateToInt(0.25f * secondsLeft), 1);
}
