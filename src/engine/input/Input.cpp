/*
 * Answers the game's questions about input from the frame that InputState last built. Each reader
 * goes through Now(), so all answers agree until the next BeginFrame, while the text entry calls
 * write to the InputState itself. A press or release is a button's held state combined with its
 * changed flag.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"
#include "engine/resources/EnumNames.h"

namespace engine::Input {
namespace {

const InputState::Frame& Now() {
    // Without an InputState, everything reads as released, empty and zero.
    static const InputState::Frame idle;
    return InputState::Exists() ? InputState::Current().Now() : idle;
}

InputState::Button State(int mouseButton) {
    // A number outside 0 to 2 throws std::out_of_range.
    return Now().mouseButtons.at(mouseButton);
}

InputState::Button State(Key key) {
    return Now().keys[Index(key)];
}

float EitherHeld(Key a, Key b) {
    return IsKeyHeld(a) || IsKeyHeld(b) ? 1.f : 0.f;
}

}  // namespace

std::span<const Touch> Touches() {
    return Now().touches;
}

bool IsMultiTouch() {
    return Now().usesTouch;
}

Vec2 MousePosition() {
    return Now().mousePosition;
}

bool IsMouseHeld(int button) {
    return State(button).held;
}

bool WasMousePressed(int button) {
    return State(button).held && State(button).changed;
}

bool WasMouseReleased(int button) {
    return !State(button).held && State(button).changed;
}

float MouseScroll() {
    return Now().scroll;
}

bool IsKeyHeld(Key key) {
    return State(key).held;
}

bool WasKeyPressed(Key key) {
    return State(key).held && State(key).changed;
}

float GetAxis(Axis axis) {
    // Two keys for the same side count once and opposite sides cancel: Right with D gives 1, and
    // adding A gives 0.
    return axis == Axis::Horizontal ? EitherHeld(Key::Right, Key::D) - EitherHeld(Key::Left, Key::A)
                                    : EitherHeld(Key::Up, Key::W) - EitherHeld(Key::Down, Key::S);
}

bool IsJumpHeld() {
    return IsKeyHeld(Key::Space);
}

void StartTextEntry() {
    InputState::Current().SetTextEntryOpen(true);
}

void StopTextEntry() {
    InputState::Current().SetTextEntryOpen(false);
}

bool IsTextEntryOpen() {
    return Now().textEntryOpen;
}

std::vector<std::string> TypedCharacters() {
    std::vector<std::string> characters;
    for (const char byte : Now().typed) {
        // UTF-8 continuation bytes look like 10xxxxxx and join the character before them: C3 A9
        // becomes one string of two bytes.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

}  // namespace engine::Input
