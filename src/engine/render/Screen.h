#pragma once

#include "engine/math/Shapes.h"

namespace engine {

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The logical screen that the game sees: 720 pixels high, with its origin at the bottom left.
namespace Screen {

inline constexpr int kHeight = 720;
inline constexpr int kBestQuality = 5;

/// 1280 until SetShape is called.
int Width();
inline int Height() {
    return kHeight;
}
inline Vec2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(kHeight)};
}
inline float Aspect() {
    return Size().x / Size().y;
}
/// Takes the width from the shape of a window, within 4:3 and 21:9.
void SetShape(PixelSize window);
/// The centred part of a window that shows the screen, in whole pixels; the rest is black bars.
Rect Letterbox(PixelSize window);

/// Only remembered: a desktop window does not turn.
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);

/// From 0 to 5, and 2 at first. The low levels draw fewer pixels and the high ones multisample.
int QualityLevel();
void SetQualityLevel(int level);

}  // namespace Screen
}  // namespace engine
