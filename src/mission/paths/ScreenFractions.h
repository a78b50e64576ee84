#pragma once

#include "engine/math/Vector.h"

/// The point of the play plane at a share of the screen's width and height, as the main camera sees it now. A y of 0 is
/// the top, since the world's y is negated, and so is that of the offset.
engine::Vec3 ScreenFractionToWorld(engine::Vec2 fraction, engine::Vec3 offset = {});
