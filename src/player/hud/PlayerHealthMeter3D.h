#pragma once

#include "player/ShipType.h"
#include "player/hud/BlockMeter.h"

/// The HUD's health blocks, and the rules for how many a ship has and what each is worth.
class PlayerHealthMeter3D : public BlockMeter {
public:
    static constexpr int mMaxBlocksPerRow = 13;
    static constexpr int mMaxBlockRows = 3;
    static inline engine::Handle<PlayerHealthMeter3D> mSelf;

    static void Describe(engine::Description<PlayerHealthMeter3D>& type);

    static int GetBaseHealthPerBlockForShipType(ShipType shipType) {
        return shipType == ShipType::Devastator ? 15 : 10;
    }
    /// 0 without a live record.
    static int GetCurrentHealthPerBlockForShipType(ShipType shipType);
    static int GetMaxHealthPerBlockForShipType(ShipType shipType);
    static int GetTotalCurrentHealthBlocksForShipType(ShipType shipType);
    static int GetTotalMaxHealthBlocksForShipType(ShipType shipType);
    // The same for the ship flown.
    static int HealthPerBlock();
    static int TotalCurrentHealthBlocks();
    static int TotalMaxHealthBlocks();

    float BlockVerticalSpacing() const { return 0.6f * BlockSize().y; }
    /// After the meter has been moved to its place.
    void SetPositions();
    /// Also gives the ship the health of blocks that were unlocked since the last call.
    void UpdateBlocks();

private:
    void OnCreate() override;

    engine::Handle<engine::Renderer> m_BlockBGPrefab;

    Blocks m_BlocksBG;
    int m_LastMaxBlocks = 0;
};
