// What a player does. A PLACE is "a text", `object NAME` or `at X Y`.

#include <fmt/core.h>

#include "drive/script/Command.h"
#include "engine/Engine.h"

using namespace engine;

namespace drive {
namespace {

// How long a drag takes when the script line gives no SECONDS.
constexpr float kDragSeconds = 0.3f;

// The words `finger N` are optional and are consumed only when they come next. Call this before
// TakePlace, which would otherwise read "finger" as the text to look for.
Pointer TakePointer(Words& words) {
    return words.TakeIf("finger") ? Finger(words.TakeInt()) : Pointer::Mouse;
}

// An empty result means "not there now", either because nothing has that name or because it has no
// point on the screen. TakePlace relies on that to keep polling.
std::optional<Vec2> Locate(const Session& game, const std::string& name, bool isObject) {
    if (isObject) {
        const Object* object = Session::FindObject(name);
        return object ? Session::ScreenPoint(*object) : std::nullopt;
    }
    const std::optional<VisibleText> text = game.FindText(name);
    return text ? std::optional(text->rect.Center()) : std::nullopt;
}

/// Waits for a text or an object to come on the screen.
Vec2 TakePlace(Session& game, Words& words) {
    if (words.TakeIf("at")) {
        const float x = words.TakeFloat();
        // Scripts count Y from the top while the screen counts it from the bottom: on a 1000 by
        // 500 screen `at 0.25 0.1` gives (250, 450). This form never waits.
        return Vec2(x, 1.f - words.TakeFloat()) * Screen::Size();
    }
    const bool isObject = words.TakeIf("object");
    const std::string name = words.Take();
    // The words are taken before the wait because this test runs many times and could not take
    // them twice.
    if (!game.RunUntil([&] { return Locate(game, name, isObject).has_value(); }))
        throw Failure(fmt::format("\"{}\" is not on the screen; {}", name, game.DescribeScreen()));
    // The wait says only whether the place was found, so it is looked up once more. No frame runs
    // in between that could remove it.
    return *Locate(game, name, isObject);
}

const Command kTap("tap [finger N] PLACE", [](Playback& playback, Words& words) {
    const Pointer pointer = TakePointer(words);
    playback.Game().Tap(TakePlace(playback.Game(), words), pointer);
});

// The pointer stays down afterwards, for `drag` to move and `release` to lift with the same
// finger.
const Command kPress("press [finger N] PLACE", [](Playback& playback, Words& words) {
    const Pointer pointer = TakePointer(words);
    playback.Game().Press(TakePlace(playback.Game(), words), pointer);
    playback.Game().RunFrames();
});

const Command kDrag("drag [finger N] PLACE [SECONDS]", [](Playback& playback, Words& words) {
    const Pointer pointer = TakePointer(words);
    const Vec2 to = TakePlace(playback.Game(), words);
    // SECONDS can only be told apart once PLACE has been taken: whatever is left is the duration.
    playback.Game().Drag(to, words.IsEmpty() ? kDragSeconds : words.TakeFloat(), pointer);
});

const Command kRelease("release [finger N]", [](Playback& playback, Words& words) {
    playback.Game().Release(TakePointer(words));
    playback.Game().RunFrames();
});

const Command kKey("key NAME [down|up]", [](Playback& playback, Words& words) {
    const auto key = words.TakeEnum<Key>();
    const bool down = words.TakeIf("down");
    // With neither word the key is tapped. `key NAME up` passes this line because the test itself
    // consumes "up", leaving `down` false for SetKey.
    if (!down && !words.TakeIf("up")) return playback.Game().TapKey(key);
    playback.Game().SetKey(key, down);
    playback.Game().RunFrames();
});

const Command kType("type TEXT", [](Playback& playback, Words& words) { playback.Game().Type(words.Take()); });

const Command kBackground("background", [](Playback& playback, Words&) {
    // Leaves and comes back in one command, with frames run in both states so that the game lives
    // through each.
    for (const bool inBackground : {true, false}) {
        playback.Game().GetEngine().SetInBackground(inBackground);
        playback.Game().RunFrames();
    }
});

const Command kScene("scene NAME",
                     [](Playback& playback, Words& words) { playback.WithoutScene().OpenScene(words.Take()); });

}  // namespace
}  // namespace drive
