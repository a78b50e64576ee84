#include "engine/render/text/DistanceField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr int kMargin = DistanceField::kSpread * DistanceField::kFineness;
/// In cells. Every distance this long or longer comes out clamped alike, so no search goes further.
constexpr int kReach = kMargin + 1;
constexpr std::int16_t kFar = kReach * kReach;
/// Sampled columns are measured this many at a time, which the compiler turns into vector instructions.
constexpr int kLanes = 16;

/// Only the four cells round the middle of each texel are measured: along each side, sample `i` is this cell.
constexpr int SampledCell(int i) {
    return i / 2 * DistanceField::kFineness + DistanceField::kFineness / 2 - 1 + i % 2;
}

using Rows = std::array<const std::int16_t*, kReach>;
using Lanes = std::array<std::int16_t, kLanes>;

/// Lowers each lane's squared distance by the rows `rise` above and below, for each `rise` that can still lower one.
/// A lane that measures from the other kind starts at 0 and asks for none. By value, so that the compiler knows the
/// lanes to be apart from the rows.
Lanes SearchColumns(Lanes nearest, const Rows& above, const Rows& below, int first) {
    const std::int16_t farthest = *std::max_element(nearest.begin(), nearest.end());
    for (int rise = 1; rise * rise < farthest; ++rise) {
        const auto square = static_cast<std::int16_t>(rise * rise);
        const std::int16_t* up = above[rise] + first;
        const std::int16_t* down = below[rise] + first;
        for (int lane = 0; lane < kLanes; ++lane)
            nearest[lane] = std::min<std::int16_t>(nearest[lane], square + std::min(up[lane], down[lane]));
    }
    return nearest;
}

/// As `std::lround` has it, halves away from 0, but without a call. The difference from the whole part is exact.
std::uint8_t RoundedByte(float value) {
    const auto whole = static_cast<int>(value);
    return static_cast<std::uint8_t>(whole + (value - static_cast<float>(whole) >= 0.5f));
}

const std::array<float, kFar + 1>& DistanceOfSquare() {
    static const std::array<float, kFar + 1> table = [] {
        std::array<float, kFar + 1> distances{};
        for (int square = 0; square <= kFar; ++square) distances[square] = std::sqrt(static_cast<float>(square)) - 0.5f;
        return distances;
    }();
    return table;
}

/// How many sampled cells lie before this one along a side.
constexpr int SamplesBefore(int cell) {
    return cell / DistanceField::kFineness * 2 + std::clamp(cell % DistanceField::kFineness - SampledCell(0), 0, 2);
}

/// Where the kind of cell changes along a line of coverage, counted from the grid's edge: the margin before the line is
/// outside, and so is the one after it.
void FindChanges(const std::uint8_t* line, int width, std::vector<int>& changes) {
    constexpr std::uint64_t kHalves = 0x8080808080808080;  ///< The top bit of each byte: a coverage of 128 or more.
    changes.clear();
    bool inside = false;
    for (int x = 0; x < width;) {
        // Most of a line is of one kind, so eight cells are told at once.
        if (x + 8 <= width) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, line + x, sizeof eight);
            if ((eight & kHalves) == (inside ? kHalves : 0)) {
                x += 8;
                continue;
            }
        }
        for (const int end = std::min(x + 8, width); x < end; ++x) {
            if ((line[x] >= 128) != inside) {
                inside = !inside;
                changes.push_back(x + kMargin);
            }
        }
    }
    if (inside) changes.push_back(width + kMargin);
}

/// For the sampled columns of each row of cells, the squared distance along the row to the nearest cell of the other
/// kind, up to `kReach`. Inside cells have it in `toOutside` and 0 in `toInside`, outside cells the other way round,
/// so that each search reads only the cells of the kind it measures from, and finds 0 at the others. All rows without
/// an inside cell share the last one.
struct RowDistances {
    int stride = 0;
    std::vector<std::int16_t> toOutside, toInside;
    std::vector<int> start;  ///< For each row of cells.
};

