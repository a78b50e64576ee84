/*
 * Computes two deep-sky layers from noise, point by point through Shaded. Nebula sets up a
 * NebulaField, whose At builds up gas, light and hue in turn and returns them as red, green and
 * blue. Galaxy works out its spiral directly and returns premultiplied light. Both only read their
 * settings while shading, which matters because Shaded spreads the rows over parallel tasks.
 */
#include "bake/picture/SkyLayers.h"

#include <glm/common.hpp>

#include "bake/Noise.h"
#include "bake/picture/Shaded.h"

using namespace engine;
using glm::smoothstep;

namespace bake {
namespace {

/// Gas, threads and banks of dust, over one tile that is `cells` large features across.
class NebulaField {
public:
    // Each seed owns a block of 64 noise numbers: seed 2 has 128 to 191. Sample uses numbers up to
    // 43, and any added later must stay below 64 or they would repeat the noises of the next seed.
    NebulaField(const DataNode& layer, int across, int down)
        : m_Across(across),
          m_Down(down),
          m_Seed(Count(layer, "seed", 1, 0, 9999) * 64),
          m_Warp(Number(layer, "warp", 0.15f)),
          m_Cover(Number(layer, "cover", 0.f)),
          m_Billows(Number(layer, "billows", 0.f)),
          m_Threads(Number(layer, "threads", 0.f)),
          m_Dust(Number(layer, "dust", 0.f)),
          m_Banks(Count(layer, "banks", 0, 0, 4)) {}

    Vec3 At(Vec2 place) const {
        // Two noises give one displacement. The parts below apply it at different strengths, so
        // they bend together without lining up exactly.
        const Vec2 swirl(Sample(0, 1, 5, place), Sample(1, 1, 5, place));
        const Vec2 flow = place + swirl * m_Warp;
        const float mass = Sample(2, 1, 2, place + swirl * 0.08f) + m_Cover;
        const float grain = Sample(3, 2, 7, flow);
        const float presence = smoothstep(-0.45f, 0.6f, mass);

        float gas = std::pow(smoothstep(-0.8f, 1.15f, 0.8f * mass + 0.5f * grain), 1.7f);
        float light = std::pow(gas, 4.f) * 0.45f;
        float hue = 0.45f + 0.85f * Sample(4, 1, 3, flow) + 0.2f * grain;

        if (m_Billows > 0.f) {
            const Vec2 puffs = place + swirl * 0.03f;
            // Compares the height with that of a point nearer the light. A slope that falls
            // towards the light comes out positive and is lit.
            const float height = Puffs(puffs),
                        lit = Clamp((height - Puffs(puffs + kToLight * 0.03f)) * 3.2f, -0.6f, 1.f);
            const float cloud = smoothstep(-0.25f, 0.85f, mass * 0.85f + (height - 0.42f) * 1.5f);
            gas = Lerp(gas, 0.3f * gas + cloud * (0.5f + 0.4f * lit), m_Billows);
            light = Lerp(light, cloud * cloud * std::max(lit, 0.f) * 0.45f, m_Billows);
        }
        if (m_Threads > 0.f) {
            const float threads = Threads(flow) * presence * m_Threads;
            // At full strength the threads leave 60 percent of the gas beneath them.
            gas = gas * (1.f - 0.4f * m_Threads) + 0.5f * threads;
            light += threads * threads * 0.55f;
        }
        // From far to near. Each bank hides what is behind it, and its edge is lit from there.
        for (int bank = 0; bank < m_Banks; ++bank) {
            const Vec2 shore = place + swirl * 0.05f;
            // Positive inside the bank and negative outside. The second, finer noise only frays
            // the outline.
            const float depth = 0.8f * Sample(10 + bank, 1, 2, shore) + 0.2f * Sample(15 + bank, 4, 6, shore) - 0.16f;
            // Near 1 where the bank thins out towards the light, near 0 on the side turned away.
            const float facing = smoothstep(
                -0.08f, 0.12f, Sample(10 + bank, 1, 2, shore) - Sample(10 + bank, 1, 2, shore + kToLight * 0.09f));
            // The lit side turns solid within a depth of 0.05, while the far side fades in over
            // 0.4.
            const float solid = smoothstep(-0.02f, Lerp(0.4f, 0.05f, facing), depth);
            const float shine = facing * (0.25f + presence);
            // `inner` reaches deeper than `rim`: at a depth of 0.1, before the grain, they are
            // about 0.61 and 0.22. The gas therefore glows some way in, while the light hugs the
            // edge.
            const float inner = std::exp(-std::max(depth, 0.f) * 5.f) * (0.75f + 0.7f * grain);
            const float rim = std::exp(-std::max(depth, 0.f) * 15.f);
            gas = Lerp(gas + shine * 0.2f * std::exp(std::min(depth, 0.f) * 5.f),
                       0.15f * gas + 0.03f + shine * inner * 0.55f, solid);
            light = Lerp(light, shine * rim * 0.5f, solid);
            hue = Lerp(hue, 1.f, solid * 0.85f);
        }
        // Lanes run where a noise crosses 0, since its absolute value is smallest there. Light is
        // dimmed twice over: where half the gas is left, a quarter of the light is.
        if (m_Dust > 0.f) {
            const float lanes =
                0.7f - 2.2f * std::abs(Sample(6, 1, 3, flow)) + 0.6f * Sample(7, 4, 6, place + swirl * 0.05f);
            const float clear = 1.f - m_Dust * smoothstep(-0.1f, 0.85f, lanes);
            gas *= clear;
            light *= clear * clear;
        }
        // The parts are summed freely and can pass 1, so they are cut to the range only here.
        return glm::clamp(Vec3(gas, light, hue), 0.f, 1.f);
    }

private:
    static constexpr Vec2 kToLight{-0.45f, -0.89f};

