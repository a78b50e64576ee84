#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

class SkillTreeTile;

/// Owns the tiles of the skill tree, and lays out those of a ship's categories as a band of honeycomb.
class SkillTreeTilePlacer : public engine::Component {
public:
    static void Describe(engine::Description<SkillTreeTilePlacer>& type);

    /// In the order of the tiles.
    static std::span<const SkillCategory> GetCategoriesForShipType(ShipType shipType);

    /// For the selected ship. Both do nothing without a placer.
    static void ShowCategories();
    static void Hide();

    static inline engine::Handle<SkillTreeTilePlacer> mSelf;

    std::vector<engine::Handle<SkillTreeTile>> m_SkillTreeTiles;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { Hide(); }

    engine::Handle<SkillTreeTile> m_SkillTreeTilePrefab;
    int m_MaxTiles = 10;

    engine::Vec3 m_PrefabSize;
};
