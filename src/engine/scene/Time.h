#pragma once

#include <cstdint>

/// Engine time. It never stops for the game's pause and does not restart with a scene.
namespace engine::Time {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTick = 1.f / kTicksPerSecond;
/// The share of a tick by which a wait may end early, so that 0.1 s is 6 ticks however its float was rounded.
inline constexpr float kTickTolerance = 0.01f;

namespace detail {
inline std::int64_t ticks = 0;
inline int frames = 0;
inline float delta = kTick;
}  // namespace detail

/// Seconds since the engine started.
inline float Now() {
    return static_cast<float>(static_cast<double>(detail::ticks) / kTicksPerSecond);
}
/// The frame time in seconds; one tick during fixed steps and contacts.
inline float Delta() {
    return detail::delta;
}
inline std::int64_t Ticks() {
    return detail::ticks;
}
inline int FrameCount() {
    return detail::frames;
}

}  // namespace engine::Time
