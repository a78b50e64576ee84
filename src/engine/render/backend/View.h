#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Light.h"

namespace engine {

/// From where, and in what light, one pass is drawn.
struct View {
    Mat4 viewProjection;
    Vec3 position;
    Vec3 right = kRight, up = kUp, forward = kForward;
    bool orthographic = true;
    Lighting lighting;

    /// The way in which the eye looks at a point; not of unit length.
    Vec3 Toward(Vec3 point) const { return orthographic ? forward : point - position; }

    /// False when the box lies wholly beyond one of the six sides of the view.
    bool Sees(const Bounds& bounds) const {
        const Mat4& m = viewProjection;
        const Vec4 center = m * Vec4(bounds.center, 1.f);
        for (int axis = 0; axis < 3; ++axis) {
            for (float side : {-1.f, 1.f}) {
                float nearest = center.w + side * center[axis];
                for (int i = 0; i < 3; ++i) nearest += std::abs(m[i].w + side * m[i][axis]) * bounds.extents[i];
                if (nearest < 0.f) return false;
            }
        }
        return true;
    }
};

}  // namespace engine
