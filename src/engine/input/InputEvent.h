#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/Input.h"

/// What a window or a test tells the input. Positions are on the logical screen, from the bottom left.
namespace engine {

struct MouseMoveEvent {
    Vec2 position;
};
struct MouseButtonEvent {
    int button;
    bool down;
};
struct ScrollEvent {
    float notches;
};
struct FingerEvent {
    enum class Action { Down, Move, Up };

    std::int64_t finger;  ///< Any number that is the same from down to up.
    Action action;
    Vec2 position;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;  ///< UTF-8.
};
/// The releases of what is held will never come.
struct FocusLostEvent {};

using InputEvent =
    std::variant<MouseMoveEvent, MouseButtonEvent, ScrollEvent, FingerEvent, KeyEvent, TextEvent, FocusLostEvent>;

}  // namespace engine
