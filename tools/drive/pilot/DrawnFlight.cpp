#include "drive/pilot/DrawnFlight.h"

#include <fmt/core.h>

#include <chrono>

#include "core/ScreenFade.h"
#include "engine/Engine.h"
#include "engine/resources/EnumNames.h"
#include "mission/LevelManager.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

}  // namespace

FlightReport DrawnFlight::Fly(FlightOptions options) {
    // As in a window, the scene's first frame is drawn behind the fader.
    m_Game.Draw();
    // As in a window, the panel before play is drawn in every frame too, and what play will show is made meanwhile.
    const auto offersPlay = [&] { return m_Game.FindText("Play") && !ScreenFade::IsFading(); };
    for (int left = 10 * Time::kTicksPerSecond; !IsFlying() && !offersPlay() && left > 0 && !m_Game.HasQuit(); --left) {
        m_Game.RunFrames();
        m_Game.Draw();
    }
    TapPlay(m_Game);
    // Every frame is noted from the first of play, in which the level's objects are made.
    for (int left = 10 * Time::kTicksPerSecond; !IsFlying() && left > 0 && !m_Game.HasQuit(); --left) {
        const Clock::time_point start = Clock::now();
        m_Game.RunFrames();
        LevelManager::IsPlaying() ? DrawPlay(start) : m_Game.Draw();
    }
    Clock::time_point start;
    options.beforeFrame = [&, before = options.beforeFrame] {
        start = Clock::now();
        if (before) before();
    };
    options.afterFrame = [&, after = options.afterFrame] {
        if (after) after();
        DrawPlay(start);
    };
    FlightReport report = drive::Fly(m_Game, options);
    report.frameMilliseconds.clear();
    for (const Frame& frame : m_Frames) report.frameMilliseconds.push_back(frame.milliseconds);
    return report;
}

void DrawnFlight::DrawTheEnd() {
    if (!LevelManager::mSelf || LevelManager::mSelf->m_GameState != LevelManager::GameState::Over) return;
    constexpr float kLongestEnd = 90.f;
    const auto offersButtons = [&] {
        return (m_Game.Shows("Next Mission") || m_Game.Shows("Restart")) && !ScreenFade::IsFading();
    };
    std::optional<float> offered;
    for (int left = static_cast<int>(kLongestEnd) * Time::kTicksPerSecond; left > 0 && !m_Game.HasQuit(); --left) {
        const Clock::time_point start = Clock::now();
        m_Game.RunFrames();
        DrawPlay(start);
        if (!offered && offersButtons()) offered = Time::Now();
        if (offered && Time::Now() >= *offered + 1.f) return;
    }
    throw Failure("neither the summary nor the game-over panel offered its buttons; " + m_Game.DescribeScreen());
}

std::vector<std::string> DrawnFlight::MadeInPlay() const {
    std::vector<std::string> made;
    for (const Frame& frame : m_Frames)
        for (const std::string& name : frame.made) made.push_back(fmt::format("{} at {:.1f} s", name, frame.seconds));
    return made;
}

std::vector<std::string> DrawnFlight::SpecialsFired() const {
    std::vector<std::string> names;
    for (const SpecialWeaponType type : kSpecialWeaponTypes)
        if (m_Fired[type]) names.emplace_back(EnumName(type));
    return names;
}

void DrawnFlight::DrawPlay(std::chrono::steady_clock::time_point start) {
    if (m_Frames.empty()) m_PlayStart = Time::Now() - LevelManager::SceneTime();
    m_Game.Draw();
    const DrawStatistics statistics = m_Game.GetEngine().GetGraphics().Statistics();
    m_Frames.push_back({.milliseconds = MillisecondsSince(start),
                        .seconds = Time::Now() - m_PlayStart,
                        .drawCalls = statistics.drawCalls,
                        .made = statistics.made});
    WatchWeapons();
}

void DrawnFlight::WatchWeapons() {
    for (const SpecialWeaponType type : kSpecialWeaponTypes) {
        const SpecialWeaponButton* button = SpecialWeaponButton::mSpecialWeaponButtons[type];
        const int charge = button ? button->m_Charge : 0;
        if (charge < m_Charges[type]) m_Fired[type] = true;
        m_Charges[type] = charge;
    }
}

}  // namespace drive
