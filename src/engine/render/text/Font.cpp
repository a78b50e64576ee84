#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/resources/DataNode.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kTexelsPerLine = 64;
/// The texels on either side of an outline over which the distance is stored. The text shader relies on it.
constexpr int kSpread = 6;
/// Outlines are rasterised this many times finer than the atlas.
constexpr int kFineness = 4;

/// For each cell of a grid, the distance along its row to the nearest cell of the other kind, up to `reach`.
std::vector<std::uint8_t> RowDistances(const std::vector<std::uint8_t>& inside, int width, int reach) {
    std::vector<std::uint8_t> distances(inside.size());
    for (std::size_t start = 0; start < inside.size(); start += width) {
        const std::uint8_t* kind = &inside[start];
        std::uint8_t* row = &distances[start];
        for (int x = 0, run = reach; x < width; ++x) {
            run = x > 0 && kind[x] != kind[x - 1] ? 1 : std::min(run + 1, reach);
            row[x] = static_cast<std::uint8_t>(run);
        }
        for (int x = width - 2, run = reach; x >= 0; --x) {
            run = kind[x] != kind[x + 1] ? 1 : std::min(run + 1, reach);
            row[x] = std::min(row[x], static_cast<std::uint8_t>(run));
        }
    }
    return distances;
}

/// One byte a texel: 128 on the outline, and more inside it.
std::vector<std::uint8_t> DistanceField(const FT_Bitmap& bitmap, PixelSize texels) {
    constexpr int kMargin = kSpread * kFineness;
    const int width = texels.width * kFineness, height = texels.height * kFineness;
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(width) * height);
    for (unsigned y = 0; y < bitmap.rows; ++y)
        for (unsigned x = 0; x < bitmap.width; ++x)
            inside[(y + kMargin) * width + x + kMargin] = bitmap.buffer[y * bitmap.pitch + x] >= 128;
    const std::vector<std::uint8_t> inRow = RowDistances(inside, width, kMargin + 1);

    const auto signedDistance = [&](int x, int y) {
        const int cell = y * width + x;
        int best = inRow[cell] * inRow[cell];
        for (int rise = 1; rise * rise < best; ++rise) {
            for (const int row : {std::max(y - rise, 0), std::min(y + rise, height - 1)}) {
                const int other = row * width + x;
                const int run = inside[other] == inside[cell] ? inRow[other] : 0;
                best = std::min(best, rise * rise + run * run);
            }
        }
        const float distance = std::sqrt(static_cast<float>(best)) - 0.5f;
        return inside[cell] ? distance : -distance;
    };

    // The game's first frame waits for this, so only the four cells round the middle of each texel are measured.
    std::vector<std::uint8_t> field;
    for (int y = kFineness / 2; y < height; y += kFineness) {
        for (int x = kFineness / 2; x < width; x += kFineness) {
            const float sum = signedDistance(x - 1, y - 1) + signedDistance(x, y - 1) + signedDistance(x - 1, y) +
                              signedDistance(x, y);
            field.push_back(
                static_cast<std::uint8_t>(std::lround(Clamp01(0.5f + sum / 4.f / (2.f * kMargin)) * 255.f)));
        }
    }
    return field;
}

}  // namespace

Font& Font::Get(bool bold) {
    static Font regularWeight("Fonts/Play-Regular"), boldWeight("Fonts/Play-Bold");
    return bold ? boldWeight : regularWeight;
}

Font::Font(std::string_view path) {
    const std::string file = Resources::Require(path, ".ttf");
    if (FT_Init_FreeType(&m_Library) != 0 || FT_New_Face(m_Library, file.c_str(), 0, &m_Face) != 0) {
        FT_Done_FreeType(m_Library);
        throw DataError(file + ": cannot be read as a font");
    }
    const FT_F26Dot6 emSize = 64L * kTexelsPerLine * kFineness * m_Face->units_per_EM / m_Face->height;
    FT_Set_Char_Size(m_Face, emSize, emSize, 72, 72);

    FT_Load_Char(m_Face, 'H', FT_LOAD_NO_SCALE);
    m_Baseline = 0.5f + static_cast<float>(m_Face->glyph->metrics.height) / m_Face->height / 2.f;
    for (char32_t code = ' '; code < m_Ascii.size(); ++code) m_Ascii[code] = LoadGlyph(code);
    std::fill_n(m_Ascii.begin(), ' ', m_Ascii[' ']);
    m_Ascii['\t'].advance *= 4.f;
}

Font::~Font() {
    FT_Done_FreeType(m_Library);
}

Font::Glyph Font::LoadGlyph(char32_t code) const {
    const unsigned index = FT_Get_Char_Index(m_Face, code);
    if (index == 0 || FT_Load_Glyph(m_Face, index, FT_LOAD_NO_SCALE) != 0) return m_Ascii['?'];
    return {index, static_cast<float>(m_Face->glyph->metrics.horiAdvance) / m_Face->height};
}

Font::Glyph& Font::GlyphOf(char32_t code) {
    if (code < m_Ascii.size()) return m_Ascii[code];
    const auto found = m_Others.find(code);
    return found != m_Others.end() ? found->second : m_Others[code] = LoadGlyph(code);
}

const Font::Picture& Font::PictureOf(char32_t code) {
    Glyph& glyph = GlyphOf(code);
    if (!glyph.picture) glyph.picture = Paint(glyph);
    return *glyph.picture;
}

const Texture& Font::Atlas() {
    if (m_Atlas) return *m_Atlas;
    m_Atlas = Texture::Create({kAtlasSize, kAtlasSize, std::vector<std::uint8_t>(kAtlasSize * kAtlasSize * 4)});
    m_Atlas->SetMipmaps(false);
    // All at once, so that a new caption costs no frame in play, and foreign letters cannot crowd these out.
    for (char32_t code = '!'; code <= '~'; ++code) PictureOf(code);
    return *m_Atlas;
}

Font::Picture Font::Paint(const Glyph& glyph) {
    Atlas();
    if (FT_Load_Glyph(m_Face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_GlyphSlotRec& slot = *m_Face->glyph;
    if (slot.bitmap.width == 0) return {};
    const auto texelsFor = [](unsigned fine) {
        return static_cast<int>(fine + kFineness - 1) / kFineness + 2 * kSpread;
    };
    const PixelSize size{texelsFor(slot.bitmap.width), texelsFor(slot.bitmap.rows)};

    if (m_ShelfX + size.width > kAtlasSize) {
        m_ShelfX = 0;
        m_ShelfY += std::exchange(m_ShelfHeight, 0);
    }
    if (m_ShelfY + size.height > kAtlasSize) return PictureOf('?');
    const std::vector<std::uint8_t> field = DistanceField(slot.bitmap, size);
    Image& atlas = m_Atlas->EditPixels();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            atlas.bytes[((m_ShelfY + y) * kAtlasSize + m_ShelfX + x) * 4 + 3] = field[y * size.width + x];

    const Vec2 texels(size.width, size.height);
    const Vec2 corner = (Vec2(slot.bitmap_left, -slot.bitmap_top) / float{kFineness} - float{kSpread});
    const Picture picture{
        {corner.x / kTexelsPerLine, corner.y / kTexelsPerLine, texels.x / kTexelsPerLine, texels.y / kTexelsPerLine},
        {static_cast<float>(m_ShelfX) / kAtlasSize, 1.f - static_cast<float>(m_ShelfY) / kAtlasSize,
         texels.x / kAtlasSize, -texels.y / kAtlasSize}};
    m_ShelfX += size.width;
    m_ShelfHeight = std::max(m_ShelfHeight, size.height);
    return picture;
}

}  // namespace engine
