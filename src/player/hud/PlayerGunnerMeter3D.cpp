/*
 * Gets its block count by handing the turrets' start time and timeouts to BlocksLeft, at five
 * seconds a block.
 */
#include "player/hud/PlayerGunnerMeter3D.h"

#include "engine/scene/Description.h"
#include "player/PlayerShip.h"

using namespace engine;

ENGINE_COMPONENT(PlayerGunnerMeter3D);

void PlayerGunnerMeter3D::Describe(Description<PlayerGunnerMeter3D>& type) {
    type.Base<BlockMeter>();
}

int PlayerGunnerMeter3D::CountBlocks(const PlayerShip& ship) {
    return BlocksLeft(ship.m_GunnerStartTime, ship.m_GunnerTimeout, ship.GunnerTotalTimeout(), mGunnerDurationPerBlock);
}
