#pragma once

#include "bake/Job.h"
#include "bake/sound/Track.h"

namespace bake {

/// Plays a score on its instruments and mixes them. Every song comes out equally loud.
Track Perform(Job& job, const Recipe& song);
void BakeSongs(Job& job);

}  // namespace bake
