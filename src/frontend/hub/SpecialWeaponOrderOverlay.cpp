#include "frontend/hub/SpecialWeaponOrderOverlay.h"

#include "core/records/PlayerInfo.h"
#include "mission/LevelManager.h"

void SpecialWeaponOrderOverlay::InitializeOrders() {
    if (!mSelf) return;
    mSelf->m_OrderIndexPairs.clear();
    const auto& player = LevelManager::mPlayerInfo;
    for (SpecialWeaponType type : kSpecialWeaponTypes)
        if (SpecialWeaponButton::IsWeaponCompatableWithShip(type))
            mSelf->m_OrderIndexPairs.push_back(
                {static_cast<int>(type), player->m_SpecialWeaponButtonOrders[player->m_ShipType][type]});
}
