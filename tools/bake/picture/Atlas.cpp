/*
 * Paints the recipes of a job as sprites, packs them into one picture and writes a quad for each.
 * BakeAtlas needs Pack to run before anything is pasted, because Pack sets the sprites' places and
 * the atlas size. Places count from the top left, while the quads' picture coordinates count from
 * the bottom.
 */
#include "bake/picture/Atlas.h"

#include <fmt/format.h>

#include <bit>

#include "bake/mesh/Gltf.h"
#include "bake/mesh/Shapes.h"
#include "bake/picture/PictureRecipe.h"

namespace bake {
namespace {

/// Clear pixels round each sprite, so that its neighbours do not show when it is drawn small.
constexpr int kMargin = 4;

struct Sprite {
    std::string name;
    Image image;
    int left = 0, top = 0;
};

/// Lays the sprites out in rows, tallest first, and answers the size that they need.
glm::ivec2 Pack(std::vector<Sprite>& sprites) {
    // Stable, so sprites of equal height keep the order of the recipes.
    std::ranges::stable_sort(sprites, std::greater(), [](const Sprite& sprite) { return sprite.image.Height(); });
    int area = 0, widest = 0;
    for (const Sprite& sprite : sprites) {
        area += (sprite.image.Width() + 2 * kMargin) * (sprite.image.Height() + 2 * kMargin);
        widest = std::max(widest, sprite.image.Width() + 2 * kMargin);
    }
    // A power of two, at least as wide as the widest sprite, so any sprite fits in an empty row.
    // Three sprites of 100 by 100 take 108 each way, the root of their area rounds up to 188, and
    // the width becomes 256 with two rows.
    const int width = std::bit_ceil<unsigned>(std::max(widest, engine::CeilToInt(std::sqrt(area))));
    int x = 0, y = 0, bottom = 0;
    for (Sprite& sprite : sprites) {
        if (x + sprite.image.Width() + 2 * kMargin > width) x = 0, y = bottom;
        sprite.left = x + kMargin;
        sprite.top = y + kMargin;
        x += sprite.image.Width() + 2 * kMargin;
        bottom = std::max(bottom, y + sprite.image.Height() + 2 * kMargin);
    }
    return {width, bottom};
}

std::string LastName(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void BakeAtlas(Job& job) {
    std::vector<Sprite> sprites = MakeEach(job.Recipes(), [&](const Recipe& recipe) {
        return Sprite{LastName(recipe.path), PaintPicture(job, recipe)};
    });
    if (sprites.empty()) job.Root().Fail("the atlas has no sprites");
    const glm::ivec2 size = Pack(sprites);

    Image atlas(size.x, size.y);
    std::string data = "<Atlas>\n";
    for (const auto& [name, image, left, top] : sprites) {
        atlas.Paste(image, left, top);
        // Left, bottom, right, top, as TexturedQuad expects. In an atlas 216 high, a sprite 100
        // high at top 4 spans 112 to 212.
        const Vec4 pixels(left, size.y - top - image.Height(), left + image.Width(), size.y - top);
        // One unit high and as wide as the picture's proportions. The cast prevents integer
        // division.
        const Vec2 quad(static_cast<float>(image.Width()) / image.Height(), 1.f);
        const std::string mesh = fmt::format("{}/Meshes/{}.glb", job.Path(), name);
        job.Write(mesh, EncodeGltf(TexturedQuad(quad, pixels / Vec4(size, size), {})));
        data += fmt::format("  <Sprite Name=\"{}\" Mesh=\"{}\"/>\n", name, mesh);
    }
    const std::string stem = job.Path() + "/" + LastName(job.Path());
    job.Write(stem + ".png", atlas.EncodePng());
    job.Write(stem + "_Data.xml", data + "</Atlas>\n");
}

}  // namespace bake
