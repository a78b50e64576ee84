/*
 * Works the hub by tapping its widgets as a player would, and throws a Failure where the game does
 * not follow. BuySkill is the longest path: it finds the skill's category, has OpenSkillCategory
 * open the hub and the details panel, picks the row's button through TapSkillRow, and then
 * applies. Nothing is remembered between calls; where the game stands is read from its own static
 * members each time.
 */
#include "drive/pilot/Shopping.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ScreenFade.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/hub/Screens.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/skills/SkillTreeTile.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "frontend/skills/SkillTreeTilePlacer.h"
#include "frontend/skills/ships/SkillTreeShipButton.h"
#include "frontend/skills/ships/SkillTreeShipSelectionDialog.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "ui/buttons/Clickable3DObject.h"

namespace drive {
namespace {

using engine::EnumName;

constexpr std::string_view kConfigCaption = "Ship Config";

void Touch(Session& game, const engine::Component& widget) {
    game.Tap(widget.Owner(), Finger(0));
}

bool IsHubOpen() {
    return IsAnyScreenActive<InventoryHUD_BG>();
}

// Searches the categories in order and takes the first whose rows include the skill.
SkillCategory CategoryWithRow(SkillType skill) {
    for (const SkillCategory category : kSkillCategories)
        if (std::ranges::count(SkillTreeTileDetails::GetTypesForCategory(category), skill) > 0) return category;
    throw Failure(fmt::format("no panel offers {}", EnumName(skill)));
}

}  // namespace

void OpenHub(Session& game) {
    // An open hub counts too, so the wait below ends without a tap when there is nothing to open.
    const auto canOpen = [&] { return IsHubOpen() || LevelManager::IsPlaying() || game.Shows(kConfigCaption); };
    // The fade has to be over before the tap. If the wait fails, no tap is made and the next check
    // waits once more before it throws.
    if (game.RunUntil([&] { return !ScreenFade::IsFading() && canOpen(); }) && !IsHubOpen())
        LevelManager::IsPlaying() ? Touch(game, *PauseButton::mSelf) : game.TapText(kConfigCaption, Finger(0));
    if (!game.RunUntil(IsHubOpen)) throw Failure("the hub did not open; " + game.DescribeScreen());
}

void CloseHub(Session& game) {
    game.TapText("Done", Finger(0));
    // There is no wait here: the hub must be gone by the time TapText returns.
    if (IsHubOpen()) throw Failure("the hub did not close; " + game.DescribeScreen());
}

void VisitHubTabs(Session& game) {
    OpenHub(game);
    for (const engine::Handle<InventoryButton>& tab : InventoryButton::mInventoryButtons) {
        // Empty slots, inactive tabs and tabs without a point on the screen cannot be tapped.
        if (!tab || !tab->Owner().IsActive() || !Session::ScreenPoint(tab->Owner())) continue;
        Touch(game, *tab);
        game.RunSeconds(1.f);
    }
}

void OpenSkillCategory(Session& game, ShipType ship, SkillCategory category) {
    OpenHub(game);
    Touch(game, *InventoryButton::mInventoryButtons[InventoryButton::ButtonType::Skills]);
    Touch(game, *SkillTreeShipSelectionDialog::mSelf->m_SkillTreeShipButtons[ship]);
    for (const SkillTreeTile* tile : SkillTreeTilePlacer::mSelf->m_SkillTreeTiles)
        if (tile->Owner().IsActive() && tile->m_SkillCategory == category) return Touch(game, *tile);
    throw Failure(fmt::format("the {} has no tile for {}", EnumName(ship), EnumName(category)));
}

void TapSkillRow(Session& game, SkillType skill, RowButton button) {
    const SkillTreeRow* row = SkillTreeTileDetails::FindRow(skill);
    if (!row || !row->Owner().IsActive()) throw Failure(fmt::format("no row shows {}", EnumName(skill)));
    // Must keep the order of RowButton, whose value is the index: Cap is 1 and so picks
    // m_Button_MaxUpgrade.
    const std::array buttons{row->m_Button_Upgrade, row->m_Button_MaxUpgrade, row->m_Button_Info};
    Touch(game, *buttons[engine::Index(button)]);
}

void BuySkill(Session& game, ShipType ship, SkillType skill, RowButton button) {
    OpenSkillCategory(game, ship, CategoryWithRow(skill));
    TapSkillRow(game, skill, button);
    const SkillTreeTileDetails& panel = *SkillTreeTileDetails::mSelf;
    // Either kind of point shows that the row took the tap. It is read before the next tap because
    // the check after that needs it too.
    const bool chosen = SkillTreeRow::mAllTempAttributePointsUsed + SkillTreeRow::mAllTempCapacityPointsUsed > 0;
    Touch(game, chosen ? *panel.m_Button_Apply : *panel.m_Button_Cancel);
    // Fails when the row took no point, after Cancel, or when the panel is still up after Apply.
    if (!chosen || panel.Owner().IsActive()) throw Failure(fmt::format("{} could not be bought", EnumName(skill)));
}

}  // namespace drive
