/*
 * Lets the player choose units and cap extensions for one skill, and books them on the live
 * record. A tap on an upgrade button only raises counters: the row's own, and static totals shared
 * by all rows, so points tied up on one row are missing on the others.
 * SkillTreeTileDetails::UpdateApplyButtons then refreshes the whole panel. ApplyTempUpgrades moves
 * the choices into LevelManager::mPlayerInfo, while Hide drops them.
 */
#include "frontend/skills/SkillTreeRow.h"

#include <fmt/format.h>

#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/skills/SkillInfoDialog.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeRow);

namespace {

ShipType Ship() {
    return SkillTreeOverlay::mSelectedShipType;
}

}  // namespace

void SkillTreeRow::Describe(Description<SkillTreeRow>& type) {
    type.Required("m_TextMesh_Description", &SkillTreeRow::m_TextMesh_Description);
    type.Required("m_TextMesh_Detail", &SkillTreeRow::m_TextMesh_Detail);
    type.Required("m_TextMesh_Current", &SkillTreeRow::m_TextMesh_Current);
    type.Required("m_TextMesh_CurrentMax", &SkillTreeRow::m_TextMesh_CurrentMax);
    type.Required("m_TextMesh_Cost", &SkillTreeRow::m_TextMesh_Cost);
    type.Required("m_TextMesh_MaxCost", &SkillTreeRow::m_TextMesh_MaxCost);
    type.Required("m_Button_Upgrade", &SkillTreeRow::m_Button_Upgrade);
    type.Required("m_Button_MaxUpgrade", &SkillTreeRow::m_Button_MaxUpgrade);
    type.Required("m_Button_Info", &SkillTreeRow::m_Button_Info);
}

void SkillTreeRow::OnCreate() {
    SkillInfoDialog::ListenUnlessShowing(this, *m_Button_Upgrade, &SkillTreeRow::m_Button_Upgrade_OnMouseUp);
    SkillInfoDialog::ListenUnlessShowing(this, *m_Button_MaxUpgrade, &SkillTreeRow::m_Button_MaxUpgrade_OnMouseUp);
    // The lambda reads m_TileType at the time of the tap, so one registration serves whichever
    // skill the row shows later.
    m_Button_Info->OnMouseUp.Add(this, [this] {
        if (SkillInfoDialog::mSelf) SkillInfoDialog::mSelf->Show(m_TileType);
    });
    m_MaxUpgradeRoot = m_Button_MaxUpgrade->Owner().Parent();
}

// Subtracts what all rows together have tied up: with 10 points on the record and 4 tied up, 6
// remain. Without a live record the result is 0.
int SkillTreeRow::RemainingAttributePoints() {
    return LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_AttributePoints - mAllTempAttributePointsUsed : 0;
}

int SkillTreeRow::RemainingCapacityPoints() {
    return LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_CapacityPoints - mAllTempCapacityPointsUsed : 0;
}

// Guards two things at once: the record pointer, and the index into the per-skill arrays. Check it
// before touching either.
bool SkillTreeRow::HasSkill() const {
    return LevelManager::mPlayerInfo && PerSkill<int>::Covers(m_TileType);
}

int SkillTreeRow::CurrentAndTempUpgrades() const {
    return HasSkill() ? LevelManager::mPlayerInfo->m_WeaponSkills[Ship()][m_TileType] + m_TempUpgrades : 0;
}

int SkillTreeRow::CapExtensions() const {
    return HasSkill() ? LevelManager::mPlayerInfo->m_ExtendedUpgradeCap[Ship()][m_TileType] + m_TempUpgrades_MaxCap : 0;
}

// A chosen extension lifts the ceiling at once, before Apply. With a limit of 20, 1 extension
// bought and 1 chosen, the ceiling is 22.
int SkillTreeRow::MaxAdjusted() const {
    return GetSkillMaxUpgradeExtended(m_TileType, Ship()) + CapExtensions();
}

void SkillTreeRow::Show(Vec3 position, SkillType type) {
    m_TileType = type;
    // Cleared before UpdateCaptions, which works out the units and the remaining points from these
    // counters.
    m_TempUpgrades = mAllTempAttributePointsUsed = 0;
    Owner().SetActive(true);
    Owner().SetPosition(position);
    UpdateCaptions();
}

