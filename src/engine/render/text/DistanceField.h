#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Screen.h"

namespace engine {

/// The picture of a letter as the text shader reads it: for each texel, the distance from its middle to the letter's
/// outline, which stays sharp at any size. It is measured on the letter's coverage, made finer than the texels; a cell
/// of it is inside where its coverage is at least half.
class DistanceField {
public:
    /// The texels on either side of an outline over which the distance is stored. The text shader relies on it.
    static constexpr int kSpread = 6;
    /// Cells of coverage to a texel, along each side.
    static constexpr int kFineness = 4;

    /// The texels that a coverage of `width` by `rows` cells needs, the spread on each side included.
    static PixelSize TexelsFor(int width, int rows);
    /// One byte a texel, row by row from the top: 128 on the outline, and more inside it. A texel averages the
    /// distances of the four cells round its middle, each measured between cell centres to the nearest cell of the
    /// other kind, less half a cell, and clamped by the spread.
    static std::vector<std::uint8_t> Measure(const std::uint8_t* coverage, int width, int rows, int pitch);
};

}  // namespace engine
