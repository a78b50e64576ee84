#pragma once

#include "player/hud/flat/FlatBlockMeter.h"

/// The ship's health as flat blocks of ten points.
class PlayerHealthMeter : public FlatBlockMeter {
public:
    static constexpr int mMaxBlocks = 12;
    static inline engine::Handle<PlayerHealthMeter> mSelf;

    static void Describe(engine::Description<PlayerHealthMeter>& type);

private:
    void OnCreate() override;
    int CountBlocks(const PlayerShip& ship) const override;
};
