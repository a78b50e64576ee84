#pragma once

/// The rule of shards and level-ups. Despite its name it draws nothing.
class PlayerExperienceMeter3D {
public:
    /// Adds collected shards, and celebrates the levels that they earn with a caption, a nuke and a burst.
    static void IncrementShards(int shardsToAdd);
    /// Pays the goal in shards for a level, a skill point and a refill.
    static void IncrementLevel();
};
