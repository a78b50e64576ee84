/*
 * Sums octaves of gradient noise, each at twice the frequency and 0.55 of the weight of the one
 * before. Lattice places are wrapped to the period before they are hashed, which makes the noise
 * tile along x and y, but not z.
 */
#include "bake/Noise.h"

#include <cstdint>

using engine::Vec3;

namespace bake {
namespace {

int Wrap(int value, int period) {
    // Most places lie within a period of the origin, where a division is not needed.
    if (value >= 0 && value < period) return value;
    if (value < 0 && value >= -period) return value + period;
    return (value % period + period) % period;
}

float Slope(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t seed, Vec3 offset) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ z * 0xcb1ab31fu ^ seed * 0x9e3779b9u;
    h = (h ^ h >> 15) * 0x2c1b3c6du;
    h = (h ^ h >> 12) * 0x297a2d39u;
    // Three bytes of the hash, each brought from 0..255 to -1..1, are the gradient at this lattice
    // point.
    return engine::Dot(Vec3(h >> 24, h >> 16 & 0xff, h >> 8 & 0xff) / 127.5f - 1.f, offset);
}

float Octave(Vec3 point, int seed, int periodX, int periodY) {
    const Vec3 cell(std::floor(point.x), std::floor(point.y), std::floor(point.z));
    const Vec3 f = point - cell;
    // The first and second derivatives of this curve are zero at 0 and 1, so neighbouring cells
    // join without a visible edge.
    const Vec3 ease = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    const int x = Wrap(static_cast<int>(cell.x), periodX), y = Wrap(static_cast<int>(cell.y), periodY);
    const int xs[] = {x, x + 1 == periodX ? 0 : x + 1}, ys[] = {y, y + 1 == periodY ? 0 : y + 1};
    float sum = 0.f;
    // On a whole z the second layer would have no weight, so flat images skip half the work.
    for (int k = 0; k < (f.z == 0.f ? 1 : 2); ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                sum += (i ? ease.x : 1.f - ease.x) * (j ? ease.y : 1.f - ease.y) * (k ? ease.z : 1.f - ease.z) *
                       Slope(xs[i], ys[j], static_cast<int>(cell.z) + k, seed, f - Vec3(i, j, k));
    return sum * 1.6f;
}

}  // namespace

float Noise::At(Vec3 point) const {
    float sum = 0.f, weight = 1.f, weights = 0.f;
    for (int i = 0; i < octaves; ++i) {
        // Shifted, or every octave would be zero on the same grid.
        const Vec3 place = point * static_cast<float>(1 << i) + Vec3(0.37f, 0.61f, 0.f) * static_cast<float>(i + 1);
        // Periods grow with the frequency: a period of 4 is 16 cells in octave 2, still 4 units of
        // the point.
        const float value = Octave(place, seed * 16 + i, periodX << i, periodY << i);
        sum += weight * (ridged ? 0.7f - 2.5f * std::abs(value) : value);
        weights += weight * weight;
        weight *= 0.55f;
    }
    return sum / std::sqrt(weights);
}

}  // namespace bake
