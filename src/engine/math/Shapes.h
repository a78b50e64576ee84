#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace engine {

/// A rectangle on the screen or in the GUI; (x, y) is the corner nearest the origin.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2.f, center.y - size.y / 2.f, size.x, size.y};
    }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width / 2.f, y + height / 2.f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }

    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The distance along the ray at which it meets the box; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after it has been moved by the matrix.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
