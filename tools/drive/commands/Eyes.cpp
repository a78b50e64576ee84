// What a player waits for, sees and hears.

#include <fmt/core.h>

#include "drive/script/Command.h"
#include "engine/render/Screen.h"

namespace drive {
namespace {

// Reads an optional "no", the condition's name and whatever words the condition takes, and leaves
// the rest unread. With "no", a condition that holds gives true != true, which is false.
bool TakeCondition(Session& game, Words& words) {
    const bool negated = words.TakeIf("no");
    return Condition::Find(words.Take()).run(game, words) != negated;
}

const Command kExpect("expect [no] CONDITION", [](Playback& playback, Words& words) {
    if (!TakeCondition(playback.Game(), words))
        throw Failure(fmt::format("this is not so; {}", playback.Game().DescribeScreen()));
});

const Command kWait("wait SECONDS | wait [no] CONDITION [within SECONDS]", [](Playback& playback, Words& words) {
    Session& game = playback.Game();
    if (words.NextIsNumber()) return game.RunSeconds(words.TakeFloat());
    // Each check works on a fresh copy of the words, since reading consumes them and the condition
    // is tested again after each frame.
    const auto holds = [&game, condition = words] {
        Words unread = condition;
        return TakeCondition(game, unread);
    };
    // The result is dropped: this run only moves the words past the condition, to where "within"
    // may stand. A condition must therefore consume the same words whether it holds or not.
    TakeCondition(game, words);
    const float seconds = words.TakeIf("within") ? words.TakeFloat() : Session::kPatience;
    if (!game.RunUntil(holds, seconds))
        throw Failure(fmt::format("this did not come within {} s; {}", seconds, game.DescribeScreen()));
});

const Command kPicture("picture NAME", [](Playback& playback, Words& words) {
    const PlayOptions& options = playback.Options();
    // The suffix goes between the name and the extension, so runs with different suffixes keep
    // separate pictures.
    playback.Game().SavePicture(options.pictureFolder / (words.Take() + options.pictureSuffix + ".png"));
});

const Command kLook("look", [](Playback& playback, Words&) { fmt::print("{}\n", playback.Game().DescribeScreen()); });

const Condition kText("text TEXT", [](Session& game, Words& words) { return game.Shows(words.Take()); });
const Condition kScene("scene NAME", [](Session&, Words& words) { return engine::SceneName() == words.Take(); });
const Condition kObject("object NAME", [](Session&, Words& words) { return !!Session::FindObject(words.Take()); });
// X and Y are fractions of the screen, with Y counted from the top, while screen points count from
// the bottom: 0.9 0.1 looks for (0.9, 0.9). The middle may be off by less than 0.03.
const Condition kPlaced("placed NAME X Y", [](Session&, Words& words) {
    const engine::Object* object = Session::FindObject(words.Take());
    // Read in a statement of its own, because the order in which two arguments of one call are
    // evaluated is not fixed. Both numbers are taken even when the object is not found, so the
    // words after them stay readable.
    const float x = words.TakeFloat();
    const engine::Vec2 wanted(x, 1.f - words.TakeFloat());
    const auto point = object ? Session::ScreenPoint(*object) : std::nullopt;
    return point && engine::Distance(*point / engine::Screen::Size(), wanted) < 0.03f;
});
const Condition kSound("sound PATH",
                       [](Session& game, Words& words) { return game.Speaker().Count(words.Take()) > 0; });
const Condition kQuit("quit", [](Session& game, Words&) { return game.HasQuit(); });

}  // namespace
}  // namespace drive
