/*
 * Breaks a UTF-8 text into lines and places its characters in line heights, then draws each as a
 * textured quad. Arrange has to come first: BreakLines sets the pens along each line and records
 * where lines end, and PlaceLines adds the indent and the baseline. Size, FittedSize and Draw only
 * read that result.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/render/backend/Batcher.h"
#include "engine/render/text/Font.h"

namespace engine {
namespace {

/// So that a text still fits into exactly the width that it was measured to have.
constexpr float kWrapTolerance = 1e-3f;

/// Takes one character off the front of a UTF-8 text. A malformed one reads as "?".
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the sequence's length: 0xC3 0xA9 has two, and yields
    // 3 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const Options& options) {
    m_Font = &Font::Get(options.bold);
    m_Characters.clear();
    m_Lines.clear();
    BreakLines(text, options);
    PlaceLines(options);
}

void TextLayout::BreakLines(std::string_view text, const Options& options) {
    float pen = 0.f;
    std::optional<Line> lastBreak;  // The line as it would be if it ended at its last blank.
    // The spacing after the last character does not count: three advances of 0.5 with a spacing of
    // 0.1 bring the pen to 1.8 but the width to 1.7.
    const auto lineSoFar = [&] { return Line{m_Characters.size(), std::max(0.f, pen - options.letterSpacing)}; };
    const auto endLine = [&](Line line) {
        m_Lines.push_back(line);
        lastBreak.reset();
        // Characters past the break move to the start of the next line, and the pen with them.
        // Without any, the pen returns to 0.
        const float shift = line.end < m_Characters.size() ? m_Characters[line.end].pen.x : pen;
        for (std::size_t i = line.end; i < m_Characters.size(); ++i) m_Characters[i].pen.x -= shift;
        pen -= shift;
    };

    bool afterBlank = false;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code == '\r') continue;
        const float advance = m_Font->Advance(code);
        if (code == '\n') {
            endLine(lineSoFar());
        } else if (code == ' ' || code == '\t') {
            // Only the first blank of a run marks a break, so the run adds no width to a wrapped
            // line.
            if (!afterBlank && pen > 0.f) lastBreak = lineSoFar();
            pen += advance + options.letterSpacing;
        } else {
            // What moves down from a break at a blank may still be too wide with this character,
            // and is then broken before it. A character wider than the limit gets a line of its
            // own, since the pen is at 0 there.
            while (options.wrapWidth > 0.f && pen > 0.f && pen + advance > options.wrapWidth + kWrapTolerance)
                endLine(lastBreak.value_or(lineSoFar()));
            m_Characters.push_back({code, Vec2(pen, 0.f)});
            pen += advance + options.letterSpacing;
        }
        afterBlank = code == ' ' || code == '\t';
    }
    // Runs for an empty text too, so PlaceLines always has a line to take the maximum of.
    endLine(lineSoFar());
}

void TextLayout::PlaceLines(const Options& options) {
    m_Size = {std::ranges::max(m_Lines, {}, &Line::width).width,
              1.f + static_cast<float>(m_Lines.size() - 1) * options.lineSpacing};
    std::size_t next = 0;
    float baseline = m_Font->Baseline();
    for (const Line& line : m_Lines) {
        // The alignment's value of 0, 1 or 2 gives none, half or all of the free room: a line of 3
        // in a width of 5 is centred by 1.
        const float indent = (m_Size.x - line.width) * static_cast<float>(options.alignment) / 2.f;
        for (; next < line.end; ++next) m_Characters[next].pen += Vec2(indent, baseline);
        baseline += options.lineSpacing;
    }
}

float TextLayout::FittedSize(float size, Vec2 room) const {
    // The second side is tested with the size already lowered by the first, so the stricter one
    // decides.
    for (int side = 0; side < 2; ++side)
        if (room[side] > 0.f && m_Size[side] * size > room[side]) size = room[side] / m_Size[side];
    return size;
}

void TextLayout::Draw(Batcher& batcher, Vec3 corner, Vec3 right, Vec3 down, Color color) const {
    // Also keeps a layout that was never arranged from using its null font.
    if (m_Characters.empty()) return;
    batcher.SetTexture(m_Font->Atlas().get());
    for (const Character& character : m_Characters) {
        const auto& [box, uv] = m_Font->PictureOf(character.code);
        batcher.AddQuad(corner + right * (character.pen.x + box.x) + down * (character.pen.y + box.y),
                        right * box.width, down * box.height, uv, color);
    }
}

}  // namespace engine
