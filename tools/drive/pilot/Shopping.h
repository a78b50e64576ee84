#pragma once

#include "drive/Session.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

/// The hub, worked by taps. Each throws a Failure when the game does not follow.
namespace drive {

enum class RowButton { Upgrade, Cap, Info };

/// From the map, from mission control or from play. Nothing when it is open already.
void OpenHub(Session& game);
/// Taps Done.
void CloseHub(Session& game);
/// Opens the hub if need be, and each of its tabs that shows, in their order, a second each.
void VisitHubTabs(Session& game);

/// Opens the hub if need be, and the details panel of the category.
void OpenSkillCategory(Session& game, ShipType ship, SkillCategory category);
/// On the open details panel.
void TapSkillRow(Session& game, SkillType skill, RowButton button);
/// Buys and applies one unit, or with RowButton::Cap one cap extension, and leaves the hub open.
void BuySkill(Session& game, ShipType ship, SkillType skill, RowButton button = RowButton::Upgrade);

}  // namespace drive
