#pragma once

#include <optional>

#include "core/saves/Difficulty.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

namespace drive {

/// A save game to start from, for runs that do not play their way there.
struct SaveSetup {
    Difficulty difficulty = Difficulty::Easy;
    ShipType ship = ShipType::Assault;
    int completed = 0;        ///< The highest mission that is done.
    bool fullSkills = false;  ///< Every skill of both ships, at its base maximum.
    int spentPoints = 0;      ///< Skill points that are spent as the autopilot would.
    int points = 0;           ///< Left to spend.
    int capacityPoints = 0;
    bool tips = false;
    bool rating = false;  ///< Whether the map may ask for one.
};

/// Stores it in a new slot and makes it the save game in use.
void CreateSave(const SaveSetup& setup);

/// What the autopilot would buy next for the live record's ship. Nothing when it is saving up, or has everything.
std::optional<SkillType> ChooseSkill();

}  // namespace drive
