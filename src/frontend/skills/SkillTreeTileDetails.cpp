/*
 * Runs the panel on which upgrades for one category are chosen and then applied or discarded. The
 * rows are created once and reused: Show assigns them the skills of the tapped tile, and HideRows
 * clears their choices. Every choice comes back through UpdateApplyButtons, which redraws rows,
 * tiles and point counts from the shared totals in SkillTreeRow. Apply must write to the record
 * before the panel is hidden, because hiding wipes those totals.
 */
#include "frontend/skills/SkillTreeTileDetails.h"

#include "core/Sounds.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/hub/Screens.h"
#include "frontend/skills/SkillInfoDialog.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/skills/SkillTreeTile.h"
#include "frontend/skills/SkillTreeTilePlacer.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeTileDetails);

void SkillTreeTileDetails::Describe(Description<SkillTreeTileDetails>& type) {
    type.Required("m_Button_Apply", &SkillTreeTileDetails::m_Button_Apply);
    type.Required("m_Button_Cancel", &SkillTreeTileDetails::m_Button_Cancel);
    type.Required("m_Button_BuySkillPoints", &SkillTreeTileDetails::m_Button_BuySkillPoints);
    type.Required("m_TextMesh_Heading", &SkillTreeTileDetails::m_TextMesh_Heading);
    type.Required("m_TextMesh_SkillPointsCount", &SkillTreeTileDetails::m_TextMesh_SkillPointsCount);
    type.Required("m_TextMesh_MaxCapPointsCount", &SkillTreeTileDetails::m_TextMesh_MaxCapPointsCount);
    type.Required("m_SkillTreeRowPrefab", &SkillTreeTileDetails::m_SkillTreeRowPrefab);
    type.Field("m_MaxRows", &SkillTreeTileDetails::m_MaxRows);
    type.Required("m_RowAnchor", &SkillTreeTileDetails::m_RowAnchor);
    type.Required("m_TilePlaceholder", &SkillTreeTileDetails::m_TilePlaceholder);
    type.Field("m_Audio_Open", &SkillTreeTileDetails::m_Audio_Open);
    type.Field("m_Audio_Close", &SkillTreeTileDetails::m_Audio_Close);
}

void SkillTreeTileDetails::OnCreate() {
    mSelf = this;
    SkillInfoDialog::ListenUnlessShowing(this, *m_Button_Apply, &SkillTreeTileDetails::m_Button_Apply_OnMouseUp);
    SkillInfoDialog::ListenUnlessShowing(this, *m_Button_Cancel, &SkillTreeTileDetails::ReturnToTiles);
    SkillInfoDialog::ListenUnlessShowing(this, *m_Button_BuySkillPoints,
                                         &SkillTreeTileDetails::m_Button_BuySkillPoints_OnMouseUp);
    for (int i = 0; i < m_MaxRows; ++i) m_SkillTreeRows.push_back(&Instantiate(*m_SkillTreeRowPrefab));
    // New rows start hidden, with their counters and the shared totals at zero.
    HideRows();
}

// Hide leaves a row's m_TileType in place, so a hidden row can still be found by the skill it
// showed last. Its chosen units are 0 by then.
SkillTreeRow* SkillTreeTileDetails::FindRow(SkillType type) {
    if (!mSelf) return nullptr;
    for (SkillTreeRow* row : mSelf->m_SkillTreeRows)
        if (row && row->m_TileType == type) return row;
    return nullptr;
}

int SkillTreeTileDetails::GetTempUpgradesForRow(SkillType type) {
    const SkillTreeRow* row = FindRow(type);
    return row ? row->m_TempUpgrades : 0;
}

int SkillTreeTileDetails::GetTempAndCurrentUpgradesForRow(SkillType type) {
    const SkillTreeRow* row = FindRow(type);
    return row ? row->CurrentAndTempUpgrades() : 0;
}

int SkillTreeTileDetails::GetTempMaxCapForRow(SkillType type) {
    const SkillTreeRow* row = FindRow(type);
    return row ? row->m_TempUpgrades_MaxCap : 0;
}

