#include "drive/script/Script.h"

#include <algorithm>
#include <fstream>

#include "drive/Processes.h"
#include "drive/StandIn.h"
#include "drive/script/Command.h"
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
        At(place, [&] {
            Words words(text);
            if (words.IsEmpty()) return;
            if (words.TakeIf("include")) {
                Read(std::filesystem::canonical(file).parent_path() / words.Take(), depth + 1);
            } else if (words.TakeIf("restart")) {
                m_Stretches.push_back({.device = words.TakeIf("as") ? words.Take() : ""});
            } else if (!ReadOption(words, place)) {
                Command::Find(Words(words).Take());
                return m_Stretches.back().lines.push_back({place, words});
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
    for (Line line : stretch.lines) {
        At(line.place, [&] {
            Command::Find(line.words.Take()).run(playback, line.words);
            line.words.RequireEnd();
            if (playback.WithoutScene().LoggedErrors() > 0) throw Failure("the game logged an error");
        });
    }
}

}  // namespace drive
