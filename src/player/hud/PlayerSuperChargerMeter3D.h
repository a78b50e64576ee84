/*
 * Declares a status row that supplies only its caption, its length and its block count; the base
 * class does the rest.
 */
#pragma once

#include "player/hud/StatusMeter.h"

/// The HUD's row for the super-charger's remaining time.
class PlayerSuperChargerMeter3D : public StatusMeter {
public:
    static constexpr float mSuperChargerDurationPerBlock = 5.f;  ///< Seconds.

    static void Describe(engine::Description<PlayerSuperChargerMeter3D>& type);

    PlayerSuperChargerMeter3D()
        : StatusMeter(PlayerHUD3D::Status::SuperCharger, AttributeLineBlockRow::AttributeType::SuperCharger) {}

private:
    // Rounded up, so a started five-second block still shows.
    int CountBlocks(const PlayerShip& ship) override;
};
