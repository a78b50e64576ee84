#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), with the top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;

    /// Decodes a PNG or an SVG file. Throws a DataError when it cannot.
    static Image Load(const std::string& file);
    /// False when the file could not be written.
    bool SavePng(const std::string& file) const;

    /// Counted from the top left, and clamped to the edges.
    Color At(int x, int y) const;
};

}  // namespace engine
