/*
 * Shows the player's level and attribute points, and passes refreshes on to the rows of attribute
 * blocks below it. OnStart collects those rows, so Initialize has none to fill before it has run.
 */
#include "frontend/hub/mission/StatsOverlay.h"

#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "mission/LevelManager.h"
#include "ui/meters/AttributeLineBlockRow.h"

using namespace engine;

ENGINE_COMPONENT(StatsOverlay);

void StatsOverlay::Describe(Description<StatsOverlay>& type) {
    type.Required("m_Level", &StatsOverlay::m_Level);
    type.Field("m_ExperienceCurrent", &StatsOverlay::m_ExperienceCurrent);
    type.Required("m_AttributePoints", &StatsOverlay::m_AttributePoints);
    type.Required("m_ResetPoints", &StatsOverlay::m_ResetPoints);
}

void StatsOverlay::OnStart() {
    mSelf = this;
    m_AttributeLineBlockRows = Owner().GetAllInChildren<AttributeLineBlockRow>();
    m_ResetPoints->OnMouseUp.Add(this, [] {
        // The button resets nothing itself; it switches the hub to the add-ins menu.
        if (InventoryHUD_BG::mSelf) InventoryHUD_BG::mSelf->ToggleMenuForType(InventoryButton::ButtonType::Addins);
    });
}

void StatsOverlay::Initialize() {
    if (LevelManager::mPlayerInfo) m_Level->SetText(std::to_string(LevelManager::mPlayerInfo->m_Level));
    for (AttributeLineBlockRow* row : m_AttributeLineBlockRows) row->Initialize();
    // Comes after the rows are initialized, and also fills in the points.
    UpdateAllItemMaterials();
}

// Can be called alone to refresh materials and points without initializing the rows again.
void StatsOverlay::UpdateAllItemMaterials() {
    for (AttributeLineBlockRow* row : m_AttributeLineBlockRows) row->UpdateItemMaterials();
    if (LevelManager::mPlayerInfo)
        m_AttributePoints->SetText(std::to_string(LevelManager::mPlayerInfo->m_AttributePoints));
}
