#pragma once

#include <array>
#include <cassert>
#include <cstddef>

/// An array with one entry for each of the first `Count` values of an enumeration.
template <class E, class T, std::size_t Count = static_cast<std::size_t>(E::Length)>
struct EnumArray : std::array<T, Count> {
    /// False for a counting member, and for a number that was cast from outside data.
    static constexpr bool Covers(E key) { return static_cast<std::size_t>(key) < Count; }

    constexpr T& operator[](E key) {
        assert(Covers(key));
        return this->data()[static_cast<std::size_t>(key)];
    }
    constexpr const T& operator[](E key) const {
        assert(Covers(key));
        return this->data()[static_cast<std::size_t>(key)];
    }
};

/// The first `Count` values of an enumeration, in order.
template <class E, std::size_t Count = static_cast<std::size_t>(E::Length)>
inline constexpr std::array<E, Count> kEnumValues = [] {
    std::array<E, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<E>(i);
    return values;
}();
