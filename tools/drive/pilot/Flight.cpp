/*
 * Takes an opened mission from the panel before play to its end and reports how it went. Fly has
 * StartPlay tap Play and wait for the ship, then FlyToTheEnd runs frames with an Autopilot until
 * play stops, the caller interrupts or StallWatch gives up. The results are read from the level
 * manager's records once the loop has ended. OpenMission has to come first, with the scene loaded.
 */
#include "drive/pilot/Flight.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "frontend/panels/TutorialMessages.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/enemies/bosses/BossManager.h"
#include "player/PlayerShip.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kStallSeconds = 180.f;
constexpr float kLongestFlight = 3600.f;

/// Notices when the waves, the sequence or the boss's lowest health last moved on.
class StallWatch {
public:
    // Any change in the spawn index, the mission's progress or the boss's lowest health counts as
    // moving on. Using the lowest health means that a boss which heals from 0.5 to 0.6 and drops
    // back to 0.5 gives no new progress. It needs a running level, as it reads the managers
    // without checking them.
    bool HasStalled() {
        const BossManager* bosses = MissionSpawnManager::mSelf->m_BossManager;
        const float bossHealth = bosses ? bosses->TotalCurrentBossHealthPercentage() : 0.f;
        // Zero is left out because it also stands for having no boss, and would otherwise pin the
        // lowest value at zero before a boss arrives.
        if (bossHealth > 0.f) m_LowestBossHealth = std::min(m_LowestBossHealth, bossHealth);
        const SharedCode::SceneInfo& run = *LevelManager::mSceneInfo;
        const Progress now{run.m_EnemySpawnIndex, LevelManager::mSelf->TotalMissionProgress(), m_LowestBossHealth};
        if (std::exchange(m_Progress, now) != now) m_LastProgress = Time::Now();
        // The first limit is on time without progress, the second on the whole flight, however
        // well it goes.
        return Time::Now() > m_LastProgress + kStallSeconds || Time::Now() > m_Start + kLongestFlight;
    }

private:
    using Progress = std::tuple<int, float, float>;

    Progress m_Progress;
    float m_LowestBossHealth = 1.f;
    float m_Start = Time::Now();
    float m_LastProgress = Time::Now();
};

float TimeFrame(Session& game, const FlightOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    if (options.beforeFrame) options.beforeFrame();
    game.RunFrames();
    if (options.afterFrame) options.afterFrame();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

FlightReport::Outcome FlyToTheEnd(Session& game, const FlightOptions& options, std::vector<float>& frameMilliseconds) {
    using enum FlightReport::Outcome;
    // It lives as long as this function, so whichever way the loop ends, its destructor lifts the
    // fingers.
    Autopilot pilot(game, options.pilot);
    StallWatch watch;
    while (LevelManager::IsPlaying()) {
        if (watch.HasStalled() || game.HasQuit()) return stalled;
        // The pilot works outside TimeFrame, which keeps its own thinking out of the measured
        // times.
        pilot.BeforeFrame();
        frameMilliseconds.push_back(TimeFrame(game, options));
        pilot.AfterFrame();
        if (options.until && options.until()) return interrupted;
        if (options.breakWhen && options.breakWhen()) {
            pilot.LiftFingers();
            // Whoever sets breakWhen must set takeBreak too, since calling an empty std::function
            // throws.
            options.takeBreak();
        }
        DismissTip(game);
    }
    // Play has stopped by itself here, and the lives left tell a win from a loss.
    return LevelManager::mPlayerInfo->m_Lives > 0 ? complete : game_over;
}

}  // namespace

float FlightReport::MillisecondsAt(float share) const {
    if (frameMilliseconds.empty()) return 0.f;
    std::vector<float> sorted = frameMilliseconds;
    std::ranges::sort(sorted);
    // The index is rounded down: ten frames at 0.99 give 8.91, so index 8, the second slowest. The
    // share has to lie between 0 and 1.
    return sorted[static_cast<std::size_t>(share * static_cast<float>(sorted.size() - 1))];
}

