/*
 * Holds the fixed texts, prices and icons of the add-ins and answers the lookups of
 * AddInsTileWindow from them. Find turns a type into its row, and each getter that reads the table
 * has a fallback for a type outside it. The note is the exception: it depends on the category
 * alone and needs no row.
 */
#include "online/addins/AddInsTileWindow.h"
#include "ui/atlas/SpriteNames.h"

namespace {

using Sprite = Atlas_InAppItems::SpriteNames;

// The views point at string literals, so the titles and details handed out stay valid for the
// whole run.
struct Item {
    std::string_view title;
    float price;
    Sprite icon;
    std::string_view details;
};

// A row is found by the numeric value of its type, so the rows must stand in the order of
// AddInType.
constexpr Item kItems[] = {
    {"1 Skill Point", 0.99f, Sprite::InAppIcon_AttributeBlock,
     "Add 1 skill point to any of your stats without leveling up."},
    {"5 Skill Points", 2.99f, Sprite::InAppIcon_AttributeBlock_5,
     "Add 5 skill points to any of your stats without leveling up."},
    {"10 Skill Points", 4.99f, Sprite::InAppIcon_AttributeBlock_10,
     "Add 10 skill points to any of your stats without leveling up."},
    {"25 Skill Points", 9.99f, Sprite::InAppIcon_AttributeBlock_25,
     "Add 25 skill points to any of your stats without leveling up."},
    {"Skill Point Reset", 0.99f, Sprite::InAppIcon_AttributeReset,
     "Un-assigns all skill points so they can be re-allocated."},
    {"Ad Free", 0.99f, Sprite::InAppIcon_AdFree, "Permanently disable Ads."},
    {"Mission Pack", 1.99f, Sprite::InAppIcon_MissionPack1,
     "Unlocks 30 additional missions after mission 50, featuring 3 new challenging boss fights and 20 new enemies."},
    {"Multiplier Cap x 10", 0.99f, Sprite::InAppIcon_ScoreMultiplierCap,
     "Increases the max score multiplier from 5 to 10."},
    {"1 Capacity Shard", 0.99f, Sprite::InAppIcon_GreenShard, "Increases the max skill capacity of select attributes."},
    {"The Devastator", 0.99f, Sprite::InAppIcon_Devastator,
     "Unlocks the Devastator ship featuring it's own unique set of weapons and attributes."},
};
// Stops the build when a type is added without a row; it cannot notice rows in the wrong order.
static_assert(std::size(kItems) == static_cast<std::size_t>(AddInType::Length));

// A negative value becomes a huge index in the unsigned conversion, so the one comparison rejects
// values off either end.
const Item* Find(AddInType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kItems) ? &kItems[index] : nullptr;
}

}  // namespace

std::string_view AddInsTileWindow::GetItemTitle(AddInType type) {
    return Find(type) ? Find(type)->title : "Undefined";
}

std::string_view AddInsTileWindow::GetItemDetails(AddInType type) {
    return Find(type) ? Find(type)->details : "";
}

float AddInsTileWindow::GetItemPrice(AddInType type) {
    return Find(type) ? Find(type)->price : 0.f;
}

std::string AddInsTileWindow::GetItemSprite(AddInType type) {
    return Find(type) ? Atlas_InAppItems::GetSpriteNameString(Find(type)->icon) : "";
}

std::string AddInsTileWindow::GetItemNote(AddInType type) {
    return GetCategoryForType(type) == AddInCategory::Managed
               ? "Note: This item is active immediately and applies to all save slots on this device."
               : "Note: This item must be \"Used\" after it is purchased in order to take effect.";
}
