#pragma once

#include "player/hud/StatusMeter.h"

/// The HUD's row for the shield's remaining time.
class PlayerShieldMeter3D : public StatusMeter {
public:
    static constexpr float mShieldDurationPerBlock = 3.f;  ///< Seconds.

    static void Describe(engine::Description<PlayerShieldMeter3D>& type);

    PlayerShieldMeter3D() : StatusMeter(PlayerHUD3D::Status::Shield, AttributeLineBlockRow::AttributeType::Shields) {}

private:
    int CountBlocks(const PlayerShip& ship) override;
};
