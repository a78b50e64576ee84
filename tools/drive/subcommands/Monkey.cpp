#include <fmt/core.h>

#include <fstream>

#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/subcommands/Subcommand.h"
#include "engine/math/Random.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "mission/LevelManager.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

namespace drive {
namespace {

/// A screen that this much random input does not change has no way out. The autopilot's flights do not count.
constexpr float kTrappedSeconds = 240.f;
constexpr float kLongestLife = 15.f * 60.f;

/// Works the game at random until it quits or the time is up.
class Monkey {
public:
    Monkey(Session& game, std::uint64_t seed) : m_Game(game), m_Random(seed) {}

    void Play(float seconds) {
        while (Time::Now() < seconds && !m_Game.HasQuit()) {
            Act();
            const int ticks = Chance(0.8f) ? m_Random.Range(1, 15) : m_Random.Range(15, 120);
            m_Game.RunSeconds(static_cast<float>(ticks) * Time::kTick);
            if (m_Game.LoggedErrors() > 0) throw Failure("an error was logged; " + m_Game.DescribeScreen());
            WatchForTrap();
        }
    }

private:
    bool Chance(float share) { return m_Random.Value() < share; }
    Vec2 Anywhere() { return Vec2{m_Random.Value(), m_Random.Value()} * Screen::Size(); }
    Pointer AnyPointer() { return Chance(0.5f) ? Pointer::Mouse : Finger(0); }

    /// Mostly a text or a button, since blind taps seldom get far.
    Vec2 Somewhere() {
        std::vector<Vec2> places{Anywhere()};
        for (const VisibleText& text : m_Game.VisibleTexts()) places.push_back(text.rect.Center());
        for (const Clickable3DObject* button : FindAll<Clickable3DObject>())
            if (const auto point = Session::ScreenPoint(button->Owner())) places.insert(places.end(), 2, *point);
        return places[m_Random.Range(0, static_cast<int>(places.size()))];
    }

    void Act() {
        const int roll = m_Random.Range(0, 100);
        if (roll < 62) return m_Game.Tap(Somewhere(), AnyPointer());
        if (roll < 70) return m_Game.Tap(Anywhere(), AnyPointer());
        if (roll < 80) return Drag();
        if (roll < 85) return TapTwo();
        if (roll < 89) return m_Game.TapKey(Key::Escape);
        if (roll < 92) return m_Game.TapKey(static_cast<Key>(m_Random.Range(0, static_cast<int>(Key::Length))));
        if (roll < 95) return m_Game.Type(Chance(0.5f) ? "pilot 7" : "<'&\"\u00e9%>");
        FlyAWhile();
    }

    void Drag() {
        const Pointer pointer = AnyPointer();
        m_Game.Press(Somewhere(), pointer);
        const Vec2 to = Anywhere();
        m_Game.Drag(to, m_Random.Range(0.05f, 2.f), pointer);
        m_Game.Release(pointer);
    }

    /// Two buttons in one frame.
    void TapTwo() {
        for (int finger : {0, 1}) m_Game.Press(Somewhere(), Finger(finger));
        m_Game.RunFrames();
        for (int finger : {0, 1}) m_Game.Release(Finger(finger));
    }

    /// Otherwise it would never see the end of a mission.
    void FlyAWhile() {
        const float start = Time::Now();
        Autopilot pilot(m_Game, static_cast<Autopilot::Kind>(m_Random.Range(0, 3)));
        const std::int64_t end = Time::Ticks() + m_Random.Range(0, 150 * Time::kTicksPerSecond);
        while (Time::Ticks() < end && pilot.CanFly()) {
            pilot.BeforeFrame();
            m_Game.RunFrames();
            pilot.AfterFrame();
        }
        m_Flown += Time::Now() - start;
    }

    void WatchForTrap() {
        const float worked = Time::Now() - m_Flown;
        std::string screen = m_Game.DescribeScreen();
        if (screen != m_Screen) m_ScreenSince = worked;
        m_Screen = std::move(screen);
        if (worked > m_ScreenSince + kTrappedSeconds) throw Failure("there is no way out; " + m_Screen);
    }

    Session& m_Game;
    RandomStream m_Random;
    std::string m_Screen;
    float m_ScreenSince = 0.f;  ///< Of time spent at random input.
    float m_Flown = 0.f;
};

SaveSetup AdvancedSave(RandomStream& random) {
    return {.difficulty = static_cast<Difficulty>(random.Range(0, static_cast<int>(Difficulty::Length))),
            .ship = kShipTypes[random.Range(0, std::ssize(kShipTypes))],
            .completed = random.Range(0, 4) == 0 ? 80 : random.Range(1, 80),
            .fullSkills = random.Range(0, 3) == 0,
            .points = random.Range(0, 200),
            .capacityPoints = random.Range(0, 10),
            .tips = true};
}

/// The game is started again and again on one save folder, each time in a new process. An odd seed begins with an
/// advanced save, and an even one with none. A save that has finished the campaign begins some games in the bonus game.
bool RunMonkey(SessionOptions options, float minutes) {
    const TemporaryFolder folder;
    if (options.saveFolder.empty()) options.saveFolder = folder.Path();
    const std::filesystem::path clockFile = folder.Path() / "seconds";
    const std::uint64_t seed = options.seed;
    RandomStream random(seed);
    const SaveSetup save = AdvancedSave(random);
    const auto storeSave = [&] {
        const Session game(options);
        CreateSave(save);
        // Where a player who goes on with that save left the map.
        MissionTreeTileSpawner::SaveSelectedMission(save.completed + 1);
        return true;
    };
    if (seed % 2 == 1 && !RunInChild(storeSave)) return false;
    const bool finished = seed % 2 == 1 && save.completed + 1 == MissionTreeTileSpawner::MaxAccessibleMission;

    int lives = 0;
    for (float played = 0.f; played < minutes * 60.f; ++lives) {
        options.seed = random.Next();
        // Random taps seldom find the end of the campaign on the map, and only there does the bonus game open.
        const char* start = finished && random.Range(0, 4) == 0 ? "IsoMiniGame" : "Logo";
        const bool survived = RunInChild([&] {
            Session game(options);
            game.OpenScene(start);
            Monkey(game, options.seed).Play(std::min(minutes * 60.f - played, kLongestLife));
            std::ofstream(clockFile) << Time::Now();
            return true;
        });
        if (!survived) {
            fmt::print("seed {}: start {} of the game failed, after {:.0f} minutes\n", seed, lives + 1, played / 60.f);
            return false;
        }
        float seconds = 0.f;
        std::ifstream(clockFile) >> seconds;
        played += std::max(seconds, 1.f);
    }
    fmt::print("seed {}: {} minutes in {} starts, with no fault\n", seed, minutes, lives);
    return true;
}

const Subcommand kMonkey("monkey", "Tap, drag, type and press keys at random", [](CLI::App& command) -> Job {
    static float minutes = 10.f;
    static SessionFlags flags;
    command.add_option("--minutes", minutes, "Of game time")->capture_default_str();
    flags.AddTo(command);
    return [] { return RunMonkey(flags.Over(), minutes); };
});

}  // namespace
}  // namespace drive
