#pragma once

#include <vector>

#include "bake/Job.h"

namespace bake {

struct Paint {
    Vec4 color{1.f};   ///< Red, green, blue and alpha, not premultiplied.
    float glow = 0.f;  ///< How much of the colour shows without light.
};

/// The named colours in force at one place in a recipe. A recipe's names win over those of the recipes it uses, which
/// is how a hull is recoloured and how a weapon takes on the colours of its ship.
class Palette {
public:
    /// The palette inside `recipe`.
    Palette Entering(const Recipe& recipe) const;
    /// With the `palette` field of a part or layer, if it has one, over everything else.
    Palette Overridden(const DataNode& part) const;

    /// "#rrggbb", "#rrggbbaa" or a name, then any of "*0.5" (darker), "+0.5" (whiter), "/0.5" (alpha), "!" (glows).
    Paint Read(const DataNode& value) const { return Parse(value.AsString(), value, 0); }
    /// The colour under `key`, or else `fallback`.
    Paint Read(const DataNode& map, std::string_view key, Paint fallback) const;

private:
    Paint Parse(std::string_view text, const DataNode& place, int depth) const;
    Paint Named(std::string_view name, const DataNode& place, int depth) const;

    std::vector<DataNode> m_Maps;  ///< Strongest first; the families' own come last.
    int m_FirstFamilyMap = 0;
};

}  // namespace bake
