/*
 * Plays one script file, with the command line's settings laid over those of the script. The help
 * text ends with the script language's vocabulary, gathered from the registries of commands and
 * conditions.
 */
#include <fmt/core.h>

#include "drive/script/Command.h"
#include "drive/subcommands/Subcommand.h"

namespace drive {
namespace {

struct Arguments {
    std::string file;
    // Taken from PlayOptions, so that the default shown in the help follows the one used there.
    std::string scene = PlayOptions().firstScene;
    std::string pictures = ".";
    bool draw = false;
    SessionFlags flags;
};

// The first three commands are written out by hand; the others bring their own usage lines, so a
// newly registered one shows up by itself.
std::string Vocabulary() {
    std::string text = "Commands:\n  include FILE\n  restart [as DEVICE]\n  service [ARGUMENT...]\n";
    for (const auto& [name, command] : Command::All()) text += fmt::format("  {}\n", command->usage);
    text += "Conditions:\n";
    for (const auto& [name, condition] : Condition::All()) text += fmt::format("  {}\n", condition->usage);
    return text + "A PLACE is \"a text\", `object NAME` or `at X Y`. See docs/testing.md.";
}

// The script is read first, because its session options are the base for the flags. The scene, the
// picture folder and `draw` come from the arguments even when they were not given.
bool Play(const Arguments& arguments) {
    const Script script(arguments.file);
    return script.Play({.session = arguments.flags.Over(script.Options().session),
                        .firstScene = arguments.scene,
                        .pictureFolder = arguments.pictures,
                        .draw = arguments.draw});
}

const Subcommand kScript("script", "Play a script", [](CLI::App& command) -> Job {
    static Arguments arguments;
    command.add_option("file", arguments.file, "The script; /dev/stdin reads it from the input")->required();
    command.add_option("--scene", arguments.scene, "The first scene")->type_name("NAME")->capture_default_str();
    command.add_option("--pictures", arguments.pictures, "Where pictures go")->type_name("DIR")->capture_default_str();
    command.add_flag("--draw", arguments.draw,
                     "Draw every frame with the real renderer, and print as JSON what was made outside a scene's "
                     "first frame, and the longest such frame");
    arguments.flags.AddTo(command);
    command.footer(Vocabulary());
    return [] { return Play(arguments); };
});

}  // namespace
}  // namespace drive
