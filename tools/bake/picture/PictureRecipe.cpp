/*
 * Turns picture recipes into PNG files. PaintPicture sets up an Easel and paints the layer list
 * once for each frame of the sheet, and PaintLayers composes that list from the bottom up. Each
 * layer is painted copy by copy through PaintCopy, which calls a function from the table or, for
 * `group` and `use`, goes back into PaintLayers. The Easel carries transform, palette and time
 * downwards and is copied wherever a level changes it, so neighbouring layers do not affect each
 * other.
 */
#include "bake/picture/PictureRecipe.h"

#include <optional>

#include "bake/Parallel.h"
#include "bake/picture/Layers.h"
#include "bake/picture/SkyLayers.h"

using namespace engine;

namespace bake {
namespace {

constexpr int kLargestSide = 4096;
/// Copies of a layer that are painted side by side; each is as large as the whole picture.
constexpr std::size_t kCopiesAtOnce = 4;

// One row of the table below. A null `paint` marks the kinds that PaintCopy handles itself: it
// tests for `group` and takes anything else for `use`, so a new kind needs a function here or a
// branch there.
struct LayerKind {
    std::string_view name;
    std::string_view fields;
    Image (*paint)(const DataNode&, const Easel&) = nullptr;
};

constexpr LayerKind kLayerKinds[] = {
    {"fill", "", Fill},
    {"linear", "color", Linear},
    {"radial", "color falloff rough streaks seed octaves", Radial},
    {"noise", "color seed octaves ridged warp", Clouds},
    {"stars", "color seed radius spikes", Stars},
    {"planet", "color seed octaves ridged features bands warp clouds relief air sun", Planet},
    {"fireball", "color seed octaves rough", Fireball},
    {"nebula", "seed warp cover billows threads banks dust", Nebula},
    {"galaxy", "color core seed arms twist", Galaxy},
    {"path", "color stroke round", Path},
    {"circle", "color stroke", Circle},
    {"svg", "", Svg},
    {"use", ""},
    {"group", ""}};
constexpr std::string_view kCommonFields = "palette scale rotate at repeat around mirror mask blur glow opacity blend";

// Builds a matrix that scales first, then turns, then moves; the braces list its columns. As y
// points down, positive degrees turn clockwise: 90 degrees at scale 2 takes (1, 0) to (0, 2).
glm::mat3 Placed(Vec2 at, float degrees, Vec2 scale) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {Vec3(c, s, 0.f) * scale.x, Vec3(-s, c, 0.f) * scale.y, Vec3(at, 1.f)};
}

/// Where the copies of a layer go: it is scaled, turned and moved, then repeated in a row, in a circle and in the
/// mirror.
std::vector<glm::mat3> Placements(const DataNode& layer) {
    enum class Axis { x, y };
    const Vec2 scale = Pair(layer, "scale", Vec2(1.f));
    // A scale of 0 would leave a matrix without an inverse, which Shaded needs. The default is 1,
    // so the field is present when this fails.
    if (scale.x * scale.y == 0.f) layer.At("scale").Fail("cannot be 0");
    std::vector<glm::mat3> places{Placed(Pair(layer, "at", {}), Number(layer, "rotate", 0.f), scale)};
    // Extends the whole set so far to `count` sets, each one step on from the set before. A count
    // of 1 adds nothing. As the steps multiply, a repeat of 3, then 4 around and a mirror make 24
    // copies.
    const auto copy = [&](int count, const glm::mat3& step) {
        const std::size_t stride = places.size();
        // The step multiplies from the left, so it acts in the surrounding units, after the
        // layer's own scale and turn.
        for (std::size_t i = stride; i < stride * count; ++i) places.push_back(step * places[i - stride]);
    };
    if (const DataNode* repeat = layer.Find("repeat"))
        copy(Count(Exactly(*repeat, 2)[0], 1, 256), Placed(repeat->Items()[1].AsVec2(), 0.f, Vec2(1.f)));
    const int around = Count(layer, "around", 1, 1, 256);
    copy(around, Placed({}, 360.f / around, Vec2(1.f)));
    if (const DataNode* mirror = layer.Find("mirror"))
        copy(2, Placed({}, 0.f, mirror->AsEnum<Axis>() == Axis::x ? Vec2(-1.f, 1.f) : Vec2(1.f, -1.f)));
    return places;
}

/// `glow: [radius, colour]` lays a soft copy under the layer; a dark colour makes it a shadow.
void AddGlow(Image& image, const DataNode& glow, const Easel& easel) {
    Image halo = image.Silhouette(easel.palette.Read(Exactly(glow, 2)[1]).color);
    halo.Blur(Positive(glow.Items()[0]) * easel.PixelsPerUnit());
    // Laying the blurred halo on itself strengthens it: an alpha of 0.5 becomes 0.75. Draw
    // therefore has to accept a picture as its own layer.
    halo.Draw(halo, Image::Blend::over);
    halo.Draw(image, Image::Blend::over);
    image = std::move(halo);
}

// Declared ahead because PaintCopy and PaintLayers call each other.
Image PaintLayers(Job& job, const Recipe& recipe, const DataNode& layers, const Easel& easel);

Image PaintCopy(Job& job, const Recipe& recipe, const DataNode& layer, const LayerKind& kind, Easel easel) {
    if (kind.paint) return kind.paint(layer, easel);
    if (kind.name == "group") return PaintLayers(job, recipe, layer.At("group"), easel);
    // Only the layers of the used recipe are painted, at the size and time of this easel; its own
    // size and frames play no part.
    const Recipe used = job.Use(layer.At("use"), recipe, kPictureEnding);
    easel.palette = easel.palette.Entering(used);
    return PaintLayers(job, used, used.node.At("layers"), easel);
}

Image PaintLayers(Job& job, const Recipe& recipe, const DataNode& layers, const Easel& easel) {
    Image picture(easel.width, easel.height);
    for (const DataNode& layer : AtLeast(layers, 1)) {
        const LayerKind& kind = KindOf(layer, kLayerKinds, kCommonFields);
        Easel inner = easel;
        inner.palette = easel.palette.Overridden(layer);
        Image image(easel.width, easel.height);
        const std::vector<glm::mat3> places = Placements(layer);
        for (std::size_t first = 0; first < places.size(); first += kCopiesAtOnce) {
            // Optional, because an Image has no default constructor. At 4096 by 4096 with four
            // floats to a pixel, a full batch takes 1 GiB.
            std::vector<std::optional<Image>> copies(std::min(kCopiesAtOnce, places.size() - first));
            ParallelFor(static_cast<int>(copies.size()), [&](int i) {
                Easel placed = inner;
                // The copy's placement acts first and the surrounding transform second, so
                // placements add up through nested groups.
                placed.toPixels = easel.toPixels * places[first + i];
                copies[i].emplace(PaintCopy(job, recipe, layer, kind, placed));
            });
            // Drawn in order once the batch is done, so the result does not depend on which copy
            // finished first.
            for (const std::optional<Image>& copy : copies) image.Draw(*copy, Image::Blend::over);
        }
        // The mask uses the easel without the layer's placement, so it stays put and covers all
        // copies together. It comes before the blur, which softens its edge, and before the glow,
        // which follows the shape that is left.
        if (const DataNode* mask = layer.Find("mask")) image.Mask(PaintLayers(job, recipe, *mask, inner));
        if (const DataNode* blur = layer.Find("blur")) image.Blur(Positive(*blur) * easel.PixelsPerUnit());
        if (const DataNode* glow = layer.Find("glow")) AddGlow(image, *glow, inner);
        const DataNode* blend = layer.Find("blend");
        // Blending sees only this list's picture, which began clear, so a layer inside a group
        // cannot blend with what lies beneath the group.
        picture.Draw(image, blend ? blend->AsEnum<Image::Blend>() : Image::Blend::over, Number(layer, "opacity", 1.f));
    }
    return picture;
}

glm::ivec2 ReadSize(const DataNode& size) {
    if (size.IsScalar()) return glm::ivec2(Count(size, 1, kLargestSide));
    return {Count(Exactly(size, 2)[0], 1, kLargestSide), Count(size.Items()[1], 1, kLargestSide)};
}

}  // namespace

