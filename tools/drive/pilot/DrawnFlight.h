#pragma once

#include <chrono>

#include "drive/pilot/Flight.h"
#include "player/special/SpecialWeaponType.h"

namespace drive {

/// A flight as a window shows it: every frame that the session runs is drawn off screen by the real renderer, the
/// panel before play and its fade too, so that what play shows is made behind them as in the game. Each frame from the
/// first of play is noted with what the drawing thread made for it.
class DrawnFlight {
public:
    struct Frame {
        float milliseconds = 0.f;  ///< Logic and drawing, in real time.
        float seconds = 0.f;       ///< Into play, on the game clock.
        int drawCalls = 0;
        std::vector<std::string> made;  ///< As the engine names it.
    };

    /// How far into play the flight pauses, when it is asked to.
    static constexpr float kPauseAfter = 4.f;

    /// The mission is open, and Play is not yet tapped. From now on the session draws each frame that it runs.
    explicit DrawnFlight(Session& game);
    ~DrawnFlight();
    DrawnFlight(const DrawnFlight&) = delete;
    DrawnFlight& operator=(const DrawnFlight&) = delete;

    /// Draws the frames before play, taps Play and flies. The report's frames are those noted. With `pause`, the
    /// flight pauses once with the pause button, as soon after kPauseAfter as it can, opens each tab of the menu and
    /// resumes.
    FlightReport Fly(FlightOptions options, bool pause = false);
    /// After a flight to the mission's end: draws on until the summary or the game-over panel offers its buttons, and
    /// a second more, so that what they make is noted too.
    void DrawTheEnd();

    const std::vector<Frame>& Frames() const { return m_Frames; }
    /// Each as "NAME at T s".
    std::vector<std::string> MadeInPlay() const;
    /// By name, in the order of the buttons' types.
    std::vector<std::string> SpecialsFired() const;
    /// Into play, when the flight paused.
    std::optional<float> PausedAt() const { return m_PausedAt; }

private:
    /// Draws the frame that has just run, and notes it once play has begun.
    void DrawFrame(std::chrono::steady_clock::time_point start);
    /// A button's charge drops when its weapon fires.
    void WatchWeapons();

    Session& m_Game;
    std::vector<Frame> m_Frames;
    float m_PlayStart = 0.f;  ///< On the game clock.
    std::optional<float> m_PausedAt;
    PerSpecialWeapon<int> m_Charges{};
    PerSpecialWeapon<bool> m_Fired{};
};

}  // namespace drive
