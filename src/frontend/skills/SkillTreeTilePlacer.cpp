/*
 * Creates a fixed pool of tiles and lays them out in a honeycomb, one for each category of the
 * selected ship. ShowCategories needs both this component and SkillTreeTileDetails, whose
 * placeholder marks the position of the first tile. Positions scale with the width of the prefab,
 * measured once on creation.
 */
#include "frontend/skills/SkillTreeTilePlacer.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "frontend/skills/SkillTreeOverlay.h"
#include "frontend/skills/SkillTreeTile.h"
#include "frontend/skills/SkillTreeTileDetails.h"

using namespace engine;

ENGINE_COMPONENT(SkillTreeTilePlacer);

namespace {

struct Cell {
    float column, row;
};

// Columns alternate between one tile on the centre line and two around it. The length of this
// table also limits how many tiles can be shown.
constexpr Cell kHoneycomb[] = {{0, 0}, {1, 1}, {1, -1}, {2, 0}, {3, 1}, {3, -1}, {4, 0}, {5, 1}, {5, -1}, {6, 0}};
// In widths of a tile.
constexpr float kColumnPitch = 0.8f;
constexpr float kRowPitch = 0.5f;

}  // namespace

void SkillTreeTilePlacer::Describe(Description<SkillTreeTilePlacer>& type) {
    type.Required("m_SkillTreeTilePrefab", &SkillTreeTilePlacer::m_SkillTreeTilePrefab);
    type.Field("m_MaxTiles", &SkillTreeTilePlacer::m_MaxTiles);
}

void SkillTreeTilePlacer::OnCreate() {
    mSelf = this;
    for (int i = 0; i < m_MaxTiles; ++i) m_SkillTreeTiles.push_back(&Instantiate(*m_SkillTreeTilePrefab));
    m_PrefabSize = m_SkillTreeTilePrefab->Owner().Get<MeshRenderer>()->WorldBounds().Size();
}

void SkillTreeTilePlacer::OnStart() {
    if (Renderer* marker = Owner().Get<Renderer>()) marker->SetEnabled(false);
    Hide();
}

void SkillTreeTilePlacer::ShowCategories() {
    if (!mSelf || !SkillTreeTileDetails::mSelf) return;
    const auto categories = GetCategoriesForShipType(SkillTreeOverlay::mSelectedShipType);
    const Vec3 anchor = SkillTreeTileDetails::mSelf->m_TilePlaceholder->Position();
    // Tiles past this count are left as they are, so going to a ship with fewer categories relies
    // on Hide having run before, as it does in SkillTreeOverlay::ShowShipSelection.
    const std::size_t count = std::min({categories.size(), mSelf->m_SkillTreeTiles.size(), std::size(kHoneycomb)});
    float lightSweepOffset = 0.f;
    for (std::size_t i = 0; i < count; ++i) {
        // Both axes are in tile widths. For a tile 2 wide, the cell {1, 1} lands 1.6 to the right
        // of the anchor and 1.0 above it.
        const Vec3 offset(kHoneycomb[i].column * kColumnPitch, kHoneycomb[i].row * kRowPitch, 0.f);
        mSelf->m_SkillTreeTiles[i]->ShowCategory(categories[i], anchor + offset * mSelf->m_PrefabSize.x,
                                                 lightSweepOffset);
    }
}

void SkillTreeTilePlacer::Hide() {
    // Callers use this static method without checking for an instance, so it does nothing when
    // there is none.
    if (!mSelf) return;
    for (SkillTreeTile* tile : mSelf->m_SkillTreeTiles)
        if (tile) tile->Hide();
}
