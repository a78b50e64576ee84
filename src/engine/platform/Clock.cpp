#include "engine/platform/Clock.h"

#include <algorithm>
#include <thread>

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr std::chrono::duration<double> kTick(1.0 / Time::kTicksPerSecond);
/// A frame may start this share of a tick early, so that a display near 60 Hz does not beat against the ticks.
constexpr double kSlack = 0.25;
/// Noon on 1 June 2026.
constexpr std::time_t kVirtualStart = 1780315200;

}  // namespace

Clock::Clock(Kind kind, int virtualTicks)
    : m_Kind(kind), m_VirtualTicks(std::clamp(virtualTicks, 1, kMaxTicksPerFrame)) {}

float Clock::RealTime() {
    return static_cast<float>(Current().Elapsed().count());
}

std::tm Clock::LocalTime() {
    const bool isVirtual = Exists() && Current().m_Kind == Kind::Virtual;
    const std::time_t now = isVirtual ? kVirtualStart + static_cast<std::time_t>(RealTime()) : std::time(nullptr);
    std::tm time{};
    isVirtual ? gmtime_r(&now, &time) : localtime_r(&now, &time);
    return time;
}

int Clock::WaitForTicks() {
    if (m_Kind == Kind::Virtual) {
        m_Spent += kTick * m_VirtualTicks;
        return m_VirtualTicks;
    }
    if (Elapsed() - m_Spent < kTick * (1.0 - kSlack)) std::this_thread::sleep_for(m_Spent + kTick - Elapsed());
    const int due = std::max(1, static_cast<int>((Elapsed() - m_Spent) / kTick + kSlack));
    // Time beyond the longest frame is dropped: the game slows down rather than leaps.
    m_Spent += kTick * due;
    return std::min(due, kMaxTicksPerFrame);
}

Clock::Seconds Clock::Elapsed() const {
    return m_Kind == Kind::Virtual ? m_Spent : Seconds(std::chrono::steady_clock::now() - m_Start);
}

}  // namespace engine
