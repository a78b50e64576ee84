/*
 * Plays a fresh save through the game's own menus, from Easy up to the requested difficulty, and
 * prints a table row for each mission flown. Control follows the screens: a step waits for a text,
 * taps it and leaves the game on the screen that the next step expects, so the calls depend on
 * their order. A text that does not come throws Failure, while an unfinished mission or a logged
 * error makes the result false.
 */
#include <fmt/core.h>

#include <cstdio>

#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/saves/SaveSlots.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/pilot/Shopping.h"
#include "drive/subcommands/Choices.h"
#include "drive/subcommands/Subcommand.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kLastMission = 80;

struct CampaignOptions {
    Difficulty difficulty = Difficulty::Easy;
    int lastMission = kLastMission;
    // Counts flights, not restarts: 3 allows the first flight and two restarts.
    int tries = 3;
};

/// Plays from the logo to the bonus game by taps alone, and spends only the points that it earns. A harder difficulty
/// comes as it comes to a player: the campaign is finished on each easier one first, and the bonus game's Back button
/// moves the save on, with its rank and skills.
class Campaign {
public:
    Campaign(Session& game, const CampaignOptions& options) : m_Game(game), m_Options(options) {}

    bool Play() {
        StartNewSave();
        for (Difficulty difficulty = Difficulty::Easy;; difficulty = NextHarder(difficulty)) {
            // `--until` shortens only the requested difficulty. The easier ones run to mission 80,
            // since Advance starts from the text at the end of the map.
            const int lastMission = difficulty == m_Options.difficulty ? m_Options.lastMission : kLastMission;
            if (!PlayCampaign(difficulty, lastMission)) return false;
            if (difficulty == m_Options.difficulty) return m_Game.LoggedErrors() == 0;
            Advance();
        }
    }

private:
    struct Tally {
        int tries = 0;
        int deaths = 0;
        float seconds = 0.f;
    };

    // The check also acts on the game, as it calls DismissTip each time before it looks. A text
    // seen during a fade does not count, and one more second passes before the caller goes on.
    void WaitFor(const std::string& text) {
        constexpr float kLongestSummary = 90.f;
        const auto ready = [&] {
            DismissTip(m_Game);
            return m_Game.Shows(text) && !ScreenFade::IsFading();
        };
        if (!m_Game.RunUntil(ready, kLongestSummary))
            throw Failure(fmt::format("\"{}\" did not come; {}", text, m_Game.DescribeScreen()));
        m_Game.RunSeconds(1.f);
    }

    void Choose(const std::string& text) {
        WaitFor(text);
        m_Game.TapText(text);
        m_Game.RunSeconds(0.5f);
    }

    void StartNewSave() {
        m_Game.OpenScene("Logo");
        WaitFor("ver: ");
        m_Game.Tap(Screen::Size() / 2.f);
        Choose("New Save");
        Choose("OK");
        Choose("Load");
    }

    bool PlayCampaign(Difficulty difficulty, int lastMission) {
        // Nothing in this class picks a difficulty directly, so this stops a run whose new save is
        // not on Easy, or whose Advance did not move the save on.
        if (SaveSlots::mCurrentDifficulty != difficulty) throw Failure("the save has another difficulty");
        fmt::print("{}\nmission  tries  deaths  minutes  level\n", EnumName(difficulty));
        Tally total;
        for (int mission = 1; mission <= lastMission; ++mission)
            if (!PlayMission(mission, total)) return false;
        // Shows that the last win moved the map on: after mission 5 it waits for "MISSION 06",
        // after 80 for "MISSION 81".
        WaitFor(fmt::format("MISSION {:02}", lastMission + 1));
        fmt::print("  total {:6} {:7} {:8.1f}\n", total.tries, total.deaths, total.seconds / 60.f);
        return true;
    }

    /// From the end of the map, through the bonus game, to the next difficulty.
    void Advance() {
        Choose("COMPLETE\nCAMPAIGN");
        Choose("Back");
        Choose("OK");
        Choose("Yes");
    }

    bool PlayMission(int mission, Tally& total) {
        WaitFor(fmt::format("MISSION {:02}", mission));
        Choose("START MISSION");
        Tally tally;
        FlightReport report;
        do {
            // The first round finds 0 tries and skips the tap. Only a game over comes round again;
            // any other outcome leaves the loop at once.
            if (tally.tries++ > 0) Choose("Restart");
            Prepare();
            report = Fly(m_Game, {});
            tally.deaths += report.deaths;
            tally.seconds += report.seconds;
        } while (report.outcome == FlightReport::Outcome::game_over && tally.tries < m_Options.tries);

        // Tries, deaths and minutes cover all flights at this mission, but the level is that of
        // the last one.
        fmt::print("{:7} {:6} {:7} {:8.1f} {:6}\n", mission, tally.tries, tally.deaths, tally.seconds / 60.f,
                   report.level);
        std::fflush(stdout);  // Each row as it comes, also into a pipe.
        total.tries += tally.tries;
        total.deaths += tally.deaths;
        total.seconds += tally.seconds;
        if (report.outcome != FlightReport::Outcome::complete) {
            fmt::print("mission {} ended in {}\n", mission, EnumName(report.outcome));
            return false;
        }
        Choose("Next Mission");
        return true;
    }

    // Asks for a skill before it opens the hub, so the hub is left alone when there is nothing to
    // buy. ChooseSkill is asked anew after each purchase, and either way the mission control
    // screen is up on return.
    void Prepare() {
        WaitFor("MISSION CONTROL");
        if (!ChooseSkill()) return;
        OpenHub(m_Game);
        while (const auto skill = ChooseSkill()) BuySkill(m_Game, SharedCode::PlayerInfo::LiveShipType(), *skill);
        CloseHub(m_Game);
        WaitFor("MISSION CONTROL");
    }

    Session& m_Game;
    CampaignOptions m_Options;
};

const Subcommand kCampaign(
    "campaign", "Play a new save through the menus with the ordinary autopilot", [](CLI::App& command) -> Job {
        // Static, because parsing writes into these and the returned job reads them after this
        // function has returned.
        static CampaignOptions options;
        static SessionFlags flags;
        command.add_option("--difficulty", options.difficulty, "Easy when not given; the easier ones are played first")
            ->transform(ChoicesOf<Difficulty>());
        command.add_option("--until", options.lastMission, "The last mission on that difficulty")
            ->check(CLI::Range(1, kLastMission));
        command.add_option("--tries", options.tries, "At a mission, before it gives up")->capture_default_str();
        flags.AddTo(command);
        return [] {
            Session game(flags.Over());
            return Campaign(game, options).Play();
        };
    });

}  // namespace
}  // namespace drive
