/*
 * Counts the super-charger's blocks for StatusMeter to draw. The same timeout serves as row length
 * and running time, so 12 seconds left give 3 blocks.
 */
#include "player/hud/PlayerSuperChargerMeter3D.h"

#include "engine/scene/Description.h"
#include "player/PlayerShip.h"

using namespace engine;

ENGINE_COMPONENT(PlayerSuperChargerMeter3D);

void PlayerSuperChargerMeter3D::Describe(Description<PlayerSuperChargerMeter3D>& type) {
    type.Base<BlockMeter>();
}

int PlayerSuperChargerMeter3D::CountBlocks(const PlayerShip& ship) {
    return BlocksLeft(ship.m_SuperChargerStartTime, ship.m_SuperChargerTimeout, ship.m_SuperChargerTimeout,
                      mSuperChargerDurationPerBlock);
}
