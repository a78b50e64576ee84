#pragma once

#include "drive/script/Script.h"

namespace drive {

/// The game while a script plays it.
class Playback {
public:
    explicit Playback(const PlayOptions& options) : m_Options(options), m_Session(options.session) {}

    /// Opens the first scene when none is open yet.
    Session& Game();
    /// Does not, so a command can prepare the saves before the game has read them.
    Session& WithoutScene() { return m_Session; }
    const PlayOptions& Options() const { return m_Options; }

private:
    const PlayOptions& m_Options;
    Session m_Session;
};

/// A kind of word that scripts know. Defining one, in any source file of the tool, adds it to the language.
template <class Function>
class Keyword {
public:
    /// `usage` starts with the keyword itself.
    Keyword(std::string_view usage, Function* run) : usage(usage), run(run) {
        All().emplace(usage.substr(0, usage.find(' ')), this);
    }

    static std::map<std::string_view, const Keyword*>& All() {
        static std::map<std::string_view, const Keyword*> all;
        return all;
    }
    static const Keyword& Find(const std::string& name) {
        const auto found = All().find(name);
        if (found == All().end()) throw Failure("'" + name + "' is unknown here; `script --help` lists the words");
        return *found->second;
    }

    std::string_view usage;
    Function* run;
};

/// Starts a line, takes the words that it needs, and throws a Failure when it cannot do its work.
///
///     const Command kWin("win", [](Playback& playback, Words& words) { ... });
using Command = Keyword<void(Playback& playback, Words& words)>;

/// Follows `expect` or `wait`, takes its words, and says whether it holds now.
///
///     const Condition kScore("score N", [](Session& game, Words& words) { return Score() == words.TakeInt(); });
using Condition = Keyword<bool(Session& game, Words& words)>;

}  // namespace drive
