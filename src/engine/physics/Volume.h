#pragma once

#include <optional>

#include "engine/math/Shapes.h"

namespace engine {

/// A convex shape in world space: a box grown by a radius. A sphere has no extents, a capsule has one, and a plain
/// box has no radius.
struct Volume {
    struct Hit {
        float distance;
        Vec3 normal;
    };

    Vec3 center;
    Quat rotation;
    Vec3 extents;
    float radius = 0.f;

    bool IsSphere() const { return extents == Vec3(); }
    Bounds WorldBounds() const;
    bool Overlaps(const Volume& other) const;
    /// A ray that starts inside does not hit.
    std::optional<Hit> Cast(const Ray& ray, float maxDistance) const;
    /// Where this volume, moved along the direction, first touches the other. The normal is the other's.
    std::optional<Hit> Sweep(Vec3 direction, float maxDistance, const Volume& other) const;
};

}  // namespace engine
