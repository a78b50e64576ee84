#pragma once

#include <CLI/CLI.hpp>

#include "drive/Processes.h"
#include "drive/Session.h"

namespace drive {

/// One thing that the tool does. Defining one, in a source file of this folder, adds it to the command line.
struct Subcommand {
    /// Adds its options, and gives what is to run once they are parsed.
    using Define = Job(CLI::App& command);

    Subcommand(const char* name, const char* summary, Define* define) : summary(summary), define(define) {
        All().emplace(name, this);
    }
    static std::map<std::string, const Subcommand*>& All();

    const char* summary;
    Define* define;
};

/// --seed, --size, --save-dir, --settings and --test-data, for any subcommand that runs the game.
class SessionFlags {
public:
    void AddTo(CLI::App& command);
    /// `options` with those that were given laid over them.
    SessionOptions Over(SessionOptions options = {}) const;

private:
    std::optional<std::uint64_t> m_Seed;
    std::string m_Size;
    std::string m_SaveFolder;
    std::string m_SettingsFile;
    bool m_TestData = false;
    std::optional<int> m_FrameTicks;
};

}  // namespace drive
