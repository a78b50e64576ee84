#pragma once

#include "engine/math/Random.h"

/// Random numbers that are only for the eye. They are apart from the game's, so that an effect cannot change a run.
inline engine::RandomStream& EffectRandom() {
    static engine::RandomStream stream;
    return stream;
}
