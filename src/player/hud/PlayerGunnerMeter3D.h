#pragma once

#include "player/hud/StatusMeter.h"

/// The HUD's row for the turrets' remaining time.
class PlayerGunnerMeter3D : public StatusMeter {
public:
    static constexpr float mGunnerDurationPerBlock = 5.f;  ///< Seconds.

    static void Describe(engine::Description<PlayerGunnerMeter3D>& type);

    PlayerGunnerMeter3D() : StatusMeter(PlayerHUD3D::Status::Gunner, AttributeLineBlockRow::AttributeType::Gunners) {}

private:
    int CountBlocks(const PlayerShip& ship) override;
};
