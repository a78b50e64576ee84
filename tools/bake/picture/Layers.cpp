/*
 * Paints the basic layers of a picture recipe: each function turns one recipe node and an Easel
 * into a picture of the easel's size. Six of them read their fields first and then hand Shaded a
 * function from a point in layer units to a premultiplied colour. Shaded runs that function
 * through ParallelFor, so whatever it captures must only be read. Path and Circle take their
 * coverage from rendered SVG and colour it row by row, while Stars adds light straight to pixels.
 * Ramp supplies the colours for all but Fill and Svg.
 */
#include "bake/picture/Layers.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "bake/Noise.h"
#include "bake/picture/Shaded.h"
#include "engine/math/Random.h"

using namespace engine;

namespace bake {
namespace {

/// Colours along 0 to 1: one colour, a list spread evenly, or a map from place to colour.
class Ramp {
public:
    Ramp(const DataNode& layer, const Palette& palette) {
        const DataNode* color = layer.Find("color");
        if (!color || color->IsScalar()) {
            m_Stops.push_back({0.f, palette.Read(layer, "color", {}).color});
        } else if (color->IsMap()) {
            // Stops keep the order of the entries and are not sorted, while At stops at the first
            // one that is not below the wanted place. The places therefore have to ascend.
            for (const DataNode& stop : color->Entries())
                m_Stops.push_back({ReadPlace(stop), palette.Read(stop).color});
            if (m_Stops.empty()) color->Fail("expected colours");
        } else {
            // The index is divided by the count less one, so three colours land on 0, 0.5 and 1.
            // At least two are required, which also keeps the divisor above 0.
            for (const DataNode& stop : AtLeast(*color, 2))
                m_Stops.push_back({m_Stops.size() / (color->Items().size() - 1.f), palette.Read(stop).color});
        }
    }

    /// Premultiplied.
    Vec4 At(float place) const {
        // Finds the first stop at or past the place, or the last stop if there is none. With stops
        // at 0, 0.5 and 1, a place of 0.7 lies 0.4 of the way from the second to the third.
        std::size_t next = 0;
        while (next + 1 < m_Stops.size() && m_Stops[next].place < place) ++next;
        const Stop &from = m_Stops[next ? next - 1 : 0], &to = m_Stops[next];
        // The colours are mixed straight and multiplied by alpha only afterwards.
        return Premultiplied(glm::mix(from.color, to.color, InverseLerp(from.place, to.place, place)));
    }

private:
    struct Stop {
        float place;
        Vec4 color;
    };

    static float ReadPlace(const DataNode& stop) {
        char* end = nullptr;
        // `end` is left at the first character that is not part of the number, so a key such as
        // `0.5x` is refused.
        const float place = std::strtof(stop.Key().c_str(), &end);
        if (*end) stop.Fail("expected a place from 0 to 1");
        return place;
    }

