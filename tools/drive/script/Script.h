#pragma once

#include "drive/Session.h"
#include "drive/script/Words.h"

namespace drive {

struct PlayOptions {
    SessionOptions session{.realNetwork = true};
    std::string firstScene = "Logo";
    std::filesystem::path pictureFolder = ".";
    std::string pictureSuffix;
    /// Every frame with the real renderer, as a window does, and at the end a JSON line of what was made outside a
    /// scene's first frame and of the longest such frame.
    bool draw = false;
};

/// A text file of what a player does and should see, one command to a line. docs/testing.md describes the language.
class Script {
public:
    /// Reads the file and those that it includes.
    explicit Script(const std::filesystem::path& file);

    /// What the script's own `seed`, `size`, `setting` and `test-data` lines ask for.
    const PlayOptions& Options() const { return m_Options; }
    /// Those of its `shapes` line, for the gallery.
    const std::vector<std::string>& Shapes() const { return m_Shapes; }

    /// Each stretch between restarts runs in a child process. False, after a message, at the first failure.
    bool Play(PlayOptions options) const;

private:
    struct Line {
        std::string place;
        std::string shortPlace;  ///< "line 12", or "other.play line 3" in an included file.
        Words words;
    };
    struct Stretch {
        std::string device;  ///< Names a save folder of its own; empty for the run's.
        std::vector<Line> lines;
    };

    void Read(const std::filesystem::path& file, int depth);
    bool ReadOption(Words& words, const std::string& place);
    static void PlayStretch(const Stretch& stretch, const PlayOptions& options);

    PlayOptions m_Options;
    std::vector<std::string> m_Shapes;
    std::optional<std::vector<std::string>> m_ServiceArguments;
    std::vector<Stretch> m_Stretches{1};
};

}  // namespace drive
