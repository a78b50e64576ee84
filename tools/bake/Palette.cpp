/*
 * Resolves colour texts against a list of maps searched from the front. Parse() reads the part
 * before the first operator as hex digits or hands it to Named(), which parses what the first
 * matching map holds, so the two call each other until a literal, "white" or "black" ends the
 * chain. Entering() and Overridden() work on copies.
 */
#include "bake/Palette.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/common.hpp>

namespace bake {
namespace {

constexpr int kDeepestAlias = 16;

Vec4 ParseHex(std::string_view digits, const DataNode& place) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Every digit must be consumed, so "12345g" fails although a number can be read from its
    // start.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        place.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    return Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

}  // namespace

Palette Palette::Entering(const Recipe& recipe) const {
    Palette inner = *this;
    // New maps go in at the boundary between recipes' and families' palettes. With A before it and
    // F after it, a recipe with its own B and family G gives A B, then G F.
    if (const DataNode* own = recipe.node.Find("palette"))
        inner.m_Maps.insert(inner.m_Maps.begin() + inner.m_FirstFamilyMap++, *own);
    inner.m_Maps.insert(inner.m_Maps.begin() + inner.m_FirstFamilyMap, recipe.familyPalette);
    return inner;
}

Palette Palette::Overridden(const DataNode& part) const {
    Palette inner = *this;
    if (const DataNode* own = part.Find("palette")) {
        inner.m_Maps.insert(inner.m_Maps.begin(), *own);
        ++inner.m_FirstFamilyMap;
    }
    return inner;
}

Paint Palette::Read(const DataNode& map, std::string_view key, Paint fallback) const {
    const DataNode* value = map.Find(key);
    return value ? Read(*value) : fallback;
}

Paint Palette::Parse(std::string_view text, const DataNode& place, int depth) const {
    const std::string_view base = text.substr(0, text.find_first_of("*+/!"));
    Paint paint = base.starts_with('#') ? Paint{ParseHex(base.substr(1), place)} : Named(base, place, depth);
    const char* end = text.data() + text.size();
    for (const char* next = text.data() + base.size(); next != end;) {
        const char operation = *next++;
        // Stays 1 when no number follows, so a bare "!" glows fully.
        float amount = 1.f;
        next = std::from_chars(next, end, amount, std::chars_format::fixed).ptr;
        switch (operation) {
            case '*': paint.color *= Vec4(Vec3(amount), 1.f); break;
            case '+': paint.color = glm::mix(paint.color, Vec4(Vec3(1.f), paint.color.w), amount); break;
            case '/': paint.color.w *= amount; break;
            case '!': paint.glow = amount; break;
            default: place.Fail(fmt::format("'{}' is not a colour", text));
        }
    }
    return paint;
}

Paint Palette::Named(std::string_view name, const DataNode& place, int depth) const {
    if (depth == kDeepestAlias) place.Fail(fmt::format("the colour '{}' is made from itself", name));
    // The search starts from the strongest map even for an alias found in a weak one, so
    // overriding one name also changes the colours made from it.
    for (const DataNode& map : m_Maps)
        if (const DataNode* value = map.Find(name)) return Parse(value->AsString(), *value, depth + 1);
    if (name == "white") return {};
    if (name == "black") return {Vec4(0.f, 0.f, 0.f, 1.f)};
    place.Fail(fmt::format("the palette has no '{}'", name));
}

}  // namespace bake
