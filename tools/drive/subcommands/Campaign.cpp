#include <fmt/core.h>

#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/saves/SaveSlots.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/pilot/Shopping.h"
#include "drive/subcommands/Choices.h"
#include "drive/subcommands/Subcommand.h"
#include "frontend/title/DifficultySelectionBar.h"

using namespace engine;

namespace drive {
namespace {

struct CampaignOptions {
    Difficulty difficulty = Difficulty::Easy;
    int lastMission = 80;
    int tries = 3;
};

/// Plays from the logo to the bonus game by taps alone, and spends only the points that it earns.
class Campaign {
public:
    Campaign(Session& game, const CampaignOptions& options) : m_Game(game), m_Options(options) {}

    bool Play() {
        StartNewSave();
        fmt::print("mission  tries  deaths  minutes  level\n");
        for (int mission = 1; mission <= m_Options.lastMission; ++mission)
            if (!PlayMission(mission)) return false;
        WaitFor(fmt::format("MISSION {:02}", m_Options.lastMission + 1));
        fmt::print("  total {:6} {:7} {:8.1f}\n", m_Total.tries, m_Total.deaths, m_Total.seconds / 60.f);
        return m_Game.LoggedErrors() == 0;
    }

private:
    struct Tally {
        int tries = 0;
        int deaths = 0;
        float seconds = 0.f;
    };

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
        if (m_Options.difficulty != Difficulty::Easy) {
            // As if an earlier save had unlocked it.
            SaveSlots::CreateSaveGame(Difficulty::Easy);
            DifficultySelectionBar::SetMaxDifficulty(m_Options.difficulty);
        }
        m_Game.OpenScene("Logo");
        WaitFor("ver: ");
        m_Game.Tap(Screen::Size() / 2.f);
        Choose("New Save");
        for (int step = 0; step < static_cast<int>(m_Options.difficulty); ++step) Choose("Up");
        Choose("OK");
        Choose("Load");
        if (SaveSlots::mCurrentDifficulty != m_Options.difficulty) throw Failure("the save has another difficulty");
    }

    bool PlayMission(int mission) {
        WaitFor(fmt::format("MISSION {:02}", mission));
        Choose("START MISSION");
        Tally tally;
        FlightReport report;
        do {
            if (tally.tries++ > 0) Choose("Restart");
            Prepare();
            report = Fly(m_Game, {});
            tally.deaths += report.deaths;
            tally.seconds += report.seconds;
        } while (report.outcome == FlightReport::Outcome::game_over && tally.tries < m_Options.tries);

        fmt::print("{:7} {:6} {:7} {:8.1f} {:6}\n", mission, tally.tries, tally.deaths, tally.seconds / 60.f,
                   report.level);
        m_Total.tries += tally.tries;
        m_Total.deaths += tally.deaths;
        m_Total.seconds += tally.seconds;
        if (report.outcome != FlightReport::Outcome::complete) {
            fmt::print("mission {} ended in {}\n", mission, EnumName(report.outcome));
            return false;
        }
        Choose("Next Mission");
        return true;
    }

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
    Tally m_Total;
};

const Subcommand kCampaign(
    "campaign", "Play a new save through the menus with the ordinary autopilot", [](CLI::App& command) -> Job {
        static CampaignOptions options;
        static SessionFlags flags;
        command.add_option("--difficulty", options.difficulty, "Easy when not given")
            ->transform(ChoicesOf<Difficulty>());
        command.add_option("--until", options.lastMission, "The last mission")->check(CLI::Range(1, 80));
        command.add_option("--tries", options.tries, "At a mission, before it gives up")->capture_default_str();
        flags.AddTo(command);
        return [] {
            Session game(flags.Over());
            return Campaign(game, options).Play();
        };
    });

}  // namespace
}  // namespace drive