float FlightReport::MeanMilliseconds() const {
    // Summing in double keeps precision over a long flight, and the divisor of at least 1 makes an
    // empty list give 0.
    const double sum = std::accumulate(frameMilliseconds.begin(), frameMilliseconds.end(), 0.0);
    return static_cast<float>(sum / std::max<double>(frameMilliseconds.size(), 1));
}

std::string FlightReport::ToJson() const {
    // A range of strings is written as a JSON list.
    const auto orNull = [](const std::optional<float>& value) {
        return value ? fmt::format("{:.3f}", *value) : std::string("null");
    };
    // These keys are left out altogether for a flight that was not drawn, whereas a missing time
    // is written as null.
    const std::string lists = drawn ? fmt::format(R"(, "made_in_play": {}, "specials_fired": {}, "paused_at_s": {})",
                                                  drawn->madeInPlay, drawn->specialsFired, orNull(drawn->pausedAt))
                                    : "";
    return fmt::format(R"({{"outcome": "{}", "seconds": {:.1f}, "score": {}, "kills": {}, "deaths": {}, "level": {}, )"
                       R"("errors": {}, "play_offered_s": {}, "logic_ms_mean": {:.3f}, "logic_ms_p99": {:.3f}{}}})",
                       EnumName(outcome), seconds, score, kills, deaths, level, errors, orNull(playOffered),
                       MeanMilliseconds(), MillisecondsAt(0.99f), lists);
}

void DismissTip(Session& game) {
    // Every half second of game time, however many ticks a frame has.
    constexpr int kTicksBetweenLooks = Time::kTicksPerSecond / 2;
    // The remainder is compared with the ticks of a frame, not with zero, so that a multiple is
    // not stepped over. If a second had 60 ticks and a frame 2, remainders 0 and 1 of 30 would
    // pass, which is one frame each half second.
    if (!TutorialMessages::IsVisible() || Time::Ticks() % kTicksBetweenLooks >= Time::TicksIn(Time::Delta())) return;
    for (const char* caption : {"OK", "Ok"})
        if (const auto button = game.FindText(caption); button && button->text == caption)
            game.TapText(caption, Finger(2));
}

void OpenMission(Session& game, int number) {
    MissionSpawnManager::mCurrentMission = number;
    game.OpenScene("GlobalMission");
}

bool OffersPlay(const Session& game) {
    const auto button = game.FindText("Play");
    return button && button->text == "Play" && !ScreenFade::IsFading();
}

std::optional<float> TapPlay(Session& game) {
    // A wait that fails and play that has already begun both give none; StartPlay tells them apart
    // by then waiting for the ship.
    if (!game.RunUntil([&] { return IsFlying() || OffersPlay(game); }) || IsFlying()) return std::nullopt;
    const float offered = Time::Now() - game.SceneStart();
    game.TapText("Play", Finger(0));
    return offered;
}

std::optional<float> StartPlay(Session& game) {
    const std::optional<float> offered = TapPlay(game);
    if (!game.RunUntil(IsFlying)) throw Failure("the mission did not start; " + game.DescribeScreen());
    return offered;
}

bool IsFlying() {
    return LevelManager::IsPlaying() && PlayerShip::mSelf;
}

FlightReport Fly(Session& game, const FlightOptions& options) {
    FlightReport report;
    report.playOffered = StartPlay(game);
    // The count of deaths runs on across flights, so the earlier total is taken off: 3 before and
    // 5 after make 2.
    const int earlierDeaths = LevelManager::mPlayerInfo->m_TotalDeaths;
    report.outcome = FlyToTheEnd(game, options, report.frameMilliseconds);
    report.seconds = LevelManager::SceneTime();
    report.score = LevelManager::mSceneInfo->m_Score;
    report.kills = LevelManager::mSceneInfo->m_EnemiesKilled;
    report.deaths = LevelManager::mPlayerInfo->m_TotalDeaths - earlierDeaths;
    report.level = LevelManager::mPlayerInfo->m_Level;
    report.errors = game.LoggedErrors();
    return report;
}

}  // namespace drive
