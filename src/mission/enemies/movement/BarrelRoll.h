#pragma once

#include "engine/math/Vector.h"

/// How a ship leans or rolls about its line of flight.
enum class TiltState { Center, Up, Down, BarrelRollUp, BarrelRollDown };

/// Counts a roll through one full turn, in a fixed step for each frame.
class BarrelRoll {
public:
    void Begin() { m_AmountRolled = {}; }
    /// False once the roll is complete; the ship then snaps back instead of taking this step.
    bool Advance(engine::Vec3 step) {
        m_AmountRolled += step;
        return engine::Length(m_AmountRolled) < 365.f;
    }

private:
    engine::Vec3 m_AmountRolled;
};
