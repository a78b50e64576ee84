/*
 * Reads a typeface through FreeType and turns its letters into distance fields packed into one
 * square atlas. Measures are taken in font units and divided by the face's height, so they come
 * out in line heights. A letter goes through two steps: Draft renders it with the shared face and
 * takes room on the shelves, one letter at a time, and Fill then measures and writes its field.
 * The first call of Atlas does this for the common letters on several threads, and Paint does it
 * later for single ones.
 */
#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/render/text/DistanceField.h"
#include "engine/resources/DataNode.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kTexelsPerLine = 64;
constexpr int kSpread = DistanceField::kSpread;
constexpr int kFineness = DistanceField::kFineness;
/// Letters are measured on this many cores at most.
constexpr int kMostThreads = 8;

}  // namespace

Font& Font::Get(bool bold) {
    static Font regularWeight("Fonts/Play-Regular"), boldWeight("Fonts/Play-Bold");
    return bold ? boldWeight : regularWeight;
}

Font::Font(std::string_view path) {
    const std::string file = Resources::Require(path, ".ttf");
    // A constructor that throws runs no destructor, so the library is released by hand here.
    if (FT_Init_FreeType(&m_Library) != 0 || FT_New_Face(m_Library, file.c_str(), 0, &m_Face) != 0) {
        FT_Done_FreeType(m_Library);
        throw DataError(file + ": cannot be read as a font");
    }
    // In 64ths of a pixel, with a point equal to a pixel at 72 dpi. It makes a line height 64 * 4
    // = 256 cells: with 1000 units per em and a height of 1250, the em is 13107 / 64, about 204.8
    // cells.
    const FT_F26Dot6 emSize = 64L * kTexelsPerLine * kFineness * m_Face->units_per_EM / m_Face->height;
    FT_Set_Char_Size(m_Face, emSize, emSize, 72, 72);

    FT_Load_Char(m_Face, 'H', FT_LOAD_NO_SCALE);
    // With an H of 700 units in a height of 1250, this is 0.5 + 0.56 / 2 = 0.78, so capitals span
    // 0.22 to 0.78 of the line.
    m_Baseline = 0.5f + static_cast<float>(m_Face->glyph->metrics.height) / m_Face->height / 2.f;
    for (char32_t code = ' '; code < m_Ascii.size(); ++code) m_Ascii[code] = LoadGlyph(code);
    // Control characters take the blank's glyph, and only then is the tab widened, or this would
    // undo it.
    std::fill_n(m_Ascii.begin(), ' ', m_Ascii[' ']);
    m_Ascii['\t'].advance *= 4.f;
}

Font::~Font() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(m_Library);
}

Font::Glyph Font::LoadGlyph(char32_t code) const {
    const unsigned index = FT_Get_Char_Index(m_Face, code);
    if (index == 0 || FT_Load_Glyph(m_Face, index, FT_LOAD_NO_SCALE) != 0) return m_Ascii['?'];
    return {index, static_cast<float>(m_Face->glyph->metrics.horiAdvance) / m_Face->height};
}

// The reference stays valid while other letters are added, since a map never moves its entries.
// Atlas keeps pointers that rely on it.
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

const Ref<Texture>& Font::Atlas() {
    if (m_Atlas) return m_Atlas;
    m_Atlas = Texture::Create({kAtlasSize, kAtlasSize, std::vector<std::uint8_t>(kAtlasSize * kAtlasSize)});
    m_Atlas->SetMipmaps(false);
    m_Atlas->SetAlphaOnly(true);
    // The printable letters of ASCII and Latin-1 all at once, so that a new caption, or a sign such as the title's
    // copyright, costs no frame in play or in a menu, and foreign letters cannot crowd these out. The face renders one
    // letter at a time, in the order of the shelves, but their fields are measured side by side.
    std::vector<std::pair<Glyph*, std::optional<Sketch>>> letters;
    for (const auto& [first, last] : {std::pair<char32_t, char32_t>('!', '~'), {0xA1, 0xFF}})
        for (char32_t code = first; code <= last; ++code)
            if (Glyph& glyph = GlyphOf(code); !glyph.picture) letters.emplace_back(&glyph, Draft(glyph));
    Image& atlas = m_Atlas->EditPixels();
    // Each thread draws the next letter's number from here, so no letter is filled twice.
    std::atomic<std::size_t> next = 0;
    const auto fill = [&] {
        for (std::size_t letter = next++; letter < letters.size(); letter = next++)
            if (const std::optional<Sketch>& sketch = letters[letter].second) Fill(*sketch, atlas);
    };
    {
        // The core count may be reported as 0, which leaves this thread to work alone. Leaving the
        // block joins the helpers, so every field is written before the pictures are handed out.
        const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
        std::vector<std::jthread> helpers(cores - 1);
        for (std::jthread& helper : helpers) helper = std::jthread(fill);
        fill();
    }
    for (auto& [glyph, sketch] : letters) glyph->picture = sketch ? sketch->picture : PictureOf('?');
    return m_Atlas;
}

