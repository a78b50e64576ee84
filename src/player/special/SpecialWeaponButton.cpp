#include "player/special/SpecialWeaponButton.h"

#include "core/records/PlayerInfo.h"
#include "mission/LevelManager.h"

void SpecialWeaponButton::ReleaseOrderIndexes() {
    // There are buttons only in a mission.
    for (SpecialWeaponButton* button : mSpecialWeaponButtons)
        if (button) button->m_orderIndex = -1;
    if (const auto& player = LevelManager::mPlayerInfo)
        player->m_SpecialWeaponButtonOrders[player->m_ShipType].fill(-1);
}
