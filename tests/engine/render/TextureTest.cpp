#include <gmock/gmock.h>

#include "engine/render/Texture.h"

using namespace engine;

namespace {

/// A picture of `width` by `height` that is clear but for the texels listed, counted from the top left.
Ref<Texture> Clear(int width, int height, std::initializer_list<std::pair<int, int>> solid) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    for (const auto& [x, y] : solid) image.bytes[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = 255;
    return Texture::Create(std::move(image));
}

}  // namespace

TEST(TextureTest, TheVisiblePartLeavesOutOnlyWhatFilteringFindsClear) {
    struct Case {
        const char* what;
        Ref<Texture> texture;
        Rect expected;  ///< In texels from the bottom left.
    };
    const Case cases[] = {
        {"one texel", Clear(8, 8, {{2, 1}}), {1, 5, 3, 3}},
        {"two corners", Clear(8, 4, {{1, 3}, {4, 0}}), {0, 0, 6, 4}},
        {"at the edges", Clear(4, 4, {{0, 0}, {3, 3}}), {0, 0, 4, 4}},
        {"all clear", Clear(4, 4, {}), {0, 0, 4, 4}},
    };
    for (const Case& test : cases) {
        const Texture& texture = *test.texture;
        const Rect uv = texture.VisibleUv();
        const float width = static_cast<float>(texture.Width()), height = static_cast<float>(texture.Height());
        EXPECT_FLOAT_EQ(uv.x * width, test.expected.x) << test.what;
        EXPECT_FLOAT_EQ(uv.y * height, test.expected.y) << test.what;
        EXPECT_FLOAT_EQ(uv.width * width, test.expected.width) << test.what;
        EXPECT_FLOAT_EQ(uv.height * height, test.expected.height) << test.what;

        // Wherever a quad trimmed to it draws nothing, the whole quad would have drawn nothing either.
        constexpr int kSteps = 64;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const Vec2 at(static_cast<float>(i) / kSteps, static_cast<float>(j) / kSteps);
                const bool inside = at.x >= uv.x && at.x <= uv.XMax() && at.y >= uv.y && at.y <= uv.YMax();
                if (!inside) {
                    EXPECT_EQ(texture.Sample(at).a, 0.f) << test.what << " at " << at.x << ", " << at.y;
                }
            }
        }
    }
}
