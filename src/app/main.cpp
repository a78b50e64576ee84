/*
 * Reads the command line into the engine's options, builds the engine, loads the first scene and
 * runs frames until the game quits. The options exist before parsing, so their defaults appear in
 * the help, and arguments then write straight into them. Errors in the arguments, in data or at
 * start-up print one line to stderr and end with a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "core/AppGlobal.h"
#include "core/shared/Encryption.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTitle = "Vantorra Quessal";

// Only an absolute XDG_DATA_HOME counts: "/data" gives "/data/vantorra", while "data" is passed
// over for HOME. Without HOME the folder lies below the current one.
std::filesystem::path DefaultSaveFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "vantorra";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vantorra";
}

int Fail(const std::exception& error) {
    fmt::print(stderr, "vantorra: {}\n", error.what());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    engine::EngineOptions options{.title = kTitle, .saveFolder = DefaultSaveFolder()};
    std::string settingsFile;
    std::string scene = "Logo";

    CLI::App app(fmt::format("{}, a space shooter.", kTitle), "vantorra");
    app.set_version_flag("--version", fmt::format("{} {}", kTitle, AppGlobal::mVersion));
    app.add_flag("--fullscreen", options.fullscreen, "Fill the whole display");
    app.add_option("--save-dir", options.saveFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str()
        ->check([](const std::string& folder) { return folder.empty() ? "an empty name is no folder" : ""; });
    app.add_option("--settings", settingsFile, "Overrides values of data/settings.yaml")->type_name("FILE");
    app.add_option("--scene", scene, "The first scene")->type_name("NAME")->capture_default_str();
    // The callback runs while the arguments are parsed, so the level already holds when the engine
    // is built.
    app.add_flag_callback(
        "--verbose", [] { engine::Log::SetLevel(engine::Log::Level::Debug); }, "Log more, such as each scene's load");
    try {
        // Help and version requests leave the parser as exceptions too. Success derives from
        // ParseError, so it has to be caught first, or asking for help would count as a failure.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(error);
    }

    // A peer that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (!settingsFile.empty()) options.settings.push_back(engine::DataNode::ParseFile(settingsFile));
        // The options are moved from here on, so anything that changes them has to come earlier.
        engine::Engine game(std::move(options));
        Encryption::CheckKey();
        game.GetWorld().LoadSceneNow(scene);
        while (!game.IsQuitting()) game.RunFrame();
    } catch (const engine::DataError& error) {
        return Fail(error);
    } catch (const engine::StartError& error) {
        return Fail(error);
    }
    return EXIT_SUCCESS;
}
