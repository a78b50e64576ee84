/*
 * Turns sound recipes into finished tracks, and names their file ending.
 */
#pragma once

#include "bake/Job.h"
#include "bake/sound/Track.h"

namespace bake {

inline constexpr std::string_view kSoundEnding = ".sound.yaml";

Track Synthesise(const DataNode& recipe);
void BakeSounds(Job& job);

}  // namespace bake
