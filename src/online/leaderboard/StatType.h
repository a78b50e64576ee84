#pragma once

#include "core/shared/EnumArray.h"

/// The leaderboard counters. The names are element names in storage, and the order is that of the upload.
enum class StatType {
    score,
    kills,
    deaths,
    missionCompletions,
    gameCompletions,
    timePlayedInSeconds,
    asteroidsDestroyed,
    damageDealt,
    damageTaken,
    itemsCollected,
    itemsLost,
    shardsCollected,
    shardsLost,
    levelUps,
    Length
};

/// Stored and sent as floats. Doubles while the game runs, so that the time played keeps its ticks over days of play.
using StatValues = EnumArray<StatType, double>;
