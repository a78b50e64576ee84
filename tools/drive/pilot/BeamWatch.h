#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"

namespace drive {

/// The autopilot's eye for the hostile lines on screen: lasers and their sights, wide beams, and bolts.
class BeamWatch {
public:
    /// A line that was there at the last look too is expected to keep moving as it did since.
    void Look(float secondsSinceLastLook);
    /// How far the nearest line will be from that place in so many seconds; negative inside it.
    float GapAt(engine::Vec2 place, float seconds) const;

private:
    struct Line {
        const engine::Object* source;  ///< Only compared.
        engine::Vec2 from, to;
        float radius = 0.f;
        engine::Vec2 fromVelocity{}, toVelocity{};
    };

    static std::vector<Line> LinesInSight();

    std::vector<Line> m_Lines;
};

}  // namespace drive
