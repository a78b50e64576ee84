/*
 * Turns a sprite of an atlas into its name by looking up the enumerator's text and, for some
 * sprites, putting blanks in place of the underscores. The atlas methods differ just in which
 * sprites get the blanks; NameOf does the rest.
 */
#include "ui/atlas/SpriteNames.h"

#include <algorithm>

namespace {

template <class E>
std::string NameOf(E sprite, bool withBlanks = false) {
    std::string name(engine::EnumName(sprite));
    if (withBlanks) std::ranges::replace(name, '_', ' ');
    return name;
}

}  // namespace

std::string Atlas_HUDIcons::GetSpriteNameString(SpriteNames sprite) {
    // Armor_Bar becomes "Armor Bar", while HUDIcons_BlueShard keeps its underscore. The plain name
    // is looked up first to tell the two kinds apart.
    return NameOf(sprite, !NameOf(sprite).starts_with("HUDIcons_"));
}

std::string Atlas_HUDIconsGray::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite, true);
}

std::string Atlas_HUDParts::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite, sprite == SpriteNames::Help_Icon_Curve);
}

std::string Atlas_InAppItems::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite);
}

std::string Atlas_MissionTreeIcons::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite);
}

std::string Atlas_SkillTreeIcons::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite);
}

std::string Atlas_WeaponBays::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite);
}

std::string Atlas_WeaponProjectiles::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite);
}

std::string Atlas_WeaponIcons::GetSpriteNameString(SpriteNames sprite) {
    return NameOf(sprite);
}