Image PaintPicture(Job& job, const Recipe& recipe) {
    const DataNode& node = recipe.node;
    node.AllowOnly({"size", "frames", "palette", "layers"});
    const glm::ivec2 size = ReadSize(node.At("size"));
    const glm::ivec2 frames = node.Find("frames") ? ReadSize(node.At("frames")) : glm::ivec2(1);
    // Each factor is at most 4096, so the products stay far within an int.
    if (size.x * frames.x > kLargestSide || size.y * frames.y > kLargestSide)
        node.At("frames").Fail("the sheet is too large");

    // Puts the origin at the centre and makes the height 100 units: a frame 512 pixels high has
    // 5.12 pixels to a unit.
    Easel easel{size.x, size.y, Placed(Vec2(size) / 2.f, 0.f, Vec2(size.y / 100.f)), Palette().Entering(recipe)};
    Image sheet(size.x * frames.x, size.y * frames.y);
    for (int frame = 0; frame < frames.x * frames.y; ++frame) {
        // Time starts at 0 and never reaches 1: eight frames run from 0 to 0.875.
        easel.time = static_cast<float>(frame) / (frames.x * frames.y);
        // Frames fill the sheet row by row. In a sheet of 4 by 2, frame 5 goes to the second
        // column of the second row.
        sheet.Paste(PaintLayers(job, recipe, node.At("layers"), easel), frame % frames.x * size.x,
                    frame / frames.x * size.y);
    }
    return sheet;
}

void BakePictures(Job& job) {
    ForEachRecipe(job.Recipes(), [&](const Recipe& recipe) {
        job.Write(recipe.path + ".png", PaintPicture(job, recipe).EncodePng());
    });
}

}  // namespace bake
