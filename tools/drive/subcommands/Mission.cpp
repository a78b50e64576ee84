/*
 * Flies single missions with the autopilot on a save made to fit, either one on request or a whole
 * sweep over missions, difficulties and ships. Both ways end in FlySortie, which takes a Sortie as
 * its full description of the flight and gives back a report, printed as JSON. A sweep copies one
 * base Sortie for each combination and flies each copy in a child process. The two judge
 * differently: a single mission may be lost and still pass, while a sweep accepts only a completed
 * one.
 */
#include <fmt/core.h>

#include "drive/pilot/DrawnFlight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/subcommands/Choices.h"
#include "drive/subcommands/Subcommand.h"

namespace drive {
namespace {

constexpr int kLastMission = 80;

struct Sortie {
    int mission = 1;
    SaveSetup save;
    Autopilot::Kind pilot = Autopilot::Kind::Auto;
    std::string pictureFolder;
    float pictureGap = 10.f;
    bool draw = false;  ///< Every frame, as a window does.
};

// The callback keeps a reference to `save`, which therefore has to outlive the parsing; both
// callers pass part of a static. When `--skills` is absent the callback does not run, so a sweep
// keeps the full skills of its base, and "none" turns them off.
void AddSkillOptions(CLI::App& command, SaveSetup& save) {
    command
        .add_option_function<std::string>(
            "--skills", [&save](const std::string& skills) { save.fullSkills = skills == "full"; }, "none or full")
        ->check(CLI::IsMember({"none", "full"}));
    command.add_option("--spent", save.spentPoints, "Skill points, spent as the autopilot would");
}

// Takes the sortie by value, since it fills in the save's progress: mission 7 gets a save with 6
// completed. The session is opened first, then the save is made, and only then is the mission
// opened.
FlightReport FlySortie(const SessionOptions& session, Sortie sortie) {
    Session game(session);
    sortie.save.completed = sortie.mission - 1;
    CreateSave(sortie.save);
    OpenMission(game, sortie.mission);
    FlightOptions options{sortie.pilot};
    int pictures = 0;
    // Used for its side effect alone: it returns false each time, so it never asks for the flight
    // to end. With a gap of 10 the pictures fall due at 10, 20 and 30 on the engine's clock, at
    // most one per call, and the third of mission 7 is mission-07-003.png.
    options.until = [&] {
        if (!sortie.pictureFolder.empty() &&
            engine::Time::Now() >= sortie.pictureGap * static_cast<float>(pictures + 1))
            game.SavePicture(
                fmt::format("{}/mission-{:02}-{:03}.png", sortie.pictureFolder, sortie.mission, ++pictures));
        return false;
    };
    if (!sortie.draw) return Fly(game, options);
    DrawnFlight flight(game);
    FlightReport report = flight.Fly(options, true);
    flight.DrawTheEnd();
    // Read after DrawTheEnd, so that errors logged while the end is drawn count too.
    report.errors = game.LoggedErrors();
    report.drawn = {flight.MadeInPlay(), flight.SpecialsFired(), flight.PausedAt()};
    return report;
}

const Subcommand kMission(
    "mission", "Fly one mission with the autopilot, and print the result as JSON", [](CLI::App& command) -> Job {
        static Sortie sortie;
        static SessionFlags flags;
        // Not a required argument: without it mission 1 is flown.
        command.add_option("number", sortie.mission, "The mission")->check(CLI::Range(1, kLastMission));
        command.add_option("--difficulty", sortie.save.difficulty, "Easy when not given")
            ->transform(ChoicesOf<Difficulty>());
        command.add_option("--ship", sortie.save.ship, "Assault when not given")->transform(ChoicesOf<ShipType>());
        command.add_option("--pilot", sortie.pilot, "auto when not given")->transform(ChoicesOf<Autopilot::Kind>());
        AddSkillOptions(command, sortie.save);
        command.add_option("--shots", sortie.pictureFolder, "A folder for pictures of the flight");
        command.add_option("--shot-gap", sortie.pictureGap, "Seconds between the pictures");
        command.add_flag("--draw", sortie.draw,
                         "Draw every frame with the real renderer, pause once and open each tab of the menu, and "
                         "tell what it made in play and which special weapons fired");
        flags.AddTo(command);
        return [] {
            const FlightReport report = FlySortie(flags.Over(), sortie);
            fmt::print("{}\n", report.ToJson());
            // A game over is a valid result here; only a stalled flight or a logged error fails.
            return report.errors == 0 && report.outcome != FlightReport::Outcome::stalled;
        };
    });

struct Sweep {
    Sortie base{.save = {.fullSkills = true}, .pilot = Autopilot::Kind::Invulnerable};
    // An empty list sets no limit; this holds for the difficulties and the ships too.
    std::vector<int> missions;
    std::vector<Difficulty> difficulties;
    std::vector<ShipType> ships;
    bool rotate = false;
    int jobs = 0;
    SessionFlags flags;

