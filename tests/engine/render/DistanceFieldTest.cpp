/*
 * Checks the distance field made for letters against a slow reference that follows the definition
 * directly. FreeType renders each letter large, as a bitmap of fine cells, and both
 * DistanceField::Measure and ReferenceField reduce it to texels of kFineness cells a side. The two
 * results are then compared texel by texel. The letters are chosen for differing shapes and sizes.
 */
#include "engine/render/text/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/Resources.h"

using namespace engine;

namespace {

constexpr int kFineness = DistanceField::kFineness;
// The spread is given in texels; this is the same length in cells.
constexpr int kMargin = DistanceField::kSpread * kFineness;

/// The field as its rule has it, each cell looked at from every sample within the spread.
std::vector<std::uint8_t> ReferenceField(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
    const PixelSize texels = DistanceField::TexelsFor(width, rows);
    // Cells round the coverage, and as far again round the grid, are outside.
    const int cellsAcross = texels.width * kFineness + 2 * kMargin;
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(cellsAcross) * (texels.height * kFineness + 2 * kMargin));
    // A cell is inside from a coverage of 128 up. Rows are stepped by the pitch, which can be
    // larger than the width.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            inside[(y + 2 * kMargin) * cellsAcross + x + 2 * kMargin] = bitmap.buffer[y * bitmap.pitch + x] >= 128;

    const auto signedDistance = [&](int x, int y) {
        // Grid cell (0, 0) lies one margin into the array, so the search window below stays within
        // it on every side.
        const std::uint8_t* middle = &inside[(y + kMargin) * cellsAcross + x + kMargin];
        // Stands if no cell of the other kind is in the window. It gives a distance of kMargin +
        // 0.5, which is clamped to 0 or 255 later.
        int nearest = (kMargin + 1) * (kMargin + 1);
        for (int dy = -kMargin; dy <= kMargin; ++dy)
            for (int dx = -kMargin; dx <= kMargin; ++dx)
                if (middle[dy * cellsAcross + dx] != *middle) nearest = std::min(nearest, dx * dx + dy * dy);
        // The outline runs between two cells, half a cell from each centre, so neighbours across
        // it get 0.5 and -0.5.
        return (*middle ? 1 : -1) * (std::sqrt(nearest) - 0.5);
    };
    std::vector<std::uint8_t> field;
    for (int y = 0; y < texels.height; ++y) {
        for (int x = 0; x < texels.width; ++x) {
            // The upper left of the four cells round the texel's centre. With a fineness of 8, for
            // example, these are cells 3 and 4 each way.
            const int left = x * kFineness + kFineness / 2 - 1, top = y * kFineness + kFineness / 2 - 1;
            const double mean = (signedDistance(left, top) + signedDistance(left + 1, top) +
                                 signedDistance(left, top + 1) + signedDistance(left + 1, top + 1)) /
                                4;
            // The outline itself becomes 128, a full margin inside 255 and a full margin outside
            // 0.
            field.push_back(
                static_cast<std::uint8_t>(std::lround(std::clamp(0.5 + mean / (2 * kMargin), 0.0, 1.0) * 255)));
        }
    }
    return field;
}

struct Letter {
    char code;
    int pixels;  ///< The em square, in cells.
    const char* what;
};

}  // namespace

TEST(DistanceFieldTest, LettersMeasureAsTheirRuleHasIt) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, Resources::Require("Fonts/Play-Bold", ".ttf").c_str(), 0, &face), 0);
    for (const Letter& letter : {Letter{'l', 160, "thin"}, Letter{'o', 160, "round"}, Letter{'B', 160, "two holes"},
                                 Letter{'W', 320, "large"}, Letter{'.', 40, "smaller than the spread"}}) {
        SCOPED_TRACE(letter.what);
        FT_Set_Pixel_Sizes(face, 0, letter.pixels);
        // Hinting would shift the outline to fit the pixel grid.
        ASSERT_EQ(FT_Load_Char(face, letter.code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING), 0);
        // Belongs to the face and is overwritten when the next letter loads.
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
        const std::vector<std::uint8_t> field = DistanceField::Measure(bitmap.buffer, width, rows, bitmap.pitch);
        const std::vector<std::uint8_t> expected = ReferenceField(bitmap);
        ASSERT_EQ(field.size(), expected.size());
        int wrong = 0, outline = 0;
        for (std::size_t texel = 0; texel < field.size(); ++texel) {
            // One step is allowed for rounding.
            wrong += std::abs(field[texel] - expected[texel]) > 1;
            outline += field[texel] > 0 && field[texel] < 255;
        }
        EXPECT_EQ(wrong, 0) << "of " << field.size() << " texels";
        // Without enough texels between the ends, two fields could agree merely by being clamped
        // alike.
        EXPECT_GT(outline, static_cast<int>(field.size()) / 4) << "texels between the clamped ends";
        EXPECT_EQ(field.front(), 0) << "a corner, farther than the spread from the letter";
    }
    // Frees the face along with the library.
    FT_Done_FreeType(library);
}
