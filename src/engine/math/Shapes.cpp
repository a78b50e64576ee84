/*
 * Tests and grows axis-aligned boxes held as a centre and half sizes. A point is treated as a box
 * without size, so the point versions share the box code.
 */
#include "engine/math/Shapes.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace engine {

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, Vec3()});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 gap = glm::abs(center - other.center) - extents - other.extents;
    // Boxes that only touch count as intersecting.
    return gap.x <= 0.f && gap.y <= 0.f && gap.z <= 0.f;
}

// Narrows the ray's stretch inside the box axis by axis. Spans of 2 to 4 and 3 to 6 leave 3 to 4,
// so the hit is at 3, in lengths of the direction. An origin inside gives 0.
std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = 0.f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = Min()[axis] - ray.origin[axis];
        const float high = Max()[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        // A ray parallel to these faces misses unless it starts between them, and must not be
        // divided by.
        if (std::abs(pace) < 1e-9f) {
            if (low > 0.f || high < 0.f) return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(low / pace, high / pace));
        leave = std::min(leave, std::max(low / pace, high / pace));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Bounds::Encapsulate(Vec3 point) {
    Encapsulate(Bounds{point, Vec3()});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute columns give the box around the turned box: half sizes of 1 turned 45 degrees about
    // z become about 1.41, 1.41 and 1.
    return {TransformPoint(matrix, center), glm::abs(Vec3(matrix[0])) * extents.x +
                                                glm::abs(Vec3(matrix[1])) * extents.y +
                                                glm::abs(Vec3(matrix[2])) * extents.z};
}

}  // namespace engine
