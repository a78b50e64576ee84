#pragma once

#include "mission/LevelManager.h"
#include "player/LiveSkills.h"
#include "player/special/SpecialWeaponButton.h"

/// What a special weapon is worth with the skills of the ship flown. All give 0 without a live record.
namespace WeaponTotals {

/// `base`, and the bought share of `fullBonus`.
inline float Figure(SkillType skill, float base, float fullBonus) {
    return LevelManager::mPlayerInfo ? base + SkillOffset(skill, fullBonus) : 0.f;
}

/// The same, but the bonus comes only in whole steps.
inline float SteppedFigure(SkillType skill, float base, float fullBonus) {
    return LevelManager::mPlayerInfo ? base + static_cast<float>(WholeSkillOffset(skill, fullBonus)) : 0.f;
}

inline int Damage(SkillType skill) {
    return engine::TruncateToInt(SteppedFigure(skill, SpecialWeaponButton::GetBaseDamageForSkillTileType(skill),
                                               SpecialWeaponButton::GetMaxAdditionalDamageForSkillTileType(skill)));
}

inline float Duration(SkillType skill) {
    return Figure(skill, SpecialWeaponButton::GetBaseDurationForSkillTileType(skill),
                  SpecialWeaponButton::GetMaxAdditionalDurationForSkillTileType(skill));
}

inline int ShotCount(SkillType skill) {
    const auto& player = LevelManager::mPlayerInfo;
    return player ? SpecialWeaponButton::GetShotCountForSkillTileType(skill, player->m_ShipType) : 0;
}

/// The units that a skill has with every cap extension; pools are sized for that.
inline int MostUnits(SkillType skill) {
    const ShipType ship = SharedCode::PlayerInfo::LiveShipType();
    return SkillTreeRow::GetSkillMaxUpgradeExtended(skill, ship) +
           SkillTreeRow::GetSkillCapacityMaxUpgrade(skill, ship);
}

}  // namespace WeaponTotals
