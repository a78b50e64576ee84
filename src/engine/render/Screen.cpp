/*
 * Holds the logical screen's width, orientation and quality level for the whole program. SetShape
 * derives the width from a window's proportions, and Letterbox fits the resulting screen into a
 * window.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

// 960 and 1680 for a height of 720; multiplying first keeps the integer division exact.
constexpr int kNarrowest = kHeight * 4 / 3;
constexpr int kWidest = kHeight * 21 / 9;

int width = 1280;
int qualityLevel = 2;
ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

}  // namespace

int Width() {
    return width;
}

void SetShape(PixelSize window) {
    if (window.width <= 0 || window.height <= 0) return;
    // A window of 1920 by 1080 gives 1280. One of 3440 by 1440 gives 1720, which is cut to 1680;
    // Letterbox then scales by 2 and leaves 40 pixels on the left and right.
    width = Clamp(RoundToInt(static_cast<float>(kHeight * window.width) / window.height), kNarrowest, kWidest);
}

Rect Letterbox(PixelSize window) {
    const Vec2 room(window.width, window.height);
    const float scale = std::min(room.x / Size().x, room.y / Size().y);
    const Vec2 shown(std::round(Size().x * scale), std::round(Size().y * scale));
    return {std::floor((room.x - shown.x) / 2.f), std::floor((room.y - shown.y) / 2.f), shown.x, shown.y};
}

ScreenOrientation Orientation() {
    return orientation;
}

void SetOrientation(ScreenOrientation newOrientation) {
    orientation = newOrientation;
}

int QualityLevel() {
    return qualityLevel;
}

void SetQualityLevel(int level) {
    qualityLevel = Clamp(level, 0, kBestQuality);
}

}  // namespace engine::Screen
