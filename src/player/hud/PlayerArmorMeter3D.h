/*
 * Declares an armour meter with two rows: the lit blocks, counted by CountBlocks, and a background
 * row for the unlocked ones.
 */
#pragma once

#include "player/hud/StatusMeter.h"

/// The HUD's row of armour.
class PlayerArmorMeter3D : public StatusMeter {
public:
    // Armour points that one block stands for.
    static constexpr int mArmorPerBlock = 10;
    static inline engine::Handle<PlayerArmorMeter3D> mSelf;

    static void Describe(engine::Description<PlayerArmorMeter3D>& type);
    /// Of the live record.
    static int UnlockedBlocks();

    PlayerArmorMeter3D() : StatusMeter(PlayerHUD3D::Status::Armor, AttributeLineBlockRow::AttributeType::Armor) {}

private:
    void OnCreate() override;
    int CountBlocks(const PlayerShip& ship) override;

    engine::Handle<engine::Renderer> m_BlockBGPrefab;
    // Made from m_BlockBGPrefab in OnCreate.
    Blocks m_BlocksBG;
};