    /// The `which`th of the tile's noises, with `fineness` features to a cell.
    float Sample(int which, int fineness, int octaves, Vec2 place) const {
        // Place and periods grow by the same factor, so every fineness still repeats with the
        // tile. With 3 cells across and a fineness of 4, the place runs to 12 and so does the
        // period.
        const Noise noise{m_Seed + which, octaves, false, m_Across * fineness, m_Down * fineness};
        return noise.At(Vec3(place * static_cast<float>(fineness), 0.f));
    }

    /// Round lumps on lumps, with creases between them.
    float Puffs(Vec2 place) const {
        float height = 0.f, weight = 0.8f;
        // Each round doubles the fineness, from 2 up to 64, and has about half the weight of the
        // last. The hypot acts as an absolute value whose crease is rounded off at 0.05.
        for (int i = 0; i < 6; ++i, weight *= 0.52f)
            height += weight * std::hypot(Sample(20 + i, 2 << i, 1, place), 0.05f);
        return height;
    }

    /// Sheets of gas seen edge on: sharp on one side, fading on the other, and broken along their length.
    float Threads(Vec2 place) const {
        float sum = 0.f;
        for (int i = 0; i < 4; ++i) {
            const float across = Sample(30 + i, 1 + i, 4, place);
            // Brightest where the noise crosses 0. At 0.1 on the positive side about half is left,
            // at 0.1 on the other only about 3 percent.
            const float sheet = std::exp(across > 0.f ? -7.f * across : 34.f * across);
            sum +=
                sheet * smoothstep(-0.25f, 0.55f, Sample(40 + i, 2, 2, place)) * (1.f - 0.15f * static_cast<float>(i));
        }
        return sum;
    }

    int m_Across, m_Down, m_Seed;
    float m_Warp, m_Cover, m_Billows, m_Threads, m_Dust;
    int m_Banks;
};

}  // namespace

Image Nebula(const DataNode& layer, const Easel& easel) {
    const std::vector<DataNode>& cells = Exactly(layer.At("nebula"), 2);
    const int across = Count(cells[0], 1, 16), down = Count(cells[1], 1, 16);
    const NebulaField field(layer, across, down);
    const Vec2 cellsPerUnit = Vec2(across * static_cast<float>(easel.height) / easel.width, down) / 100.f;
    // Alpha is 1 throughout, so premultiplying leaves the amounts as they are.
    return Shaded(easel, [&](Vec2 point) { return Vec4(field.At(point * cellsPerUnit), 1.f); });
}

Image Galaxy(const DataNode& layer, const Easel& easel) {
    const float radius = Positive(layer.At("galaxy")), twist = Number(layer, "twist", 2.6f);
    const int arms = Count(layer, "arms", 2, 1, 8), seed = Count(layer, "seed", 1, 0, 99999);
    const Noise clumps{seed, 6}, dust{seed + 1, 6}, stars{seed + 2, 2};
    const Vec3 core(easel.palette.Read(layer, "core", {}).color), rim(easel.palette.Read(layer, "color", {}).color);
    return Shaded(easel, [&](Vec2 point) {
        const Vec2 p = point / radius;
        const float distance = Length(p);
        // Turns the angle by the logarithm of the distance, which winds the arms into spirals. The
        // 0.06 keeps the logarithm finite at the centre.
        const float angle = std::atan2(p.y, p.x) + twist * std::log(distance + 0.06f);
        // Moves the point 30 percent of the way to its untwisted place, so that clumps are drawn
        // out along the arms.
        const Vec3 unwound(glm::mix(p, Vec2(std::cos(angle), std::sin(angle)) * distance, 0.3f), 0.f);
        const float clump = clumps.At(unwound * 7.f);
        // The number of arms is whole, so the jump of a full turn in atan2 vanishes in the cosine.
        const float phase = angle * static_cast<float>(arms) + 1.1f * clump;
        const float arm = std::pow(0.5f + 0.5f * std::cos(phase), 2.f);
        // Dust follows each arm one radian of phase away from its crest. The higher power makes it
        // narrower than the arm, and it fades out near the centre.
        const float lane = std::pow(0.5f + 0.5f * std::cos(phase + 1.f), 6.f) * smoothstep(0.06f, 0.25f, distance) *
                           smoothstep(-0.5f, 0.4f, dust.At(unwound * 11.f));
        const float edge = smoothstep(1.f, 0.55f, distance);
        const float knots = std::pow(std::max(stars.At(Vec3(p * 75.f, 0.f)) + 0.4f * clump, 0.f), 3.f) * arm;
        const float disc = std::exp(-1.9f * distance) * (0.3f + arm * (0.95f + 0.6f * clump) + 2.f * knots);
        const float bulge = 1.5f * std::exp(-17.f * distance) + 0.75f * std::exp(-5.5f * distance);
        // The disc's colour is held back near the centre, where the core's colour takes over.
        // Lanes take away at most 80 percent.
        const Vec3 sum = (rim * disc * smoothstep(0.f, 0.25f, distance) + core * bulge) * (1.f - 0.8f * lane) * edge;
        // Bends any amount of light into the range below 1: a sum of 1 gives about 0.75, and 3
        // about 0.99.
        const Vec3 light = 1.f - glm::exp(sum * -1.4f);
        // The strongest channel becomes the alpha, so no channel exceeds it, as premultiplied
        // colours require.
        return Vec4(light, std::max({light.x, light.y, light.z}));
    });
}

}  // namespace bake
