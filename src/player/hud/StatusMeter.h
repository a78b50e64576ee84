#pragma once

#include "player/hud/BlockMeter.h"
#include "player/hud/PlayerHUD3D.h"
#include "ui/meters/AttributeLineBlockRow.h"

class PlayerShip;

/// One of the rows under the health row. They stack in the order armour, shield, turrets, super-charger, each with its
/// caption, and close up when a row above is absent.
class StatusMeter : public BlockMeter {
public:
    /// Does nothing while there is no ship.
    void UpdateBlocks();

protected:
    StatusMeter(PlayerHUD3D::Status status, AttributeLineBlockRow::AttributeType attribute)
        : m_Status(status), m_Length(AttributeLineBlockRow::MaxItems(attribute)) {}

    /// For a running timer: `timeout` gives the blocks of a full row, which empties over `totalTimeout`.
    static int BlocksLeft(float startTime, float timeout, float totalTimeout, float secondsPerBlock);

    void OnCreate() override;
    Blocks MakeRow(const engine::Renderer& prefab, float depth) {
        return MakeBlocks(prefab, m_Length, m_Length, depth);
    }

private:
    virtual int CountBlocks(const PlayerShip& ship) = 0;

    void OnFrame() override;
    float BaseY(const PlayerShip& ship) const;

    PlayerHUD3D::Status m_Status;
    int m_Length;
    int m_LastBlocksValue = 0;
    float m_LastAssignedHealthBlockY = 0.f;
};
