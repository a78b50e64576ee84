#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

/// The reading of a clock that has run so many ticks.
inline float Seconds(std::int64_t ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}
/// The whole ticks nearest to a clock's reading.
inline std::int64_t TicksIn(double seconds) {
    return std::llround(seconds * kTicksPerSecond);
}
/// A clock's reading moved on by a frame's time. It stays on whole ticks, where a sum of floats would drift.
inline float Advanced(float clock, float delta) {
    return Seconds(TicksIn(clock) + TicksIn(delta));
}
/// The same for a sum of play time, which runs over days, for longer than a float holds whole ticks. A double holds
/// them for longer than anyone plays.
inline double Advanced(double sum, float delta) {
    return static_cast<double>(TicksIn(sum) + TicksIn(delta)) / kTicksPerSecond;
}
/// A sum that counts a frame's ticks at a rate, as the time warp slows the time that a mission is judged by. It falls
/// between ticks, and a double keeps the share of each.
inline double Advanced(double sum, float delta, float rate) {
    return sum + static_cast<double>(TicksIn(delta)) * rate / kTicksPerSecond;
}

/// Seconds since the engine started.
inline float Now() {
    return Seconds(detail::ticks);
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

namespace detail {
/// What the rounding of two readings near these, and of a sum that made one, may hide: a hundredth of a tick, or two
/// steps of the float where those are coarser, after an hour or so. Below half a tick (18 hours) the two steps still
/// tell one tick from the next.
inline float Slack(float a, float b) {
    const float larger = std::max(std::abs(a), std::abs(b));
    return std::max(kTickTolerance * kTick,
                    2.f * (std::nextafter(larger, std::numeric_limits<float>::infinity()) - larger));
}
}  // namespace detail

/// A clock's reading `now` is at least `due`: a due time that falls on a tick is met on that tick.
inline bool Reached(float now, float due) {
    return now >= due - detail::Slack(now, due);
}
/// A clock's reading `now` is above `due`: a due time that falls on a tick is passed on the tick after, never on it.
inline bool Passed(float now, float due) {
    return now > due + detail::Slack(now, due);
}
/// The same for sums of play time in doubles, whose rounding hides nothing but the tolerance.
inline bool Reached(double now, double due) {
    return now >= due - kTickTolerance * kTick;
}
inline bool Passed(double now, double due) {
    return now > due + kTickTolerance * kTick;
}

}  // namespace engine::Time