Font::Picture Font::Paint(const Glyph& glyph) {
    // Must come before Draft: the first call creates the texture and takes shelf room for the
    // common letters.
    Atlas();
    const std::optional<Sketch> sketch = Draft(glyph);
    if (!sketch) return PictureOf('?');
    Fill(*sketch, m_Atlas->EditPixels());
    return sketch->picture;
}

// An empty sketch means a blank or a letter that fails to load, while no sketch at all means that
// the atlas is full.
std::optional<Font::Sketch> Font::Draft(const Glyph& glyph) {
    if (FT_Load_Glyph(m_Face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return Sketch{};
    const FT_GlyphSlotRec& slot = *m_Face->glyph;
    const FT_Bitmap& bitmap = slot.bitmap;
    if (bitmap.width == 0) return Sketch{};
    Sketch sketch{.width = static_cast<int>(bitmap.width), .rows = static_cast<int>(bitmap.rows)};
    const PixelSize size = DistanceField::TexelsFor(sketch.width, sketch.rows);

    // A full shelf is closed, and the next one starts below its tallest letter.
    if (m_ShelfX + size.width > kAtlasSize) {
        m_ShelfX = 0;
        m_ShelfY += std::exchange(m_ShelfHeight, 0);
    }
    if (m_ShelfY + size.height > kAtlasSize) return std::nullopt;
    // The face reuses its bitmap for the next letter, so the coverage is copied, row by row
    // because the bitmap's rows may be padded.
    sketch.coverage.resize(static_cast<std::size_t>(sketch.width) * sketch.rows);
    for (int y = 0; y < sketch.rows; ++y)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, sketch.width,
                    &sketch.coverage[static_cast<std::size_t>(y) * sketch.width]);
    sketch.left = m_ShelfX;
    sketch.top = m_ShelfY;

    const Vec2 texels(size.width, size.height);
    // From cells to texels, then out by the spread: a left of 8 and a top of 180 give (2 - 6, -45
    // - 6) = (-4, -51).
    const Vec2 corner = (Vec2(slot.bitmap_left, -slot.bitmap_top) / float{kFineness} - float{kSpread});
    sketch.picture = {
        {corner.x / kTexelsPerLine, corner.y / kTexelsPerLine, texels.x / kTexelsPerLine, texels.y / kTexelsPerLine},
        {static_cast<float>(m_ShelfX) / kAtlasSize, 1.f - static_cast<float>(m_ShelfY) / kAtlasSize,
         texels.x / kAtlasSize, -texels.y / kAtlasSize}};
    m_ShelfX += size.width;
    m_ShelfHeight = std::max(m_ShelfHeight, size.height);
    return sketch;
}

void Font::Fill(const Sketch& sketch, Image& atlas) {
    // Even 0 by 0 cells need 12 by 12 texels for the spread, so a blank would overwrite the
    // atlas's first corner.
    if (sketch.coverage.empty()) return;
    const PixelSize size = DistanceField::TexelsFor(sketch.width, sketch.rows);
    const std::vector<std::uint8_t> field =
        DistanceField::Measure(sketch.coverage.data(), sketch.width, sketch.rows, sketch.width);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            atlas.bytes[(sketch.top + y) * kAtlasSize + sketch.left + x] = field[y * size.width + x];
}

}  // namespace engine
