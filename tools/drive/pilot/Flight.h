#pragma once

#include <optional>

#include "drive/pilot/Autopilot.h"

namespace drive {

struct FlightOptions {
    Autopilot::Kind pilot = Autopilot::Kind::Auto;
    std::function<bool()> until;  ///< Ends the flight early; asked after each frame.
    /// Both run inside the measured time of a frame.
    std::function<void()> beforeFrame, afterFrame;
    /// Asked after each frame: when it holds, the pilot lifts its fingers and `takeBreak` runs frames of its own, such
    /// as a pause through the menus, before the flight goes on.
    std::function<bool()> breakWhen;
    std::function<void()> takeBreak;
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
    /// On the game clock, from the start of the scene's first frame until the panel before play offered Play; none when
    /// play had begun already.
    std::optional<float> playOffered;
    std::vector<float> frameMilliseconds;
    /// When every frame was drawn: what the drawing thread made from the first frame of play to the end, each as
    /// "NAME at T s", the special weapons that fired, and how far into play the flight paused, if it did.
    struct Drawn {
        std::vector<std::string> madeInPlay, specialsFired;
        std::optional<float> pausedAt;
    };
    std::optional<Drawn> drawn;
};

/// Call it every frame: now and then it taps the OK of a tip that shows.
void DismissTip(Session& game);
/// Loads the mission for the save game in use.
void OpenMission(Session& game, int number);
/// The panel before play shows its Play button, and no fade runs.
bool OffersPlay(const Session& game);
/// Taps Play, unless play has begun already, and returns while the screen fades out. It gives how long after the
/// scene's first frame Play was offered, when it was tapped.
std::optional<float> TapPlay(Session& game);
/// Taps Play, unless play has begun already, and waits for the ship. It gives what TapPlay gives.
std::optional<float> StartPlay(Session& game);
/// The level manager's state is Playing, and the player's ship is there.
bool IsFlying();
/// Flies until the mission is over, or has made no progress for minutes. It dismisses tips on the way.
FlightReport Fly(Session& game, const FlightOptions& options);

}  // namespace drive
