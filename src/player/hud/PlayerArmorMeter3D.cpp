/*
 * Shows armour as lit blocks in front of a background row that shows how many blocks are unlocked.
 */
#include "player/hud/PlayerArmorMeter3D.h"

#include "core/records/PlayerInfo.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "player/PlayerShip.h"
#include "ui/meters/AttributeLine.h"

using namespace engine;

ENGINE_COMPONENT(PlayerArmorMeter3D);

void PlayerArmorMeter3D::Describe(Description<PlayerArmorMeter3D>& type) {
    type.Base<BlockMeter>();
    type.Required("m_BlockBGPrefab", &PlayerArmorMeter3D::m_BlockBGPrefab);
}

int PlayerArmorMeter3D::UnlockedBlocks() {
    const int bought = LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_AdditionalArmorBlocks : 0;
    return bought + AttributeLine::DefaultItems(AttributeLine::AttributeType::Armor);
}

void PlayerArmorMeter3D::OnCreate() {
    mSelf = this;
    StatusMeter::OnCreate();
    m_BlocksBG = MakeRow(*m_BlockBGPrefab, kBackgroundDepth);
}

// Besides counting, this refreshes the caption and the background row, so newly bought blocks
// appear at the next call.
int PlayerArmorMeter3D::CountBlocks(const PlayerShip& ship) {
    PlayerHUD3D::ShowStatus(PlayerHUD3D::Status::Armor, UnlockedBlocks() > 0);
    ShowBlocks(m_BlocksBG, 0, UnlockedBlocks());
    // Rounds up, so any armour left keeps a block lit: 1 gives 1 block, 11 gives 2, and 0 gives
    // none.
    return (ship.m_Armor + mArmorPerBlock - 1) / mArmorPerBlock;
}
