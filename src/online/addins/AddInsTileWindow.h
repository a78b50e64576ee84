#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "online/addins/AddInType.h"

class AddInsTile;

/// The catalogue of add-ins: a tile for each, four to a row within the object's own mesh, the permanent ones first and
/// then by price. The tiles are not its children, so it shows and hides them with itself.
class AddInsTileWindow : public engine::Component {
public:
    using AddInType = ::AddInType;
    using AddInCategory = ::AddInCategory;

    static void Describe(engine::Description<AddInsTileWindow>& type);

    // The tables are in AddInsCatalogue.cpp.
    static std::string_view GetItemTitle(AddInType type);
    static std::string_view GetItemDetails(AddInType type);
    static std::string GetItemNote(AddInType type);
    /// Nothing is sold; the price only orders the tiles.
    static float GetItemPrice(AddInType type);
    /// Empty for a value that is no add-in.
    static std::string GetItemSprite(AddInType type);
    static AddInCategory GetCategoryForType(AddInType type) { return GetAddInCategory(type); }
    static bool IsTypeHidden(AddInType type) { return type == AddInType::adfree; }

    void Initialize();
    static void RefreshTiles();
    int GetTotalVisibleItemsCount() const;

    static inline engine::Handle<AddInsTileWindow> mSelf;

private:
    static constexpr int maxItemsPerRow = 4;
    static constexpr float itemSpacing = 1.035f;  ///< From one tile to the next, in tiles.

    void OnCreate() override;
    void OnStart() override { UpdateItemPositions(); }
    void OnEnable() override { ToggleItemVisibility(); }
    void OnDisable() override { ToggleItemVisibility(); }
    void UpdateItemPositions();
    void ToggleItemVisibility();

    engine::Handle<AddInsTile> m_AddInsTile_Prefab;

    std::vector<engine::Handle<AddInsTile>> m_AddInsTiles;  ///< In the order in which they are shown.
};
