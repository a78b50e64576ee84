/*
 * Draws the frames that a session runs and keeps a record of those in play. The constructor hooks
 * DrawFrame into the session, so frames run by the flight loop, the pause menus or DrawTheEnd all
 * pass through it. DrawFrame appends to m_Frames and calls WatchWeapons; the pause condition, the
 * report and the lists of names are then worked out from what these two stored.
 */
#include "drive/pilot/DrawnFlight.h"

#include <fmt/core.h>

#include <chrono>

#include "core/ScreenFade.h"
#include "drive/pilot/Shopping.h"
#include "engine/Engine.h"
#include "engine/resources/EnumNames.h"
#include "frontend/panels/TutorialMessages.h"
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

DrawnFlight::DrawnFlight(Session& game) : m_Game(game) {
    m_Game.AfterEachFrame([this](Clock::time_point start) { DrawFrame(start); });
}

// The hook captures this object, so it must come off before the object goes, and the session has
// to outlive it.
DrawnFlight::~DrawnFlight() {
    m_Game.AfterEachFrame({});
}

FlightReport DrawnFlight::Fly(FlightOptions options, bool pause) {
    // As in a window, the scene's first frame is drawn behind the fader, and then every frame: the panel before play,
    // while what play will show is made, and its fade-out.
    m_Game.Draw();
    if (pause) {
        // A player lets go of the ship to reach the button, and the frames of the menu are drawn as any other.
        options.breakWhen = [this] {
            // m_PausedAt allows a single pause, and the check for an empty list guards back(). A
            // tip or a fade puts the pause off until it has gone.
            return !m_PausedAt && !m_Frames.empty() && m_Frames.back().seconds >= kPauseAfter && Autopilot::CanFly() &&
                   !TutorialMessages::IsVisible() && !ScreenFade::IsFading();
        };
        options.takeBreak = [this] {
            // Noted before the menus run frames of their own, which would move the end of m_Frames
            // on.
            m_PausedAt = m_Frames.back().seconds;
            VisitHubTabs(m_Game);
            CloseHub(m_Game);
            if (!m_Game.RunUntil(Autopilot::CanFly)) throw Failure("play did not resume; " + m_Game.DescribeScreen());
        };
    }
    FlightReport report = drive::Fly(m_Game, options);
    // The flight loop timed just its own frames, while m_Frames also has those run during the
    // break, so its times take their place.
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
    // The limit is in game time. A quit also leaves the loop and ends in the failure below.
    for (const float end = Time::Now() + kLongestEnd; Time::Now() < end && !m_Game.HasQuit();) {
        m_Game.RunFrames();
        if (!offered && offersButtons()) offered = Time::Now();
        // The extra second counts from the first offer, which is not reset later.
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

void DrawnFlight::DrawFrame(Clock::time_point start) {
    m_Game.Draw();
    // Every frame is noted from the first of play, in which the level's objects are made.
    if (m_Frames.empty() && !LevelManager::IsPlaying()) return;
    // Subtracting the scene time sets zero at the start of play, not at this frame: at 50 on the
    // game clock with 0.02 of scene time, the frame is noted at 0.02.
    if (m_Frames.empty()) m_PlayStart = Time::Now() - LevelManager::SceneTime();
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
        // A fall since the last noted frame, such as from 100 to 0, marks the weapon, and the mark
        // stays for the rest of the flight.
        if (charge < m_Charges[type]) m_Fired[type] = true;
        m_Charges[type] = charge;
    }
}

}  // namespace drive
