/*
 * Measures four things: the time and allocations of the game's logic, the time of drawn frames,
 * the time to load scenes, and how memory grows over many missions. The command's handler turns
 * the options into a list of jobs for RunInChildren. Each job makes its own Session and save,
 * prints its figures and returns whether the session stayed free of errors, so slow figures alone
 * do not fail it. The jobs share the command line's flags, missions and seconds.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "drive/pilot/DrawnFlight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/subcommands/AllocationCounter.h"
#include "drive/subcommands/Subcommand.h"
#include "engine/math/Random.h"

using namespace engine;

namespace drive {
namespace {

constexpr SaveSetup kStrongest{
    .difficulty = Difficulty::Insane, .ship = ShipType::Devastator, .completed = 80, .fullSkills = true};

/// Those of the command line, for every session.
SessionFlags gFlags;

// Uses the steady clock, so a change of the system time cannot distort a result.
float Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    double pages = 0.0;
    // The second number, the resident pages, overwrites the first. With pages of 4096 bytes, 25600
    // of them give 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The most that the process has held at any moment so far.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The value is in kB, and stod stops before the unit: "VmHWM: 204800 kB" gives 200. Without
    // such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

/// Three blended full-screen pictures and 500 small sprites: what this machine needs for any such game.
float MeasureFloor(Session& game) {
    game.Build("{position: [0, 0, -10], components: {Camera: {size: 6}}}");
    for (const char* picture : {"Particles/Smoke", "Particles/Noise", "Particles/Glow"})
        game.Build(
            fmt::format("scale: [22, 12, 1]\ncomponents: {{MeshRenderer: {{mesh: Quad, material: {{shader: Unlit, "
                        "_MainTex: Textures/{}}}}}}}",
                        picture));
    const Object& sprite = game.Build(
        "{scale: 0.5, components: {MeshRenderer: {mesh: Quad, material: {shader: Unlit, _MainTex: "
        "Textures/Shots/RedBall}}}}");
    RandomStream random;
    // Starts at 1 because the sprite that is copied is itself the first of the 500.
    for (int i = 1; i < 500; ++i)
        Instantiate(sprite, {random.Range(-10.f, 10.f), random.Range(-6.f, 6.f), -1.f}, Quat());
    // One frame outside the timing, so that what is made at first use does not raise the average.
    game.Draw();
    constexpr int kFrames = 200;
    return Milliseconds([&] {
               for (int i = 0; i < kFrames; ++i) game.Draw();
           }) /
           kFrames;
}

// Flies the mission without asking for any drawing, and compares the allocation count before and
// after each frame.
bool BenchLogic(int mission) {
    Session game(gFlags.Over());
    CreateSave(kStrongest);
    OpenMission(game, mission);
    std::size_t before = 0, frame = 0;
    // Most frames that allocate use something for the first time: a sound, a pooled ship, a list at its largest yet.
    // The second half shows how often the rest do.
    std::vector<std::size_t> allocatingFrames;
    FlightOptions options{.pilot = Autopilot::Kind::Invulnerable};
    options.beforeFrame = [&] { before = AllocationCount(); };
    options.afterFrame = [&] {
        // The list may itself allocate here, but the count is taken afresh before the next frame,
        // so that is not held against the game.
        if (AllocationCount() != before) allocatingFrames.push_back(frame);
        ++frame;
    };
    const FlightReport report = Fly(game, options);
    // The frames count from 0, and by now `frame` holds their number: of 1000 frames, 500 to 999
    // are the second half.
    const auto late = std::ranges::count_if(allocatingFrames, [&](std::size_t at) { return 2 * at >= frame; });
    fmt::print(
        "mission {}: logic {:.3f} ms on average, {:.3f} ms at 99%; {} of {} frames allocate, {} of them in the "
        "second half\n",
        mission, report.MeanMilliseconds(), report.MillisecondsAt(0.99f), allocatingFrames.size(), frame, late);
    return report.errors == 0;
}

bool BenchDrawing(int mission, float seconds) {
    Session game(gFlags.Over());
    // Taken before the mission opens, so that none of the mission's own objects add to it.
    const float floor = MeasureFloor(game);
    CreateSave(kStrongest);
    OpenMission(game, mission);
    DrawnFlight flight(game);
    // Stops at the first drawn frame that lies more than `seconds` into play.
    const FlightReport report = flight.Fly(
        {.pilot = Autopilot::Kind::Invulnerable, .until = [&] { return flight.Frames().back().seconds > seconds; }});
    const std::vector<DrawnFlight::Frame>& frames = flight.Frames();
    // The largest of an empty range is undefined, so a flight without frames is handled apart,
    // here and for the longest frame below.
    const auto drawCalls = frames.empty() ? 0 : std::ranges::max(frames, {}, &DrawnFlight::Frame::drawCalls).drawCalls;
    // Dividing by the floor makes machines easier to compare: 12 ms over a floor of 4 ms is 3.00
    // times.
    fmt::print(
        "mission {}: whole frames {:.1f} ms on average ({:.2f} times the floor of {:.1f} ms), {:.1f} ms at 99%; at "
        "most {} draw calls; {:.0f} MB resident, at most {:.0f}\n",
        mission, report.MeanMilliseconds(), report.MeanMilliseconds() / floor, floor, report.MillisecondsAt(0.99f),
        drawCalls, ResidentMegabytes(), PeakResidentMegabytes());
    const DrawnFlight::Frame longest =
        frames.empty() ? DrawnFlight::Frame() : std::ranges::max(frames, {}, &DrawnFlight::Frame::milliseconds);
    const std::vector<std::string> fired = flight.SpecialsFired();
    fmt::print(
        "mission {}: longest frame {:.0f} ms, {:.1f} s into play, which made {}; {} frames over 33 ms of {}; special "
        "weapons fired: {}\n",
        mission, longest.milliseconds, longest.seconds,
        longest.made.empty() ? "nothing" : fmt::format("{}", fmt::join(longest.made, ", ")),
        std::ranges::count_if(frames, [](const DrawnFlight::Frame& frame) { return frame.milliseconds > 33.f; }),
        frames.size(), fired.empty() ? "none" : fmt::format("{}", fmt::join(fired, ", ")));
    return report.errors == 0;
}

bool BenchLoading(const std::vector<int>& missions) {
    // Empty at first, so that making the Session falls within the first measurement.
    std::optional<Session> game;
    const auto measure = [&](const std::string& what, const std::function<void()>& load) {
        // The load has to finish before its scene is drawn, and the two are timed apart to tell
        // the cost of loading from that of the first picture.
        const float logic = Milliseconds(load);
        fmt::print("{}: {:.0f} ms, and {:.0f} ms more to draw it\n", what, logic, Milliseconds([&] { game->Draw(); }));
    };
    measure("first frame", [&] { game.emplace(gFlags.Over()).OpenScene("Logo"); });
    // Comes between two measurements, so its time is in neither.
    CreateSave(kStrongest);
    for (const char* scene : {"SpaceSplash", "DeviceData", "IsoMiniGame"})
        measure(scene, [&] { game->OpenScene(scene); });
    for (const int mission : missions)
        measure(fmt::format("mission {}", mission), [&] { OpenMission(*game, mission); });
    fmt::print("loading: at most {:.0f} MB resident\n", PeakResidentMegabytes());
    return game->LoggedErrors() == 0;
}

/// Flies the five heaviest missions, then missions 26 to 80 twice. Each round ends with mission 80: the first two
/// show what loading fifty other missions leaves behind, and the last two whether that keeps growing.
bool BenchGrowth() {
    // Holds 5 + 55 + 55 = 115 missions, all flown in one session, so that whatever is left behind
    // adds up.
    std::vector<int> missions;
    for (int mission = 76; mission <= 80; ++mission) missions.push_back(mission);
    for (int round = 0; round < 2; ++round)
        for (int mission = 26; mission <= 80; ++mission) missions.push_back(mission);
    Session game(gFlags.Over());
    CreateSave(kStrongest);
    for (std::size_t flown = 1; flown <= missions.size(); ++flown) {
        game.Speaker().Clear();
        OpenMission(game, missions[flown - 1]);
        // The condition never ends the flight; it serves to draw now and then. With 2 ticks a
        // frame, a remainder of 0 or 1 draws, which happens once in every 600 ticks.
        Fly(game, {.pilot = Autopilot::Kind::Invulnerable, .until = [&] {
                       // Every ten seconds of game time, however many ticks a frame has.
                       if (Time::Ticks() % 600 < Time::TicksIn(Time::Delta())) game.Draw();
                       return false;
                   }});
        // True after 5, 60 and 115 missions, which is each time mission 80 has just been flown.
        if (flown % 55 == 5)
            fmt::print(
                "after {} missions in a row, the last of them mission {}: {:.0f} MB resident, at most {:.0f} so far\n",
                flown, missions[flown - 1], ResidentMegabytes(), PeakResidentMegabytes());
    }
    return game.LoggedErrors() == 0;
}

const Subcommand kBench("bench", "Measure speed and memory on Insane with full skills", [](CLI::App& command) -> Job {
    // Static, because the parser fills these in and the returned job reads them after this
    // function has returned.
    static std::vector<int> missions{79, 80};
    static float seconds = 60.f;
    command.add_option("missions", missions, "The heaviest wave mission and boss when not given")
        ->check(CLI::Range(1, 80));
    command.add_option("--seconds", seconds, "Of each mission that are drawn")->capture_default_str();
    gFlags.AddTo(command);
    return [] {
        std::vector<Job> jobs;
        // Two jobs for each mission, plus loading and growth: 6 for the two default missions.
        jobs.reserve(2 * missions.size() + 2);
        // The mission is captured by value, as the loop variable is gone when the job runs.
        for (const int mission : missions) jobs.push_back([mission] { return BenchLogic(mission); });
        for (const int mission : missions) jobs.push_back([mission] { return BenchDrawing(mission, seconds); });
        jobs.push_back([] { return BenchLoading(missions); });
        jobs.push_back(BenchGrowth);
        return RunInChildren(jobs, 1) == 0;
    };
});

}  // namespace
}  // namespace drive
