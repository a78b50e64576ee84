/*
 * Turns the health of the ship flown into rows of blocks, and works out from its skills how many
 * blocks it has and what each is worth. UpdateBlocks takes both figures from the static functions
 * for the live ship type, then fills the front blocks and leaves the remaining unlocked ones to
 * the background set. It also keeps m_LowestActiveBlockY up to date, the height from which the
 * status rows stack downward.
 */
#include "player/hud/PlayerHealthMeter3D.h"

#include "core/records/PlayerInfo.h"
#include "engine/scene/Description.h"
#include "frontend/skills/SkillTreeRow.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "ui/meters/AttributeLine.h"

using namespace engine;

using SharedCode::PlayerInfo;

ENGINE_COMPONENT(PlayerHealthMeter3D);

namespace {

int FreeBlocks() {
    return AttributeLine::DefaultItems(AttributeLine::AttributeType::Health);
}

}  // namespace

void PlayerHealthMeter3D::Describe(Description<PlayerHealthMeter3D>& type) {
    type.Base<BlockMeter>();
    type.Required("m_BlockBGPrefab", &PlayerHealthMeter3D::m_BlockBGPrefab);
}

// The 0 returned without a record also makes UpdateBlocks stop before it divides by this figure.
int PlayerHealthMeter3D::GetCurrentHealthPerBlockForShipType(ShipType shipType) {
    if (!LevelManager::mPlayerInfo) return 0;
    return PlayerInfo::LiveUnits(SkillType::Perks_Durability, shipType) + GetBaseHealthPerBlockForShipType(shipType);
}

// Unlike the block count in GetTotalMaxHealthBlocksForShipType, this adds the capacity upgrade as
// well.
int PlayerHealthMeter3D::GetMaxHealthPerBlockForShipType(ShipType shipType) {
    return SkillTreeRow::GetSkillMaxUpgradeExtended(SkillType::Perks_Durability, shipType) +
           GetBaseHealthPerBlockForShipType(shipType) +
           SkillTreeRow::GetSkillCapacityMaxUpgrade(SkillType::Perks_Durability, shipType);
}

int PlayerHealthMeter3D::GetTotalCurrentHealthBlocksForShipType(ShipType shipType) {
    return FreeBlocks() + PlayerInfo::LiveUnits(SkillType::Perks_MaxHealth, shipType);
}

int PlayerHealthMeter3D::GetTotalMaxHealthBlocksForShipType(ShipType shipType) {
    return FreeBlocks() + SkillTreeRow::GetSkillMaxUpgradeExtended(SkillType::Perks_MaxHealth, shipType);
}

int PlayerHealthMeter3D::HealthPerBlock() {
    return GetCurrentHealthPerBlockForShipType(PlayerInfo::LiveShipType());
}

int PlayerHealthMeter3D::TotalCurrentHealthBlocks() {
    return GetTotalCurrentHealthBlocksForShipType(PlayerInfo::LiveShipType());
}

int PlayerHealthMeter3D::TotalMaxHealthBlocks() {
    return GetTotalMaxHealthBlocksForShipType(PlayerInfo::LiveShipType());
}

// Every row is made, since the player can still change ships after the scene has started.
void PlayerHealthMeter3D::OnCreate() {
    mSelf = this;
    m_Blocks = MakeBlocks(*m_BlockPrefab, mMaxBlocksPerRow * mMaxBlockRows, mMaxBlocksPerRow, 0.f);
    m_BlocksBG = MakeBlocks(*m_BlockBGPrefab, mMaxBlocksPerRow * mMaxBlockRows, mMaxBlocksPerRow, kBackgroundDepth);
}

void PlayerHealthMeter3D::SetPositions() {
    m_LowestActiveBlockY = BottomBorderOf(*m_BlocksBG.front());
    UpdateBlocks();
}

void PlayerHealthMeter3D::UpdateBlocks() {
    const PlayerShip* ship = PlayerShip::mSelf;
    const int perBlock = HealthPerBlock();
    if (!ship || perBlock <= 0) return;
    int& health = ship->m_SpriteBase->m_Health;
    const int unlocked = TotalCurrentHealthBlocks();
    // m_LastMaxBlocks starts at 0, so the first update with a ship counts all unlocked blocks as
    // new. Because health is a reference, the gain goes straight to the ship.
    const int added = unlocked - std::exchange(m_LastMaxBlocks, unlocked);
    if (added > 0) health = Clamp(health + perBlock * added, 0, ship->CombinedMaxHealth());
    // The clamp keeps the index inside the pool when the count is 0 or above its 39 blocks.
    m_LowestActiveBlockY = BottomBorderOf(*m_BlocksBG[Clamp<int>(unlocked, 1, std::ssize(m_BlocksBG)) - 1]);

    // Rounds up, so a started block still shows: at 10 a block, 41 health fills 5 and 40 fills 4.
    const int filled = (health + perBlock - 1) / perBlock;
    ShowBlocks(m_Blocks, 0, filled);
    ShowBlocks(m_BlocksBG, filled, unlocked);
}
