#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included and may come in either order.
    float Range(float from, float to);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t m_State;
};

/// The game's own stream. What is only for the eye (particles) keeps another, so that it cannot change a run.
RandomStream& Random();

}  // namespace engine
