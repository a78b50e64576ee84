#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

class SkillTreeRow;

/// The panel on which the skills of one category are bought.
class SkillTreeTileDetails : public engine::Component {
public:
    /// The panel's rows from top to bottom.
    static std::span<const SkillType> GetTypesForCategory(SkillCategory category);
    static int GetMaxUpgradesForCategory(SkillCategory category, ShipType shipType);
    static int GetActiveUpgradesForCategory(SkillCategory category, ShipType shipType);
    static float GetTotalUpgradesPercentage(ShipType shipType);

    /// The units chosen on the row of that skill; 0 when no row shows it.
    static int GetTempUpgradesForRow(SkillType type);

    static inline engine::Handle<SkillTreeTileDetails> mSelf;

    std::vector<engine::Handle<SkillTreeRow>> m_SkillTreeRows;
};
