/*
 * Turns hostile beams into line segments and predicts how near they will come. Look gathers the
 * lines afresh and, for those it also had last time, works out a velocity for either end; GapAt
 * moves the ends along and measures to the nearest line. Its seconds count from the latest Look.
 */
#include "drive/pilot/BeamWatch.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "effects/lightning/MeshLightningBoltSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/guns/LaserBeam.h"
#include "player/special/MeshLaserBeam.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kThinRadius = 0.15f;

// Projects the point onto the line and clamps to its ends: for (2, 3) against (0, 0) to (4, 0) the
// share is 8 / 16, and the distance 3. The 1e-6 avoids a division by zero when both ends coincide.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f));
    return Distance(point, from + along * share);
}

}  // namespace

std::vector<BeamWatch::Line> BeamWatch::LinesInSight() {
    std::vector<Line> lines;
    for (const auto& object : AllObjects()) {
        if (!object->IsActive()) continue;
        if (const LaserBeam* laser = object->Get<LaserBeam>()) {
            if (!laser->IsFiring() || !laser->m_EnemyLaserWeaponController) continue;
            const Vec2 from(object->Position());
            lines.push_back({&*object, from, from + Vec2(laser->Direction()) * laser->m_MaxBeamDistance, kThinRadius});
        } else if (const auto* bolt = object->Get<MeshLightningBoltSource>()) {
            if (!bolt->m_Source || !bolt->m_Target) continue;
            lines.push_back(
                {bolt->m_Source, Vec2(bolt->m_Source->Position()), Vec2(bolt->m_Target->Position()), kThinRadius});
        } else if (object->Get<MeshLaserBeam>()) {
            const BoxCollider* box = object->GetInChildren<BoxCollider>();
            if (!box || box->Owner().LayerName() == "PlayerBeam") continue;
            const Vec2 from(object->Position());
            const Vec3 size = box->m_Size * box->Owner().LocalScale();
            // The box's x serves as the beam's length and its z as the width, hence half of z as
            // the radius.
            lines.push_back({&*object, from, from + Vec2(object->Right()) * size.x, size.z / 2.f});
        }
    }
    return lines;
}

void BeamWatch::Look(float secondsSinceLastLook) {
    std::vector<Line> lines = LinesInSight();
    for (Line& line : lines) {
        const auto last = std::ranges::find(m_Lines, line.source, &Line::source);
        // A line without a match keeps its zero velocities, so a new beam is expected to stand
        // still until the next look.
        if (last == m_Lines.end()) continue;
        line.fromVelocity = (line.from - last->from) / secondsSinceLastLook;
        line.toVelocity = (line.to - last->to) / secondsSinceLastLook;
    }
    m_Lines = std::move(lines);
}

float BeamWatch::GapAt(Vec2 place, float seconds) const {
    // With no lines the result stays huge, which the autopilot's Unease turns into no danger.
    float gap = std::numeric_limits<float>::max();
    for (const Line& line : m_Lines) {
        const Vec2 from = line.from + line.fromVelocity * seconds, to = line.to + line.toVelocity * seconds;
        gap = std::min(gap, DistanceToSegment(place, from, to) - line.radius);
    }
    return gap;
}

}  // namespace drive
