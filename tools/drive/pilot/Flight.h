#pragma once

#include <optional>

#include "drive/pilot/Autopilot.h"

namespace drive {

struct FlightOptions {
    Autopilot::Kind pilot = Autopilot::Kind::Auto;
    std::function<bool()> until;  ///< Ends the flight early; asked after each frame.
    /// Both run inside the measured time of a frame.
    std::function<void()> beforeFrame, afterFrame;
};

/// How a mission went.
struct FlightReport {
    enum class Outcome { complete, game_over, stalled, interrupted };

    /// The share of frames, such as 0.99, that took no longer than the result.
    float MillisecondsAt(float share) const;
    float MeanMilliseconds() const;
    /// On one line.
    std::string ToJson() const;

    Outcome outcome = Outcome::stalled;
    float seconds = 0.f;  ///< On the scene clock.
    int score = 0;
    int kills = 0;
    int deaths = 0;
    int level = 0;
    int errors = 0;
    std::vector<float> frameMilliseconds;
    /// When every frame was drawn: what the drawing thread made from the first frame of play to the end, each as
    /// "NAME at T s", and the special weapons that fired.
    struct Drawn {
        std::vector<std::string> madeInPlay, specialsFired;
    };
    std::optional<Drawn> drawn;
};

/// Call it every frame: now and then it taps the OK of a tip that shows.
void DismissTip(Session& game);
/// Loads the mission for the save game in use.
void OpenMission(Session& game, int number);
/// Taps Play, unless play has begun already, and returns while the screen fades out.
void TapPlay(Session& game);
/// Taps Play, unless play has begun already, and waits for the ship.
void StartPlay(Session& game);
/// The level manager's state is Playing, and the player's ship is there.
bool IsFlying();
/// Flies until the mission is over, or has made no progress for minutes. It dismisses tips on the way.
FlightReport Fly(Session& game, const FlightOptions& options);

}  // namespace drive
