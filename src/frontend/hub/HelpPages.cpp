/*
 * Holds the help texts of the hub's screens and picks the set that belongs to a screen's caption.
 * Each array element is one page, in reading order, and the result has the form that
 * HelpDialog::Show takes.
 */
#include "frontend/hub/InventoryHUD_BG.h"

namespace {

// Neighbouring literals join into one page, and only a comma ends it. A comma lost between two of
// these nine pages would merge them without an error and leave eight.
constexpr std::string_view kShop[] = {
    "The Shop is where you buy and sell items.\n"
    "The shop consists of two windows:\n"
    " 1) Weapons and Upgrades\n"
    " 2) Ship Inventory\n",
    "\"Weapons and Upgrades\" contains the items\n"
    "for sale and \"Ship Inventory\" contains the items\n"
    "you own.",
    "To Buy or Sell an item, drag the item from one\n"
    "window and drop it into the other.",
    "There are 5 kinds of items in the store:\n"
    " 1) Single Use Items\n"
    " 2) Weapon Upgrades\n"
    " 3) Enhancers\n"
    " 4) Boosters\n"
    " 5) Specials\n",
    "\"Single Use\" items will appear in the bottom\n"
    "right corner of the screen and can be used by\n"
    "tapping the icon.",
    "\"Weapon Upgrades\" items enable or upgrade your\n"
    "ships weapons. Once purchased they must be\n"
    "assigned to a Cannon or Missile slot on a weapon\n"
    "set in the Equip screen",
    "\"Enhancers\" items enhance your ships weapons.\n"
    "Once purchased they must be assigned to an\n"
    "enhancer slot on a weapon set in the Equip screen.",
    "\"Boosters\" give your ships enhancers and stats\n"
    "an additional boost.\n"
    "Once purchased they must be assigned to a\n"
    "booster slot on a weapon set in the Equip screen.",
    "\"Specials\" have special effects tha can be used\n"
    "repeatedly depending on their properties.\n"
    "Special items cannot be purchased and must be\n"
    "found by completing certain missions or defeating\n"
    "certain enemies.",
};

// Lines are broken by hand with \n, so a changed sentence needs its breaks set again.
constexpr std::string_view kEquip[] = {
    "The Equip window is where you can\n"
    "customize your ships weapons.",
    "Drag items from the \"Equipable Items\" window\n"
    "and drop them on a modifier slot to assign them\n"
    "to a weapon set.",
    "Select the weapon and exit the menu to see how\n"
    "items affect your ships weapons.",
};

// One page for each stat, six in all; the array takes its length from the list, so a new page
// needs no count changed.
constexpr std::string_view kStats[] = {
    "\"Armor\" adds a layer over your ship that protects\n"
    "your health.\n"
    "Armor lost is not counted as Ship Damage in the\n"
    "Mission summary.",
    "\"Health\" affects the amount of damage your ship\n"
    "can take before it is destroyed.",
    "\"Barter\" affects the percentage of the Shop price\n"
    "you will receive when selling items to the Shop.",
    "\"Fortune\" affects how often enemies will drop gold\n"
    "and items.\n"
    "Fortune also increases the possible number of\n"
    "gold bricks dropped.",
    "\"Turrets\" affects how long Wing Turrets will remain\n"
    "active.",
    "\"Shields\" affects how long Shields will remain\n"
    "active.",
};

// A single page, so the dialog's button reads "Ok" from the start.
constexpr std::string_view kMenu[] = {
    "Use the Menu screen to change game settings and\n"
    "to exit or restart the current mission.",
};

}  // namespace

// The match is exact and depends on case: "SHOP" finds its pages, while "Shop" gives an empty
// span, as does any unknown caption. The arrays last as long as the program, so the span stays
// valid after the return.
std::span<const std::string_view> InventoryHUD_BG::GetHelpForScreen(std::string_view caption) {
    if (caption == "SHOP") return kShop;
    if (caption == "EQUIP") return kEquip;
    if (caption == "STATS") return kStats;
    if (caption == "MENU") return kMenu;
    return {};
}
