#include "drive/script/Script.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "drive/Processes.h"
#include "drive/StandIn.h"
#include "drive/script/Command.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace drive {
namespace {

constexpr int kMaxIncludeDepth = 16;

/// Puts the place in front of whatever goes wrong.
void At(const std::string& place, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: {}", place, error.what()));
    }
}

/// Draws each frame that the session runs, as a window does, and notes what the drawing thread had to make to draw it,
/// but for a scene's first frame, which is drawn behind the fader and makes what the scene shows at once. What the
/// read-ahead made within its budget is only counted. What a frame made while the scene was still being read ahead is
/// marked so: the read-ahead had not reached it yet.
class DrawnFrames {
public:
    explicit DrawnFrames(Session& game) : m_Game(game) {
        game.AfterEachFrame([this](std::chrono::steady_clock::time_point start) { Draw(start); });
    }
    ~DrawnFrames() { m_Game.AfterEachFrame({}); }
    DrawnFrames(const DrawnFrames&) = delete;
    DrawnFrames& operator=(const DrawnFrames&) = delete;

    /// Where the frames that follow come from.
    void At(std::string place) { m_Place = std::move(place); }
    /// On one line.
    std::string ToJson() const {
        return fmt::format(
            R"({{"made": {}, "made_ahead": {}, "longest_ms": {:.1f}, "longest_line": "{}", "longest_made": {}}})",
            m_Made, m_MadeAhead, m_Longest, m_LongestPlace, m_LongestMade);
    }

private:
    void Draw(std::chrono::steady_clock::time_point start) {
        const int loads = m_Game.GetEngine().GetWorld().SceneLoads();
        const bool first = std::exchange(m_SceneLoads, loads) != loads;
        const bool readingAhead = m_Game.GetEngine().GetGraphics().IsReadingAhead();
        m_Game.Draw();
        if (first) return;
        const float milliseconds =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
        const engine::DrawStatistics statistics = m_Game.GetEngine().GetGraphics().Statistics();
        const std::vector<std::string>& made = statistics.made;
        m_MadeAhead += std::ssize(statistics.madeAhead);
        // The read-ahead runs at the end of the frame, after all that the frame drew.
        const auto drawn = made.begin() + std::ssize(made) - std::ssize(statistics.madeAhead);
        for (const std::string& name : std::ranges::subrange(made.begin(), drawn)) {
            m_Made.push_back(fmt::format("{} at {:.1f} s, {}{}", name, engine::Time::Now(), m_Place,
                                         readingAhead ? ", reading ahead" : ""));
        }
        if (milliseconds <= m_Longest) return;
        m_Longest = milliseconds;
        m_LongestPlace = m_Place;
        m_LongestMade = made;
    }

    Session& m_Game;
    std::string m_Place;
    int m_SceneLoads = -1;
    std::vector<std::string> m_Made;
    std::ptrdiff_t m_MadeAhead = 0;
    float m_Longest = 0.f;
    std::string m_LongestPlace;
    std::vector<std::string> m_LongestMade;
};

}  // namespace

Script::Script(const std::filesystem::path& file) {
    Read(file, 0);
}

void Script::Read(const std::filesystem::path& file, int depth) {
    std::ifstream in(file);
    if (!in) throw Failure(fmt::format("{} cannot be read", file.native()));
    if (depth > kMaxIncludeDepth) throw Failure("the scripts include each other");
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        const std::string place = fmt::format("{}:{}", file.native(), ++number);
        const std::string shortPlace =
            depth == 0 ? fmt::format("line {}", number) : fmt::format("{} line {}", file.filename().native(), number);
        At(place, [&] {
            Words words(text);
            if (words.IsEmpty()) return;
            if (words.TakeIf("include")) {
                Read(std::filesystem::canonical(file).parent_path() / words.Take(), depth + 1);
            } else if (words.TakeIf("restart")) {
                m_Stretches.push_back({.device = words.TakeIf("as") ? words.Take() : ""});
            } else if (!ReadOption(words, place)) {
                Command::Find(Words(words).Take());
                return m_Stretches.back().lines.push_back({place, shortPlace, words});
            }
            words.RequireEnd();
        });
    }
}

bool Script::ReadOption(Words& words, const std::string& place) {
    SessionOptions& session = m_Options.session;
    if (words.TakeIf("seed")) {
        session.seed = words.TakeInt();
    } else if (words.TakeIf("size")) {
        session.size = ParseSize(words.Take());
    } else if (words.TakeIf("shapes")) {
        while (!words.IsEmpty()) ParseSize(m_Shapes.emplace_back(words.Take()));
    } else if (words.TakeIf("setting")) {
        const std::string name = words.Take(), value = words.Take();
        // A list or a map is read as such; anything else is a text, whatever it looks like.
        const bool isCollection = value.starts_with('{') || value.starts_with('[');
        session.settings.push_back(
            engine::DataNode::Parse(isCollection ? name + ": " + value : fmt::format("{}: '{}'", name, value), place));
    } else if (words.TakeIf("service")) {
        m_ServiceArguments.emplace();
        while (!words.IsEmpty()) m_ServiceArguments->push_back(words.Take());
    } else if (words.TakeIf("test-data")) {
        session.testData = true;
    } else {
        return false;
    }
    return true;
}

bool Script::Play(PlayOptions options) const {
    std::optional<TemporaryFolder> saves;
    if (options.session.saveFolder.empty()) options.session.saveFolder = saves.emplace().Path();
    std::optional<StandIn> service;
    if (m_ServiceArguments) service.emplace(*m_ServiceArguments).Connect(options.session);
    std::map<std::string, TemporaryFolder> otherDevices;
    return std::ranges::all_of(m_Stretches, [&](const Stretch& stretch) {
        PlayOptions own = options;
        if (!stretch.device.empty()) own.session.saveFolder = otherDevices[stretch.device].Path();
        return RunInChild([&] {
            PlayStretch(stretch, own);
            // Quitting may log errors too.
            return engine::Log::ErrorCount() == 0;
        });
    });
}

void Script::PlayStretch(const Stretch& stretch, const PlayOptions& options) {
    Playback playback(options);
    std::optional<DrawnFrames> drawn;
    if (options.draw) drawn.emplace(playback.WithoutScene());
    for (Line line : stretch.lines) {
        At(line.place, [&] {
            if (drawn) drawn->At(line.shortPlace);
            Command::Find(line.words.Take()).run(playback, line.words);
            line.words.RequireEnd();
            if (playback.WithoutScene().LoggedErrors() > 0) throw Failure("the game logged an error");
        });
    }
    if (drawn) fmt::print("{}\n", drawn->ToJson());
}

}  // namespace drive
