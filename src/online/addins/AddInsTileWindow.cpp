/*
 * Builds the catalogue: a tile for each add-in type, sorted once at creation and laid out as a
 * grid over the window's own mesh. Initialize loads the counts, then places the tiles and
 * refreshes them in that order, so that they show loaded values. Hidden types have tiles too, but
 * these take no cell and stay inactive.
 */
#include "online/addins/AddInsTileWindow.h"

#include <algorithm>

#include "core/shared/EnumArray.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "online/addins/AddIns.h"
#include "online/addins/AddInsTile.h"

using namespace engine;

ENGINE_COMPONENT(AddInsTileWindow);

void AddInsTileWindow::Describe(Description<AddInsTileWindow>& type) {
    // UpdateItemPositions measures the grid's area from this renderer.
    type.Needs<Renderer>();
    type.Required("m_AddInsTile_Prefab", &AddInsTileWindow::m_AddInsTile_Prefab);
}

void AddInsTileWindow::OnCreate() {
    mSelf = this;
    for (const AddInType type : kEnumValues<AddInType>)
        m_AddInsTiles.emplace_back(&Instantiate(*m_AddInsTile_Prefab))->SetType(type);
    // Compares the category first and then the price. Several prices are equal, and the stable
    // sort keeps those tiles in the order of their types.
    std::ranges::stable_sort(m_AddInsTiles, {}, [](const AddInsTile* tile) {
        return std::pair(GetCategoryForType(tile->m_AddInType), tile->Price());
    });
}

void AddInsTileWindow::Initialize() {
    SharedCode::AddIns::Load();
    UpdateItemPositions();
    RefreshTiles();
}

void AddInsTileWindow::RefreshTiles() {
    if (!mSelf) return;
    for (AddInsTile* tile : mSelf->m_AddInsTiles) tile->UpdateStatus();
}

int AddInsTileWindow::GetTotalVisibleItemsCount() const {
    return static_cast<int>(std::ranges::count(kEnumValues<AddInType>, false, IsTypeHidden));
}

void AddInsTileWindow::UpdateItemPositions() {
    constexpr float kInset = 0.58f;  // From the corner to the first tile's middle, in tiles.
    const Bounds area = Owner().Get<Renderer>()->WorldBounds();
    const Vec3 size = m_AddInsTile_Prefab->m_BackgroundMesh->WorldBounds().Size();
    const Vec3 origin{area.Min().x + kInset * size.x, area.Max().y - kInset * size.y, area.center.z - 0.1f};
    int placed = 0;
    for (AddInsTile* tile : m_AddInsTiles) {
        // Skipping before the count goes up leaves no gap in the grid.
        if (IsTypeHidden(tile->m_AddInType)) continue;
        // The fifth visible tile has 4 placed before it, so it goes to column 0 of the second row;
        // y is negative because the rows run downwards.
        const Vec3 cell(placed % maxItemsPerRow, -(placed / maxItemsPerRow), 0);
        tile->Owner().SetPosition(origin + cell * size * itemSpacing);
        ++placed;
    }
    ToggleItemVisibility();
}

void AddInsTileWindow::ToggleItemVisibility() {
    // The tiles are separate objects, so one may be gone before the window is disabled; hence the
    // test.
    for (AddInsTile* tile : m_AddInsTiles)
        if (tile) tile->Owner().SetActive(IsRunning() && !IsTypeHidden(tile->m_AddInType));
}
