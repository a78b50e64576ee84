#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"

/// The tile of one category on the skill tree screen.
class SkillTreeTile : public engine::Component {
public:
    using TileType = ::SkillType;
    using SkillCategory = ::SkillCategory;

    static std::span<const TileType> GetTypesForCategory(SkillCategory category);
    /// Whether the selected ship has a skill here whose prerequisite is met and whose cost can be paid.
    static bool AreAnyUpgradesAffordableForCategory(SkillCategory category);
};