void SkillTreeRow::Hide() {
    Owner().SetActive(false);
    m_TempUpgrades = m_TempUpgrades_MaxCap = 0;
    mAllTempAttributePointsUsed = mAllTempCapacityPointsUsed = 0;
}

void SkillTreeRow::UpdateCaptions() {
    // The panel refreshes all its rows, including those that have never been given a skill. They
    // stop here.
    if (!HasSkill()) return;
    m_TextMesh_Description->SetText(GetSkillDescription(m_TileType));
    m_TextMesh_Detail->SetText(GetSkillDetailCurrentValue(m_TileType, Ship()));
    m_TextMesh_Current->SetText(fmt::format("{} / {}", CurrentAndTempUpgrades(), MaxAdjusted()));
    m_TextMesh_Cost->SetText(fmt::format("x {}", GetSkillUpgradeCost(m_TileType, Ship())));
    const int capacity = GetSkillCapacityMaxUpgrade(m_TileType, Ship());
    m_TextMesh_MaxCost->SetText(capacity > 0 ? "x 1" : "");
    m_TextMesh_CurrentMax->SetText(capacity > 0 ? fmt::format("{} / {}", CapExtensions(), capacity) : "");
    // Switches off the button's parent, and with it everything grouped under that parent, for a
    // skill that has no cap extensions.
    m_MaxUpgradeRoot->SetActive(capacity > 0);
    InventoryHUD_BG::UpdateAttributePointsCaption();
    UpdateUpgradeButton();
}

void SkillTreeRow::UpdateUpgradeButton() {
    // The ceiling and the prerequisite are tested here and not in the click handler, which looks
    // at the points alone. At 5 / 5 the button is off even with points left, until a chosen
    // extension makes it 5 / 6.
    m_Button_Upgrade->SetEnabled(RemainingAttributePoints() >= GetSkillUpgradeCost(m_TileType, Ship()) &&
                                 CurrentAndTempUpgrades() < MaxAdjusted() && GetParentSkillEnabled(m_TileType, Ship()));
    m_Button_MaxUpgrade->SetEnabled(CapExtensions() < GetSkillCapacityMaxUpgrade(m_TileType, Ship()) &&
                                    RemainingCapacityPoints() > 0);
}

void SkillTreeRow::m_Button_Upgrade_OnMouseUp() {
    const int cost = GetSkillUpgradeCost(m_TileType, Ship());
    if (RemainingAttributePoints() < cost) return;
    ++m_TempUpgrades;
    // The total grows by the cost and not by one: two units at a cost of 3 tie up 6 points.
    mAllTempAttributePointsUsed += cost;
    SkillTreeTileDetails::UpdateApplyButtons();
}

void SkillTreeRow::m_Button_MaxUpgrade_OnMouseUp() {
    if (RemainingCapacityPoints() <= 0) return;
    ++m_TempUpgrades_MaxCap;
    ++mAllTempCapacityPointsUsed;
    SkillTreeTileDetails::UpdateApplyButtons();
}

// The first row pays for the whole panel, and its Hide then clears the totals.
void SkillTreeRow::ApplyTempUpgrades() {
    if (!HasSkill()) return;
    SharedCode::PlayerInfo& player = *LevelManager::mPlayerInfo;
    player.m_WeaponSkills[Ship()][m_TileType] += m_TempUpgrades;
    player.m_ExtendedUpgradeCap[Ship()][m_TileType] += m_TempUpgrades_MaxCap;
    // If the first row has tied up 2 points and the second 3, the first subtracts 5 and the second
    // 0, yet each adds its own units to the record.
    player.m_AttributePoints -= mAllTempAttributePointsUsed;
    player.m_CapacityPoints -= mAllTempCapacityPointsUsed;
    const SpecialWeaponType weapon = SpecialWeaponButton::GetWeaponForSkillType(m_TileType);
    // Comes after the record has been raised, and is skipped for a row that gained only cap
    // extensions. LastEnum means that no special weapon belongs to the skill.
    if (m_TempUpgrades > 0 && weapon != SpecialWeaponType::LastEnum) SpecialWeaponButton::UpdateWeapon(weapon);
    InventoryHUD_BG::UpdateShardsCaption();
    PauseButton::UpdateSkillPointsText();
    // Has to stay last, because it zeroes the counters that the lines above read.
    Hide();
}
