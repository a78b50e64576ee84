#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 layers at most that data/layers.yaml names, and which of them meet in the physics.
namespace Layers {

/// -1 for an unknown name.
int Find(std::string_view name);
/// Empty for an unknown layer.
const std::string& Name(int layer);

}  // namespace Layers

/// A set of layers. In data it is a list of names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// An unknown name matches nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);
    /// The layers that meet this one.
    static LayerMask Meeting(int layer);

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0; }
    void Add(int layer) { bits |= layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

}  // namespace engine
