#pragma once

#include "engine/input/Input.h"

/// The direction of a set of keys, -1 to 1 on each axis. Up and left win over their opposites.
inline engine::Vec2 ReadSteeringKeys(bool letters, bool arrows) {
    using enum engine::Key;
    const auto held = [=](engine::Key letter, engine::Key arrow) {
        return (letters && engine::Input::IsKeyHeld(letter)) || (arrows && engine::Input::IsKeyHeld(arrow));
    };
    return {held(A, Left) ? -1.f : held(D, Right) ? 1.f : 0.f, held(W, Up) ? 1.f : held(S, Down) ? -1.f : 0.f};
}
