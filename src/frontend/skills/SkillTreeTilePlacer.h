#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

/// Lays out the tiles of a ship's skill categories.
class SkillTreeTilePlacer : public engine::Component {
public:
    /// In the order of the tiles.
    static std::span<const SkillCategory> GetCategoriesForShipType(ShipType shipType);
};
