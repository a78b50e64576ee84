#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Shapes.h"

namespace engine {

class Batcher;
class Font;
struct Color;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

/// Where an anchor lies in a box: (0, 0) is the upper left and (1, 1) the lower right.
constexpr Vec2 AnchorPoint(TextAnchor anchor) {
    return {static_cast<float>(static_cast<int>(anchor) % 3) / 2.f,
            static_cast<float>(static_cast<int>(anchor) / 3) / 2.f};
}
constexpr TextAlignment AlignmentOf(TextAnchor anchor) {
    return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

/// The places of the characters of a plain UTF-8 text, in line heights from its upper left corner, with y down.
class TextLayout {
public:
    struct Options {
        bool bold = false;
        TextAlignment alignment = TextAlignment::Left;
        float wrapWidth = 0.f;  ///< 0 breaks lines only where the text does.
        float lineSpacing = 1.f;
        float letterSpacing = 0.f;
    };

    void Arrange(std::string_view text, const Options& options);
    Vec2 Size() const { return m_Size; }
    /// The line height, `size` at most, at which the text fits into `room`. A side of 0 sets no limit.
    float FittedSize(float size, Vec2 room) const;

    /// `right` and `down` span one line height from `corner`.
    void Draw(Batcher& batcher, Vec3 corner, Vec3 right, Vec3 down, Color color) const;

private:
    struct Character {
        char32_t code;
        Vec2 pen;  ///< On the baseline.
    };
    struct Line {
        std::size_t end;
        float width;
    };

    void BreakLines(std::string_view text, const Options& options);
    void PlaceLines(const Options& options);

    Font* m_Font = nullptr;
    std::vector<Character> m_Characters;
    std::vector<Line> m_Lines;
    Vec2 m_Size;
};

}  // namespace engine
