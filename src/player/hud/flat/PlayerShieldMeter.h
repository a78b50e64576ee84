#pragma once

#include "player/hud/flat/FlatBlockMeter.h"

/// The shield's remaining time as flat blocks of four seconds.
class PlayerShieldMeter : public FlatBlockMeter {
public:
    static inline engine::Handle<PlayerShieldMeter> mSelf;

    static void Describe(engine::Description<PlayerShieldMeter>& type);

private:
    void OnCreate() override;
    int CountBlocks(const PlayerShip& ship) const override;
};
