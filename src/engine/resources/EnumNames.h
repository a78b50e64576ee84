#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// The names of an `enum class`, taken from the compiler so that they are written only once. Covers -1 to 158.
namespace engine {

struct EnumMember {
    int value;
    std::string_view name;
};

namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValueCount = 160;

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(kFirstEnumValue + Offsets)...>();
}

std::vector<EnumMember> ParseEnumSpelling(std::string_view spelling);

}  // namespace detail

/// Every member, a counting one included, in order of value.
template <class E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members =
        detail::ParseEnumSpelling(detail::SpellEnum<E>(std::make_integer_sequence<int, detail::kEnumValueCount>()));
    return members;
}

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.value == static_cast<int>(value)) return member.name;
    return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.name == name) return static_cast<E>(member.value);
    return std::nullopt;
}

/// The row of a table that is indexed by the enumeration.
template <class E>
constexpr std::size_t Index(E value) {
    return static_cast<std::size_t>(value);
}

}  // namespace engine
