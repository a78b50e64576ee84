#pragma once

#include <array>
#include <map>

#include "engine/math/Shapes.h"
#include "engine/resources/Resources.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Texture;
struct Image;

/// One weight of the game's typeface, measured in line heights. A letter's picture is a field of distances to its
/// outline, which stays sharp at any size; it is made when the letter is first drawn.
class Font {
public:
    struct Picture {
        Rect box;  ///< From the pen, with y down. Empty for a blank.
        Rect uv;   ///< From the box's upper left corner, so its height is negative.
    };

    static Font& Get(bool bold);
    /// A weight of its own, apart from the two that the game shares.
    explicit Font(std::string_view path);
    Font(const Font&) = delete;
    ~Font();

    /// From the top of a line, such that capitals sit in its middle.
    float Baseline() const { return m_Baseline; }
    float Advance(char32_t code) { return GlyphOf(code).advance; }
    const Picture& PictureOf(char32_t code);
    /// The letters' distance fields, which all text of this weight draws with.
    const Ref<Texture>& Atlas();

private:
    struct Glyph {
        unsigned index = 0;
        float advance = 0.f;
        std::optional<Picture> picture;
    };

    Glyph& GlyphOf(char32_t code);
    Glyph LoadGlyph(char32_t code) const;
    Picture Paint(const Glyph& glyph);

    /// A letter's coverage, copied out of the face, and the room on the shelves that its field takes.
    struct Sketch {
        std::vector<std::uint8_t> coverage;  ///< Empty for a blank.
        int width = 0, rows = 0;
        int left = 0, top = 0;  ///< In texels of the atlas.
        Picture picture;
    };
    /// Renders the letter and takes room for it; none when the atlas is full.
    std::optional<Sketch> Draft(const Glyph& glyph);
    /// Writes nothing but the letter's own room, so several letters can be filled at once.
    static void Fill(const Sketch& sketch, Image& atlas);

    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Face = nullptr;
    float m_Baseline = 0.f;
    std::array<Glyph, 128> m_Ascii;
    std::map<char32_t, Glyph> m_Others;
    Ref<Texture> m_Atlas;
    int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;  ///< Where the atlas has room next.
};

}  // namespace engine
