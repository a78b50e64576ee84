/*
 * Runs one tile of the catalogue: its texts, its buttons and the use of a consumable add-in.
 * SetType gives the tile its add-in, and UpdateStatus then shows it as active or with the number
 * left, as AddIns reports it. A press on Use goes through UseUnmanagedAddin, which applies the
 * effect to the live player record and counts the use only if there was an effect. The other
 * button opens the purchase dialog for the type.
 */
#include "online/addins/AddInsTile.h"

#include <fmt/format.h>

#include <optional>

#include "core/Sounds.h"
#include "core/records/PlayerInfo.h"
#include "core/shared/Formats.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "online/addins/AddInPurchaseDialog.h"
#include "online/addins/AddIns.h"
#include "online/addins/AddInsTileWindow.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/dialogs/EventCaption.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(AddInsTile);

namespace {

constexpr Color kCyan{0.f, 1.f, 1.f};
constexpr Color kRed{1.f, 0.f, 0.f};

// The caption follows the number: 1 gives "+ 1 Attribute Point" and 5 gives "+ 5 Attribute
// Points".
std::string GivePoints(PlayerInfo& player, int points) {
    player.m_AttributePoints += points;
    return fmt::format("+ {} Attribute Point{}", points, points > 1 ? "s" : "");
}

// When the player record reports that nothing was taken back, the empty result keeps the add-in
// from being spent. Otherwise the caption names the kinds that were: 12 and 3 give "12 Skill and 3
// Capacity Points(s) Reset".
std::optional<std::string> ResetSkills(PlayerInfo& player) {
    int skill = 0, capacity = 0;
    if (!player.DeAllocateAllSkillPoints(skill, capacity)) return std::nullopt;
    std::string caption;
    if (skill > 0) caption += FormatWhole(skill) + " Skill";
    if (skill > 0 && capacity > 0) caption += " and ";
    if (capacity > 0) caption += FormatWhole(capacity) + " Capacity";
    return caption + " Points(s) Reset";
}

/// Gives the caption that tells of the effect, or nothing when there was none.
std::optional<std::string> Apply(AddInType type, PlayerInfo& player) {
    switch (type) {
        case AddInType::skillpoints_1: return GivePoints(player, 1);
        case AddInType::skillpoints_5: return GivePoints(player, 5);
        case AddInType::skillpoints_10: return GivePoints(player, 10);
        case AddInType::skillpoints_25: return GivePoints(player, 25);
        case AddInType::skillreset: return ResetSkills(player);
        case AddInType::capacityshards_1: ++player.m_CapacityPoints; return "+ 1 Capacity Shard";
        // A type with no effect on the player record gives nothing, so no use of it is counted.
        default: return std::nullopt;
    }
}

}  // namespace

void AddInsTile::Describe(Description<AddInsTile>& type) {
    type.Required("m_BackgroundMesh", &AddInsTile::m_BackgroundMesh);
    type.Required("m_Title", &AddInsTile::m_Title);
    type.Required("m_Buy", &AddInsTile::m_Buy);
    type.Required("m_StatusText", &AddInsTile::m_StatusText);
    type.Required("m_CountText", &AddInsTile::m_CountText);
    type.Required("m_Button_BuyBG", &AddInsTile::m_Button_BuyBG);
    type.Required("m_Button_UseBG", &AddInsTile::m_Button_UseBG);
    type.Required("m_Button_Buy", &AddInsTile::m_Button_Buy);
    type.Required("m_Button_Use", &AddInsTile::m_Button_Use);
    type.Required("m_AtlasSprite", &AddInsTile::m_AtlasSprite);
    type.Field("m_Audio_UseAddin", &AddInsTile::m_Audio_UseAddin);
    type.Field("m_Audio_Error", &AddInsTile::m_Audio_Error);
}

void AddInsTile::OnCreate() {
    m_Button_Use->OnMouseUp.Add(this, &AddInsTile::m_Button_Use_OnMouseUp);
    m_Button_Buy->OnMouseUp.Add(this, &AddInsTile::m_Button_Buy_OnMouseUp);
}

void AddInsTile::SetType(AddInType type) {
    m_AddInType = type;
    m_Title->SetText(AddInsTileWindow::GetItemTitle(type));
    // A type without a sprite keeps the mesh that the tile already has.
    if (const std::string sprite = AddInsTileWindow::GetItemSprite(type); !sprite.empty())
        m_AtlasSprite->ApplyMesh(sprite);
}

// GetPurchasedAddins gives 1 for a permanent add-in, so such a tile shows as active without a
// purchase.
bool AddInsTile::IsActiveItem() const {
    return GetAddInCategory(m_AddInType) == AddInCategory::Managed && AddIns::GetPurchasedAddins(m_AddInType) > 0;
}

// Unsaved uses are already taken off the count, so this turns false as soon as the last one is
// used.
bool AddInsTile::HasConsumables() const {
    return GetAddInCategory(m_AddInType) == AddInCategory::Unmanaged && AddIns::GetPurchasedAddins(m_AddInType) > 0;
}

float AddInsTile::Price() const {
    return AddInsTileWindow::GetItemPrice(m_AddInType);
}

// Run this after each change of the counts, as the tile does not watch them. A tile that is not
// active keeps the Buy button and caption as they were.
void AddInsTile::UpdateStatus() {
    m_StatusText->Owner().SetActive(IsActiveItem());
    if (IsActiveItem()) {
        m_StatusText->SetText("Active");
        m_Button_BuyBG->SetActive(true);
        m_Buy->SetText("View");
    }
    m_Button_UseBG->SetActive(HasConsumables());
    m_CountText->Owner().SetActive(HasConsumables());
    m_CountText->SetText(fmt::format("x {}", AddIns::GetPurchasedAddins(m_AddInType)));
}

void AddInsTile::UseUnmanagedAddin() {
    // There is nothing to apply the effect to without a live player record, so the add-in is kept.
    if (!HasConsumables() || !LevelManager::mPlayerInfo) return;
    // The effect comes before the count, because only its result tells whether the add-in was
    // spent. A skill reset with nothing to reset shows the red caption, plays the error sound and
    // leaves the count alone.
    const std::optional<std::string> effect = Apply(m_AddInType, *LevelManager::mPlayerInfo);
    if (EventCaption::mSelf)
        EventCaption::mSelf->Show(effect.value_or("No Points To Deallocate"), effect ? kCyan : kRed);
    InventoryHUD_BG::UpdateAttributePointsCaption();
    // This must come before UpdateStatus, which reads the count again: "x 3" becomes "x 2", and
    // after the last one the Use button disappears.
    if (effect) AddIns::UseAddIn(m_AddInType, 1);
    PlayClip(effect ? m_Audio_UseAddin : m_Audio_Error);
    UpdateStatus();
    PauseButton::UpdateSkillPointsText();
}

void AddInsTile::m_Button_Use_OnMouseUp() {
    // A tile behind an open dialog must not spend an add-in.
    if (!InventoryHUD_BG::IsDialogShowing()) UseUnmanagedAddin();
}

void AddInsTile::m_Button_Buy_OnMouseUp() {
    if (!InventoryHUD_BG::IsDialogShowing() && AddInPurchaseDialog::mSelf)
        AddInPurchaseDialog::mSelf->Show(m_AddInType);
}