    std::vector<Stop> m_Stops;
};

Noise ReadNoise(const DataNode& layer, int octaves) {
    return {Count(layer, "seed", 1, 0, 99999), Count(layer, "octaves", octaves, 1, 9), Flag(layer, "ridged")};
}

Image Drawn(const std::string& elements, const Easel& easel) {
    // glm stores columns, which is also the order of SVG's matrix: the x axis, the y axis, then
    // the move. The elements can thus be written in layer units.
    const glm::mat3& m = easel.toPixels;
    return Image::FromSvg(
        fmt::format("<svg width='{}' height='{}'><g transform='matrix({:f} {:f} {:f} {:f} {:f} {:f})'>"
                    "{}</g></svg>",
                    easel.width, easel.height, m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y, elements),
        easel.width, easel.height);
}

/// Fills or strokes one element, with the layer's ramp running from the top of what is covered to its bottom.
Image Inked(const std::string& element, const DataNode& layer, const Easel& easel) {
    const DataNode* stroke = layer.Find("stroke");
    const char* ends = Flag(layer, "round") ? "stroke-linecap='round' stroke-linejoin='round'" : "";
    const std::string style =
        stroke ? fmt::format("fill='none' stroke='#fff' stroke-width='{}' {}", Positive(*stroke), ends)
               : "fill='#fff' fill-rule='evenodd'";
    // Drawn in white, so that only the alpha matters: it is the coverage that the ramp's colours
    // are multiplied by below.
    Image image = Drawn(fmt::format("<{} {}/>", element, style), easel);
    int top = easel.height, bottom = -1;
    for (int y = 0; y < easel.height; ++y)
        for (int x = 0; x < easel.width; ++x)
            if (image.At(x, y).w > 0.f) top = std::min(top, y), bottom = y;
    // Each copy of a repeated layer is inked by its own call, so every copy has to touch the
    // picture, not just one of them.
    if (bottom < 0) layer.Fail("draws nothing inside the picture");

    const Ramp ramp(layer, easel.palette);
    for (int y = top; y <= bottom; ++y) {
        // The ramp spans rows of the finished picture, not of the element, so it stays vertical
        // when the layer is turned. With rows 10 to 30 covered, row 15 takes the colour at 0.25.
        const Vec4 color = ramp.At(InverseLerp(top, bottom, y));
        for (int x = 0; x < easel.width; ++x) image.At(x, y) = color * image.At(x, y).w;
    }
    return image;
}

}  // namespace

float Easel::PixelsPerUnit() const {
    // The determinant is the factor by which areas grow, and its root is the mean scale of the two
    // axes: 2 by 8 gives 4. A mirrored layer has a negative determinant, hence the absolute value.
    return std::sqrt(std::abs(glm::determinant(toPixels)));
}

Image Fill(const DataNode& layer, const Easel& easel) {
    const Vec4 color = Premultiplied(easel.palette.Read(layer.At("fill")).color);
    return Shaded(easel, [&](Vec2) { return color; });
}

Image Linear(const DataNode& layer, const Easel& easel) {
    // The two heights, in layer units, where the ramp begins and ends. In a layer that is not
    // moved or scaled, -50 is the top of the picture and 50 the bottom.
    const Vec2 span = layer.At("linear").AsVec2();
    const Ramp ramp(layer, easel.palette);
    return Shaded(easel, [&](Vec2 point) { return ramp.At(InverseLerp(span.x, span.y, point.y)); });
}

Image Radial(const DataNode& layer, const Easel& easel) {
    const float radius = Positive(layer.At("radial")), falloff = Positive(layer, "falloff", 1.f);
    const float rough = Number(layer, "rough", 0.f), streaks = Number(layer, "streaks", 0.f);
    const Noise noise = ReadNoise(layer, 4);
    const Ramp ramp(layer, easel.palette);
    return Shaded(easel, [&](Vec2 point) {
        float distance = Length(point) / radius;
        // Dividing by the radius makes the pattern grow with the layer, and time moves through the
        // noise's third dimension, so the edge changes from frame to frame.
        if (rough != 0.f) distance *= 1.f + rough * (1.f + noise.At(Vec3(point / radius * 2.f, easel.time)));
        // Sampled by direction alone, so the stretch is the same all along a ray from the centre.
        if (streaks != 0.f) distance *= 1.f + streaks * std::abs(0.7f + noise.At(Vec3(Normalized(point) * 3.5f, 0.f)));
        // A falloff above 1 moves the ramp on sooner: halfway out, a falloff of 2 gives 1 - 0.5 *
        // 0.5 = 0.75.
        return ramp.At(1.f - std::pow(Clamp01(1.f - distance), falloff));
    });
}

Image Clouds(const DataNode& layer, const Easel& easel) {
    const std::vector<DataNode>& cells = Exactly(layer.At("noise"), 2);
    Noise noise = ReadNoise(layer, 5);
    noise.periodX = Count(cells[0], 1, 512);
    noise.periodY = Count(cells[1], 1, 512);
    // The swirls share the periods of the main noise. A point one tile further on is then shifted
    // equally, and the warped clouds still meet at the edges.
    const Noise swirlX{noise.seed + 101, 3, false, noise.periodX, noise.periodY};
    const Noise swirlY{noise.seed + 202, 3, false, noise.periodX, noise.periodY};
    // The picture is 100 units high and 100 * width / height wide. At 512 by 256 with 8 cells
    // across, that is 8 / 200 = 0.04 cells to a unit.
    const Vec2 cellsPerUnit =
        Vec2(noise.periodX * static_cast<float>(easel.height) / easel.width, noise.periodY) / 100.f;
    const float warp = Number(layer, "warp", 0.f);
    const Ramp ramp(layer, easel.palette);
    return Shaded(easel, [&](Vec2 point) {
        Vec3 place(point * cellsPerUnit, 0.f);
        if (warp != 0.f) place += warp * Vec3(swirlX.At(place), swirlY.At(place), 0.f);
        return ramp.At(0.5f + 0.5f * noise.At(place));
    });
}

Image Stars(const DataNode& layer, const Easel& easel) {
    // Works in pixels and never uses the easel's transform, so moving, turning or scaling this
    // layer leaves the stars where they are.
    Image image(easel.width, easel.height);
    RandomStream random(Count(layer, "seed", 1, 0, 99999));
    const Vec2 radii = glm::clamp(Pair(layer, "radius", {0.5f, 1.2f}), 0.1f, 32.f);
    const float spikes = Number(layer, "spikes", 0.f);
    const Ramp ramp(layer, easel.palette);
    for (int left = Count(layer.At("stars"), 1, 100000); left > 0; --left) {
        // Each star takes four values from the stream: x, y, size and colour. Drawing them in
        // another order, or adding a draw, changes every picture made from an existing seed.
        const Vec2 centre{random.Value() * easel.width, random.Value() * easel.height};
        // Cubing makes large stars rare. A draw of 0.5 gives a size of 0.125, which with the
        // default radii is about 0.59 pixels.
        const float size = std::pow(random.Value(), 3.f), radius = Lerp(radii.x, radii.y, size);
        const Vec4 color = ramp.At(random.Value()) * Lerp(0.35f, 1.f, size * 2.f);
        // Eight radii is where `edge` falls to 0, which ends both the halo and the spikes.
        const int reach = CeilToInt(radius * 8.f);
        for (int y = FloorToInt(centre.y) - reach; y <= centre.y + reach; ++y) {
            for (int x = FloorToInt(centre.x) - reach; x <= centre.x + reach; ++x) {
                const Vec2 d = glm::abs(Vec2(x + 0.5f, y + 0.5f) - centre) / radius;
                const float edge = Clamp01(1.f - Length(d) / 8.f);
                // The smaller of the two offsets is near 0 along both axes through the centre,
                // which gives a cross of rays.
                const float cross = std::exp(-8.f * std::min(d.x * d.x, d.y * d.y)) * edge * edge;
                const float light = std::exp(-glm::dot(d, d)) + 0.14f * std::pow(edge, 4.f) + spikes * cross;
                // Light that leaves one side enters at the other, so the picture tiles. The
                // remainder of a negative number is negative, so the width is added first: -3
                // becomes 509 in a width of 512.
                Vec4& pixel = image.At((x % easel.width + easel.width) % easel.width,
                                       (y % easel.height + easel.height) % easel.height);
                // Each star goes behind those already drawn and only fills the alpha that is left,
                // so alpha cannot pass 1.
                pixel += color * Clamp01(light) * (1.f - pixel.w);
            }
        }
    }
    return image;
}

Image Planet(const DataNode& layer, const Easel& easel) {
    const float radius = Positive(layer.At("planet")), features = Positive(layer, "features", 2.f);
    const float bands = Number(layer, "bands", 0.f), warp = Number(layer, "warp", 0.3f);
    const float cloudCover = Number(layer, "clouds", 0.f), relief = Number(layer, "relief", 0.f);
    const Vec4 air = Premultiplied(easel.palette.Read(layer, "air", {Vec4(0.f)}).color);
    const Vec3 sun = Normalized(Triple(layer, "sun", {-0.7f, -0.5f, 0.5f}));
    const Noise ground = ReadNoise(layer, 6), swirl{ground.seed + 7, 3}, clouds{ground.seed + 13, 5};
    const Ramp ramp(layer, easel.palette);
    // The size of one pixel as a fraction of the radius, used to soften the rim.
    const float pixel = 1.f / (radius * easel.PixelsPerUnit());
    return Shaded(easel, [&](Vec2 point) {
        const Vec2 p = point / radius;
        const float distance = Length(p);
        // Treats the disc as a sphere facing the viewer. Beyond the rim z is 0, so the halo is lit
        // like the nearest point of the rim.
        const Vec3 normal = Normalized(Vec3(p, std::sqrt(std::max(1.f - distance * distance, 0.f))));
        const float day = glm::smoothstep(-0.35f, 0.7f, Dot(normal, sun));
        const Vec4 halo = air * std::pow(InverseLerp(1.1f, 1.f, distance), 3.f) * (0.08f + 0.8f * day);
        if (distance > 1.f) return halo;

        Vec3 place = normal * features;
        // The vertical warp is divided by what the next line multiplies it by, so more bands do
        // not mean a stronger vertical warp.
        place += warp * swirl.At(place * 1.5f) * Vec3(1.f, 1.f / (1.f + bands), 1.f);
        // Squeezes the pattern vertically and stretches it sideways into belts: with bands at 2, y
        // is tripled while x and z are halved.
        place *= Vec3(1.f / (1.f + bands * 0.5f), 1.f + bands, 1.f / (1.f + bands * 0.5f));
        const float height = ground.At(place);
        Vec3 color(ramp.At(0.5f + 0.5f * height));
        // Compares the height with that of a point slightly nearer the sun. Ground that rises
        // towards the sun is darkened, and ground that falls towards it is brightened.
        if (relief != 0.f) color *= Clamp(1.f + relief * 4.f * (height - ground.At(place + sun * 0.02f)), 0.3f, 1.6f);
        if (cloudCover > 0.f) {
            const float cloud = clouds.At(place * Vec3(1.f, 2.2f, 1.f)) + cloudCover - 0.5f;
            color = glm::mix(color, Vec3(0.92f), glm::smoothstep(0.f, 0.6f, cloud));
        }
        color =
            color * (0.035f + day * day * 0.965f) + Vec3(air) * std::pow(1.f - normal.z, 2.5f) * (0.08f + 0.9f * day);
        // The ground fades into the halo over the last pixel inside the rim.
        return glm::mix(halo, Vec4(color, 1.f), Clamp01((1.f - distance) / pixel));
    });
}

Image Fireball(const DataNode& layer, const Easel& easel) {
    // Starts at 0.28 of the radius and swells quickly, reaching about 0.96 halfway through. It is
    // never 0, so the division below holds.
    const float t = easel.time, radius = Positive(layer.At("fireball")) * (1.f - 0.72f * std::pow(1.f - t, 4.f));
    const float rough = Number(layer, "rough", 0.3f);
    const Noise billows = ReadNoise(layer, 4), embers{billows.seed + 5, 4};
    const Ramp ramp(layer, easel.palette);
    return Shaded(easel, [&](Vec2 point) {
        const Vec2 p = point / radius;
        const Vec3 place(p * 1.9f, 0.3f + t * 0.9f);
        const float billow = std::abs(billows.At(place));
        // Pushes points outwards where the billows have creases, so the outline is notched there.
        const float distance = Length(p) * (1.f + rough * std::max(1.f - billow * 1.6f, 0.f));
        // Heat falls outwards and with time. At the centre, with both noises at 0, it drops from
        // 1.18 at the start to about 0.5 at half time.
        const float heat = 1.3f - 0.62f * distance * distance - 1.15f * std::pow(t, 0.75f) + 0.42f * billow - 0.12f +
                           0.13f * embers.At(place * 2.f);
        // Opens holes from the creases near the centre outwards. Nothing is worn before t = 0.325,
        // and a crease at the centre is gone by 0.55.
        const float worn = glm::smoothstep(0.f, 0.45f, billow + distance * 0.4f + 1.1f - 2.f * t);
        return ramp.At(heat) * glm::smoothstep(0.f, 0.14f, 1.f - distance) * worn * (1.f - std::pow(t, 4.f));
    });
}

Image Path(const DataNode& layer, const Easel& easel) {
    // The path data is placed between single quotes as it stands, so it must not contain one.
    return Inked(fmt::format("path d='{}'", layer.At("path").AsString()), layer, easel);
}

Image Circle(const DataNode& layer, const Easel& easel) {
    return Inked(fmt::format("circle r='{}'", Positive(layer.At("circle"))), layer, easel);
}

Image Svg(const DataNode& layer, const Easel& easel) {
    return Drawn(layer.At("svg").AsString(), easel);
}

}  // namespace bake
