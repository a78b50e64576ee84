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

using StatValues = EnumArray<StatType, float>;
