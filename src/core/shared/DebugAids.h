#pragma once

#include "engine/math/Shapes.h"

/// Aids that do something only while the development editor setting is on.
namespace SharedCode {

/// Outlines a world box in red, for one frame.
void DrawDebugBounds(const engine::Bounds& bounds);
/// The same for a box in screen pixels.
void DrawDebugBounds2D(const engine::Bounds& bounds);
void LogLoadedResources();

}  // namespace SharedCode
