/*
 * Starts the program: every registered subcommand adds its options to one command line, the line
 * is parsed, and the job of the chosen subcommand is run. SessionFlags works in two steps around
 * the parsing: AddTo ties options to its fields beforehand, and Over then lays the values that
 * were given over a subcommand's defaults.
 */
#include <csignal>

#include "drive/subcommands/Subcommand.h"
#include "engine/platform/Clock.h"

namespace drive {

// The map is created on the first call, so constants in other files can reach it while they are
// being set up, in whatever order that happens.
std::map<std::string, const Subcommand*>& Subcommand::All() {
    static std::map<std::string, const Subcommand*> all;
    return all;
}

// The parser writes into these fields later, so the object has to outlive the parsing.
void SessionFlags::AddTo(CLI::App& command) {
    command.add_option("--seed", m_Seed, "Of the game's random numbers");
    command.add_option("--size", m_Size, "A shape such as 4:3, or a size such as 1920x1080");
    command.add_option("--save-dir", m_SaveFolder, "Instead of a throw-away folder")->type_name("DIR");
    command.add_option("--settings", m_SettingsFile, "Overrides values of data/settings.yaml")->type_name("FILE");
    command.add_flag("--test-data", m_TestData, "Find resources in tests/data too");
    command
        .add_option(
            "--frame-ticks", m_FrameTicks,
            "Ticks that each frame advances, as on a machine that draws 60 / N frames a second; 1 when not given")
        ->check(CLI::Range(1, engine::Clock::kMaxTicksPerFrame));
}

// A flag that was not given leaves the caller's value alone. A settings file is added behind those
// already listed, and test data can be switched on here but not off.
SessionOptions SessionFlags::Over(SessionOptions options) const {
    if (m_Seed) options.seed = *m_Seed;
    if (!m_Size.empty()) options.size = ParseSize(m_Size);
    if (!m_SaveFolder.empty()) options.saveFolder = m_SaveFolder;
    if (!m_SettingsFile.empty()) options.settings.push_back(engine::DataNode::ParseFile(m_SettingsFile));
    options.testData |= m_TestData;
    if (m_FrameTicks) options.frameTicks = *m_FrameTicks;
    return options;
}

}  // namespace drive

int main(int argc, char** argv) {
    CLI::App app("Plays the real game without a window, on a virtual clock.", "vantorra-drive");
    // Makes parsing fail unless a subcommand is named, which is why front() below has an element.
    app.require_subcommand(1);
    std::map<std::string, drive::Job> jobs;
    // All subcommands are defined before parsing, as the parser must know their options; their
    // jobs are only stored.
    for (const auto& [name, subcommand] : drive::Subcommand::All())
        jobs[name] = subcommand->define(*app.add_subcommand(name, subcommand->summary));
    // This macro returns from main itself after an error or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Writing to a pipe whose reader has gone now fails as an ordinary error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    return drive::RunAndReport(jobs[app.get_subcommands().front()->get_name()]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
