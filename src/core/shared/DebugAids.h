#pragma once

#include <string>

#include "engine/math/Shapes.h"

/// Aids that do something only while the development editor setting is on.
namespace SharedCode {

/// In red, for one frame.
void DrawDebugLine(engine::Vec3 from, engine::Vec3 to, float width = 0.03f);
/// Outlines a world box in red, for one frame.
void DrawDebugBounds(const engine::Bounds& bounds);
/// The same for a box in screen pixels.
void DrawDebugBounds2D(const engine::Bounds& bounds);
void LogLoadedResources();
/// What that logs, a line for each kind. It works without the setting too.
std::string CountLoadedResources();

}  // namespace SharedCode
