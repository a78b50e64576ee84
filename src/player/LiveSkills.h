#pragma once

#include "core/records/PlayerInfo.h"
#include "engine/math/Math.h"
#include "frontend/skills/SkillTreeRow.h"

// What the skills of the ship flown are worth. All give 0 without a live record.

inline int SkillUnits(SkillType skill) {
    return SharedCode::PlayerInfo::LiveUnits(skill);
}

/// The bought share of a bonus that is `fullBonus` at the skill's base maximum.
inline float SkillOffset(SkillType skill, float fullBonus) {
    return SkillTreeRow::GetCurrentOffsetValue(skill, SharedCode::PlayerInfo::LiveShipType(), fullBonus);
}

inline int WholeSkillOffset(SkillType skill, float fullBonus) {
    return engine::TruncateToInt(SkillOffset(skill, fullBonus));
}
