#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  ///< The lowest number, from 0, that was free when the finger came down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  ///< Since the last frame.
    int tapCount = 1;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// Escape is also the device's back key. The letters are places on the keyboard, whatever its layout.
enum class Key { Escape, Return, Backspace, Tab, Space, Left, Right, Up, Down, W, A, S, D, Length };

/// The arrow keys and W, A, S, D.
enum class Axis { Horizontal, Vertical };

/// What the player is doing. It stays the same through a frame, fixed steps included. Positions are on the logical
/// screen, from the bottom left. A press lasts at least one frame, however short it was.
namespace Input {

/// In the order in which they came down; a lifted finger stays for one frame as Ended.
std::span<const Touch> Touches();
/// True while the player is using a touch screen rather than the mouse, so that either works every button.
bool IsMultiTouch();

/// The first finger also works the position and button 0. The mouse makes no touches.
Vec2 MousePosition();
/// Button 0 is the left, 1 the right and 2 the middle one.
bool IsMouseHeld(int button = 0);
bool WasMousePressed(int button = 0);
bool WasMouseReleased(int button = 0);
/// Notches of the wheel in this frame; positive is up.
float MouseScroll();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// -1, 0 or 1.
float GetAxis(Axis axis);
/// The space bar.
bool IsJumpHeld();

/// Brings up the on-screen keyboard where there is one. It drops what was typed in this frame, so that a field does
/// not see the key that opened it.
void StartTextEntry();
void StopTextEntry();
/// False, also, once the player has dismissed the on-screen keyboard.
bool IsTextEntryOpen();
/// What either kind of keyboard typed in this frame, each character in UTF-8. Backspace is "\b" and Return is "\r".
std::vector<std::string> TypedCharacters();

}  // namespace Input
}  // namespace engine