void SkillTreeTileDetails::Show(SkillTreeTile& tile) {
    m_SelectedSkillTreeTile = &tile;
    Owner().SetActive(true);
    UpdatePointCounts();
    SharedCode::PlayClip(m_Audio_Open);
    m_TextMesh_Heading->SetText(SkillTreeTile::GetHeadingForCategory(tile.m_SkillCategory));
    const auto typesToLoad = GetTypesForCategory(tile.m_SkillCategory);
    // Stops at the shorter of the two lists, so skills beyond m_MaxRows get no row. Row i sits i
    // times 0.8 below the anchor: the third row, with i = 2, is 1.6 lower.
    for (std::size_t i = 0; i < std::min(typesToLoad.size(), m_SkillTreeRows.size()); ++i)
        m_SkillTreeRows[i]->Show(m_RowAnchor->Position() - kUp * (mRowGap * static_cast<float>(i)), typesToLoad[i]);
    EnableApplyButton();
}

void SkillTreeTileDetails::Hide() {
    Owner().SetActive(false);
    // Must precede the point counts below, because it zeroes the totals they subtract. With 10
    // points and 4 chosen, the count goes from 6 back to 10.
    HideRows();
    InventoryHUD_BG::UpdateAttributePointsCaption();
    HideScreens<SkillInfoDialog>();
    InventoryHUD_BG::UpdateShardsCaption();
    UpdatePointCounts();
}

void SkillTreeTileDetails::HideRows() {
    for (SkillTreeRow* row : m_SkillTreeRows)
        if (row) row->Hide();
}

void SkillTreeTileDetails::UpdateApplyButtons() {
    if (!mSelf) return;
    // All rows are refreshed, not just the tapped one: the points spent there may make another row
    // unaffordable, and the units chosen there may satisfy another skill's prerequisite.
    for (SkillTreeRow* row : mSelf->m_SkillTreeRows) row->UpdateCaptions();
    if (SkillTreeTilePlacer::mSelf)
        for (SkillTreeTile* tile : SkillTreeTilePlacer::mSelf->m_SkillTreeTiles) tile->UpdateCaption();
    mSelf->UpdatePointCounts();
}

void SkillTreeTileDetails::UpdatePointCounts() {
    m_TextMesh_SkillPointsCount->SetText("x " + std::to_string(SkillTreeRow::RemainingAttributePoints()));
    m_TextMesh_MaxCapPointsCount->SetText("x " + std::to_string(SkillTreeRow::RemainingCapacityPoints()));
}

// Called on every frame as well as from Show, so the taps on the rows need not switch the button
// themselves. A single chosen unit or cap extension is enough, provided the unit costs something.
void SkillTreeTileDetails::EnableApplyButton() {
    m_Button_Apply->SetEnabled(SkillTreeRow::mAllTempAttributePointsUsed + SkillTreeRow::mAllTempCapacityPointsUsed >
                               0);
}

void SkillTreeTileDetails::ApplyUpgrades() {
    // Each row that has a skill also hides itself here, so no choices are left on it afterwards.
    for (SkillTreeRow* row : m_SkillTreeRows) row->ApplyTempUpgrades();
    InventoryHUD_BG::UpdateAttributePointsCaption();
}

void SkillTreeTileDetails::ReturnToTiles() {
    // The panel goes first, since tiles ignore taps while it is active. This also discards open
    // choices, which is how Cancel works.
    Hide();
    SkillTreeTilePlacer::ShowCategories();
    SharedCode::PlayClip(m_Audio_Close);
}

// The order matters: ReturnToTiles hides the panel and clears the choices, so calling it before
// ApplyUpgrades would lose the purchase. The refresh in between redraws the captions from the
// changed record.
void SkillTreeTileDetails::m_Button_Apply_OnMouseUp() {
    ApplyUpgrades();
    UpdateApplyButtons();
    ReturnToTiles();
}

// Drops the open choices as Cancel does, but leads to the Addins menu and does not bring the tiles
// back.
void SkillTreeTileDetails::m_Button_BuySkillPoints_OnMouseUp() {
    Hide();
    SharedCode::PlayClip(m_Audio_Close);
    if (InventoryHUD_BG::mSelf) InventoryHUD_BG::mSelf->ToggleMenuForType(InventoryButton::ButtonType::Addins);
}
