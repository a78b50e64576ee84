/*
 * Draws one category as a tile with a heading, an icon and the percentage of its upgrades that are
 * active. SkillTreeTilePlacer calls ShowCategory, which positions the tile and queues a light
 * sweep if something in the category is affordable. A tap hides all tiles and hands this one to
 * the details panel, which reads the category from it. While a choice is open on that panel,
 * UpdateCaption is called again to refresh the figures.
 */
#include "frontend/skills/SkillTreeTile.h"

#include "core/shared/Formats.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/hub/Screens.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeTileDetails.h"
#include "frontend/skills/SkillTreeTilePlacer.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/atlas/SpriteNames.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/buttons/LightSweepAnimator.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeTile);

namespace {

using enum Atlas_SkillTreeIcons::SpriteNames;

struct CategoryLook {
    std::string_view heading;
    Atlas_SkillTreeIcons::SpriteNames icon;
};

/// By SkillCategory.
constexpr CategoryLook kLooks[] = {
    {"Primary Weapons", SkillTreeIcon_PrimaryWeapons},
    {"Sidewinder Missiles", SkillTreeIcon_SidewinderMissiles},
    {"Perks", SkillTreeIcon_Perks},
    {"Consumable Weapons", SkillTreeIcon_Consumables},
    {"Force Nova", SkillTreeIcon_ForceBlast},
    {"Flame Nova", SkillTreeIcon_FlameNova},
    {"Time Warp", SkillTreeIcon_TimeWarp},
    {"Absorption Shield", SkillTreeIcon_AbsorbtionShield},
    {"Plasma Beam", SkillTreeIcon_LaserBeam},
    {"Lightning Bolt", SkillTreeIcon_LightningBolt},
    {"Plasma Seekers", SkillTreeIcon_PlasmaMissiles},
    {"Flares", SkillTreeIcon_Flares},
    {"Corkscrew Missiles", SkillTreeIcon_CorkscrewMissiles},
    {"Force Missiles", SkillTreeIcon_ForceMissiles},
    {"Laser Nova", SkillTreeIcon_LaserNova},
};
// Catches a category added without a look, but not a wrong order: the entries are found by
// position and must follow the enum.
static_assert(std::size(kLooks) == kSkillCategories.size());

constexpr float kSecondsBetweenSweeps = 0.1f;

}  // namespace

void SkillTreeTile::Describe(Description<SkillTreeTile>& type) {
    type.Needs<MeshRenderer>();
    type.Needs<Clickable3DObject>();
    type.Needs<LightSweepAnimator>();
    type.Field("m_TextMesh_AvailableUpgrades", &SkillTreeTile::m_TextMesh_AvailableUpgrades);
    type.Field("m_TextMesh_Heading", &SkillTreeTile::m_TextMesh_Heading);
}

void SkillTreeTile::OnCreate() {
    m_AtlasSprite = Owner().GetInChildren<AtlasSprite>();
    Owner().Get<Clickable3DObject>()->OnMouseUp.Add(this, &SkillTreeTile::m_Clickable3DObject_OnMouseUp);
}

std::string_view SkillTreeTile::GetHeadingForCategory(SkillCategory category) {
    // An index past the end of the table yields the fallback text and does not read beyond it.
    return Index(category) < std::size(kLooks) ? kLooks[Index(category)].heading : "Undefined";
}

// The category is stored first because Show ends in UpdateCaption, which looks up the heading,
// icon and percentage by it.
void SkillTreeTile::ShowCategory(SkillCategory category, Vec3 position, float& lightSweepOffset) {
    m_SkillCategory = category;
    Show(TileType::LastEnum, position);
    LightSweepAnimator& sweep = *Owner().Get<LightSweepAnimator>();
    sweep.SetEnabled(AreAnyUpgradesAffordableForCategory(category));
    if (!sweep.IsEnabled()) return;
    // Only tiles that sweep advance the delay, so the sweeps follow each other without gaps. If
    // the first and third tiles are affordable and the second is not, they get 0.1 and 0.2.
    lightSweepOffset += kSecondsBetweenSweeps;
    sweep.QueueLightSweep(lightSweepOffset);
}

void SkillTreeTile::Show(TileType type, Vec3 position) {
    m_TileType = type;
    Owner().SetPosition(position);
    Owner().SetActive(true);
    UpdateCaption();
}

void SkillTreeTile::UpdateCaption() {
    const ShipType ship = SkillTreeOverlay::mSelectedShipType;
    // Both counts become floats before the division, since integers would drop the fraction: 3 of
    // 12 gives 0.25 and the caption shows 25 %.
    const auto active = static_cast<float>(SkillTreeTileDetails::GetActiveUpgradesForCategory(m_SkillCategory, ship));
    const auto most = static_cast<float>(SkillTreeTileDetails::GetMaxUpgradesForCategory(m_SkillCategory, ship));
    const CategoryLook& look = kLooks[Index(m_SkillCategory)];
    // The text meshes are registered with Field and not Required, and the sprite is searched for
    // among the children, so each is tested before use.
    if (m_TextMesh_AvailableUpgrades)
        m_TextMesh_AvailableUpgrades->SetText(SharedCode::FormatWhole(active / most * 100.f) + " %");
    if (m_TextMesh_Heading) m_TextMesh_Heading->SetText(look.heading);
    if (m_AtlasSprite) m_AtlasSprite->ApplyMesh(Atlas_SkillTreeIcons::GetSpriteNameString(look.icon));
}

void SkillTreeTile::m_Clickable3DObject_OnMouseUp() {
    // Ignores the tap while a details panel is already active, so an open panel is not refilled
    // with another category.
    if (!SkillTreeTileDetails::mSelf || IsAnyScreenActive<SkillTreeTileDetails>()) return;
    SkillTreeTilePlacer::Hide();
    SkillTreeTileDetails::mSelf->Show(*this);
    UpdateCaption();
}