RowDistances MeasureRows(const std::uint8_t* coverage, int width, int rows, int pitch, PixelSize cells, int columns) {
    RowDistances distances;
    distances.stride = (columns + kLanes - 1) / kLanes * kLanes;
    const std::size_t size = static_cast<std::size_t>(distances.stride) * (rows + 1);
    distances.toOutside.resize(size);
    distances.toInside.resize(size);
    const int blank = distances.stride * rows;
    std::fill_n(&distances.toInside[blank], columns, kFar);
    distances.start.assign(cells.height, blank);

    std::vector<int> changes;
    for (int y = 0, used = 0; y < rows; ++y) {
        FindChanges(coverage + static_cast<std::ptrdiff_t>(y) * pitch, width, changes);
        if (changes.empty()) continue;
        changes.push_back(cells.width);
        const int row = distances.start[y + kMargin] = distances.stride * used++;
        std::int16_t* toOutside = &distances.toOutside[row];
        std::int16_t* toInside = &distances.toInside[row];
        // Runs alternate from an outside one.
        int column = 0;
        for (std::size_t run = 0; run < changes.size(); ++run) {
            const int start = run > 0 ? changes[run - 1] : 0, end = changes[run];
            // Past the grid's ends there is no other kind.
            const int before = start > 0 ? start - 1 : -kReach;
            const int after = end < cells.width ? end : cells.width + kReach;
            // The other kind's row is left at 0.
            std::int16_t* same = run % 2 == 1 ? toOutside : toInside;
            for (const int last = SamplesBefore(end); column < last; ++column) {
                const int cell = SampledCell(column);
                const int distance = std::min({kReach, cell - before, after - cell});
                same[column] = static_cast<std::int16_t>(distance * distance);
            }
        }
    }
    return distances;
}

}  // namespace

PixelSize DistanceField::TexelsFor(int width, int rows) {
    return {(width + kFineness - 1) / kFineness + 2 * kSpread, (rows + kFineness - 1) / kFineness + 2 * kSpread};
}

std::vector<std::uint8_t> DistanceField::Measure(const std::uint8_t* coverage, int width, int rows, int pitch) {
    const PixelSize texels = TexelsFor(width, rows);
    const PixelSize cells{texels.width * kFineness, texels.height * kFineness};
    const int columns = 2 * texels.width;
    const RowDistances inRows = MeasureRows(coverage, width, rows, pitch, cells, columns);
    const auto rowOf = [&](const std::vector<std::int16_t>& distances, int y) { return &distances[inRows.start[y]]; };

    // Then down the columns: the nearest cell of the other kind is the nearest of the rows' nearest, each seen from
    // its own row. Rows past the grid's ends would change nothing, so the row on the other side stands in for them.
    const std::array<float, kFar + 1>& distanceOf = DistanceOfSquare();
    std::vector<float> samples(static_cast<std::size_t>(columns) * 2 * texels.height);
    for (int sampledRow = 0; sampledRow < 2 * texels.height; ++sampledRow) {
        const int y = SampledCell(sampledRow);
        Rows aboveToOutside, belowToOutside, aboveToInside, belowToInside;
        for (int rise = 1; rise < kReach; ++rise) {
            const int above = y - rise >= 0 ? y - rise : y + rise;
            const int below = y + rise < cells.height ? y + rise : y - rise;
            aboveToOutside[rise] = rowOf(inRows.toOutside, above);
            belowToOutside[rise] = rowOf(inRows.toOutside, below);
            aboveToInside[rise] = rowOf(inRows.toInside, above);
            belowToInside[rise] = rowOf(inRows.toInside, below);
        }
        const std::int16_t* kindRow = rowOf(inRows.toInside, y);
        float* distances = &samples[static_cast<std::size_t>(sampledRow) * columns];
        for (int first = 0; first < columns; first += kLanes) {
            Lanes toOutside, toInside;
            std::copy_n(rowOf(inRows.toOutside, y) + first, kLanes, toOutside.begin());
            std::copy_n(kindRow + first, kLanes, toInside.begin());
            toInside = SearchColumns(toInside, aboveToInside, belowToInside, first);
            toOutside = SearchColumns(toOutside, aboveToOutside, belowToOutside, first);
            for (int lane = 0; lane < kLanes && first + lane < columns; ++lane) {
                const bool inside = kindRow[first + lane] == 0;
                distances[first + lane] = inside ? distanceOf[toOutside[lane]] : -distanceOf[toInside[lane]];
            }
        }
    }

    std::vector<std::uint8_t> field(static_cast<std::size_t>(texels.width) * texels.height);
    for (int y = 0; y < texels.height; ++y) {
        const float* upper = &samples[static_cast<std::size_t>(2 * y) * columns];
        const float* lower = upper + columns;
        for (int x = 0; x < texels.width; ++x) {
            const float sum = upper[2 * x] + upper[2 * x + 1] + lower[2 * x] + lower[2 * x + 1];
            field[y * texels.width + x] = RoundedByte(Clamp01(0.5f + sum / 4.f / (2.f * kMargin)) * 255.f);
        }
    }
    return field;
}

}  // namespace engine
