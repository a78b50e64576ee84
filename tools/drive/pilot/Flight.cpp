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
    bool HasStalled() {
        const BossManager* bosses = MissionSpawnManager::mSelf->m_BossManager;
        const float bossHealth = bosses ? bosses->TotalCurrentBossHealthPercentage() : 0.f;
        if (bossHealth > 0.f) m_LowestBossHealth = std::min(m_LowestBossHealth, bossHealth);
        const SharedCode::SceneInfo& run = *LevelManager::mSceneInfo;
        const Progress now{run.m_EnemySpawnIndex, LevelManager::mSelf->TotalMissionProgress(), m_LowestBossHealth};
        if (std::exchange(m_Progress, now) != now) m_LastProgress = Time::Now();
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
    Autopilot pilot(game, options.pilot);
    StallWatch watch;
    while (LevelManager::IsPlaying()) {
        if (watch.HasStalled() || game.HasQuit()) return stalled;
        pilot.BeforeFrame();
        frameMilliseconds.push_back(TimeFrame(game, options));
        pilot.AfterFrame();
        if (options.until && options.until()) return interrupted;
        DismissTip(game);
    }
    return LevelManager::mPlayerInfo->m_Lives > 0 ? complete : game_over;
}

}  // namespace

float FlightReport::MillisecondsAt(float share) const {
    if (frameMilliseconds.empty()) return 0.f;
    std::vector<float> sorted = frameMilliseconds;
    std::ranges::sort(sorted);
    return sorted[static_cast<std::size_t>(share * static_cast<float>(sorted.size() - 1))];
}

float FlightReport::MeanMilliseconds() const {
    const double sum = std::accumulate(frameMilliseconds.begin(), frameMilliseconds.end(), 0.0);
    return static_cast<float>(sum / std::max<double>(frameMilliseconds.size(), 1));
}

std::string FlightReport::ToJson() const {
    // A range of strings is written as a JSON list.
    const std::string lists =
        drawn ? fmt::format(R"(, "made_in_play": {}, "specials_fired": {})", drawn->madeInPlay, drawn->specialsFired)
              : "";
    return fmt::format(R"({{"outcome": "{}", "seconds": {:.1f}, "score": {}, "kills": {}, "deaths": {}, "level": {}, )"
                       R"("errors": {}, "logic_ms_mean": {:.3f}, "logic_ms_p99": {:.3f}{}}})",
                       EnumName(outcome), seconds, score, kills, deaths, level, errors, MeanMilliseconds(),
                       MillisecondsAt(0.99f), lists);
}

void DismissTip(Session& game) {
    if (!TutorialMessages::IsVisible() || Time::FrameCount() % 30 != 0) return;
    for (const char* caption : {"OK", "Ok"})
        if (const auto button = game.FindText(caption); button && button->text == caption)
            game.TapText(caption, Finger(2));
}

void OpenMission(Session& game, int number) {
    MissionSpawnManager::mCurrentMission = number;
    game.OpenScene("GlobalMission");
}

void TapPlay(Session& game) {
    const auto offersPlay = [&] {
        const auto button = game.FindText("Play");
        return button && button->text == "Play" && !ScreenFade::IsFading();
    };
    if (game.RunUntil([&] { return IsFlying() || offersPlay(); }) && !IsFlying()) game.TapText("Play", Finger(0));
}

void StartPlay(Session& game) {
    TapPlay(game);
    if (!game.RunUntil(IsFlying)) throw Failure("the mission did not start; " + game.DescribeScreen());
}

bool IsFlying() {
    return LevelManager::IsPlaying() && PlayerShip::mSelf;
}

FlightReport Fly(Session& game, const FlightOptions& options) {
    StartPlay(game);
    const int earlierDeaths = LevelManager::mPlayerInfo->m_TotalDeaths;
    FlightReport report;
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
