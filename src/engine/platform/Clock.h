#pragma once

#include <chrono>
#include <ctime>

#include "engine/platform/Service.h"

namespace engine {

/// The time of the world outside, and the pace of frames. The game's own time is in Time.h.
class Clock : public Service<Clock> {
public:
    /// A virtual clock never waits, gives every frame the same ticks, and starts at the same date in every run.
    enum class Kind { Real, Virtual };

    static constexpr int kMaxTicksPerFrame = 6;

    /// A virtual clock's frames each last `virtualTicks`, as those of a machine that draws 60 / N frames a second.
    explicit Clock(Kind kind, int virtualTicks = 1);

    /// Seconds since the engine started, read now; unlike engine time it runs on through slow frames.
    static float RealTime();
    /// The local date and time of day.
    static std::tm LocalTime();

    /// Waits until at least one tick is due, and gives the number that are.
    int WaitForTicks();

private:
    using Seconds = std::chrono::duration<double>;

    Seconds Elapsed() const;

    Kind m_Kind;
    int m_VirtualTicks;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
    Seconds m_Spent{};  ///< The part of the elapsed time that frames have accounted for.
};

}  // namespace engine
