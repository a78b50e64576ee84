/*
 * Counts the shield's blocks from its start time, its own timeout and the ship's total timeout,
 * leaving placement and drawing to StatusMeter.
 */
#include "player/hud/PlayerShieldMeter3D.h"

#include "engine/scene/Description.h"
#include "player/PlayerShip.h"

using namespace engine;

ENGINE_COMPONENT(PlayerShieldMeter3D);

void PlayerShieldMeter3D::Describe(Description<PlayerShieldMeter3D>& type) {
    type.Base<BlockMeter>();
}

int PlayerShieldMeter3D::CountBlocks(const PlayerShip& ship) {
    return BlocksLeft(ship.m_ShieldStartTime, ship.m_ShieldTimeout, ship.ShieldTotalTimeout(), mShieldDurationPerBlock);
}