    std::vector<Sortie> Sorties() const;
    bool Run() const;
};

std::vector<Sortie> Sweep::Sorties() const {
    const auto wanted = [](const auto& list, auto value) {
        return list.empty() || std::ranges::count(list, value) > 0;
    };
    std::vector<Sortie> sorties;
    for (int mission = 1; mission <= kLastMission; ++mission) {
        for (const Difficulty difficulty : kEnumValues<Difficulty>) {
            for (const ShipType ship : kShipTypes) {
                // Shifted in each section, so that the bosses and the sequences get every pairing too.
                const bool itsTurn =
                    (mission + mission / 10) % 8 == static_cast<int>(difficulty) * 2 + static_cast<int>(ship);
                // The filters hold under `--rotate` as well, so a mission whose turn falls to an
                // unwanted ship is left out, not given to the other one.
                if ((rotate && !itsTurn) || !wanted(missions, mission) || !wanted(difficulties, difficulty) ||
                    !wanted(ships, ship))
                    continue;
                Sortie& sortie = sorties.emplace_back(base);
                sortie.mission = mission;
                sortie.save.difficulty = difficulty;
                sortie.save.ship = ship;
            }
        }
    }
    return sorties;
}

bool Sweep::Run() const {
    const std::vector<Sortie> sorties = Sorties();
    std::vector<Job> runs;
    runs.reserve(sorties.size());
    for (const Sortie& sortie : sorties) {
        // `number` is fixed when the job is made and counts from 1. The rest is captured by
        // reference, so `sorties` must stay unchanged until RunInChildren returns.
        runs.push_back([&, number = runs.size() + 1] {
            const std::string title =
                fmt::format("[{}/{}] mission {} {} {}", number, sorties.size(), sortie.mission,
                            engine::EnumName(sortie.save.difficulty), engine::EnumName(sortie.save.ship));
            // In a process of its own once more, so that a crash is reported with its title.
            const bool passed = RunInChild([&] {
                const FlightReport report = FlySortie(flags.Over(), sortie);
                fmt::print("{} {}\n", title, report.ToJson());
                return report.errors == 0 && report.outcome == FlightReport::Outcome::complete;
            });
            if (!passed) fmt::print("{} FAILED\n", title);
            return passed;
        });
    }
    const int failed = RunInChildren(runs, jobs);
    fmt::print("{} runs, of which {} failed\n", runs.size(), failed);
    // Filters that leave nothing to fly make the sweep fail.
    return failed == 0 && !runs.empty();
}

const Subcommand kSweep(
    "sweep", "Fly every mission on every difficulty with both ships, invulnerable and with full skills",
    [](CLI::App& command) -> Job {
        static Sweep sweep;
        command.add_option("missions", sweep.missions, "Only these")->check(CLI::Range(1, kLastMission));
        command.add_option("--difficulty", sweep.difficulties, "Only these")->transform(ChoicesOf<Difficulty>());
        command.add_option("--ship", sweep.ships, "Only this one")->transform(ChoicesOf<ShipType>());
        command.add_option("--pilot", sweep.base.pilot, "invulnerable when not given")
            ->transform(ChoicesOf<Autopilot::Kind>());
        // Changes the base, which Sorties copies into each flight.
        AddSkillOptions(command, sweep.base.save);
        command.add_flag("--rotate", sweep.rotate, "Each mission once, with difficulties and ships in turn");
        command.add_option("-j,--jobs", sweep.jobs, "Runs at a time; one for each core when not given");
        sweep.flags.AddTo(command);
        return [] { return sweep.Run(); };
    });

}  // namespace
}  // namespace drive
