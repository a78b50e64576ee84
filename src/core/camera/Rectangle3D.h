#pragma once

#include "engine/math/Shapes.h"

namespace SharedCode {

/// A rectangle in the play plane. Its edges count as inside, and depth is ignored.
class Rectangle3D {
public:
    Rectangle3D() = default;
    Rectangle3D(float left, float top, float right, float bottom)
        : m_Left(left),
          m_Right(right),
          m_Top(top),
          m_Bottom(bottom),
          m_Bounds(engine::Bounds::FromSize({}, {right - left, top - bottom, 10.f})),
          m_Instantiated(true) {}

    /// True when it was never given edges.
    bool Empty() const { return !m_Instantiated; }

    bool Contains(engine::Vec3 p) const { return p.x >= m_Left && p.x <= m_Right && p.y >= m_Bottom && p.y <= m_Top; }
    bool NotContains(engine::Vec3 p) const { return p.x < m_Left || p.x > m_Right || p.y > m_Top || p.y < m_Bottom; }
    bool ContainsBounds(const engine::Bounds& box) const { return Contains(box.Min()) && Contains(box.Max()); }
    bool NotContainsBounds(const engine::Bounds& box) const { return NotContains(box.Min()) || NotContains(box.Max()); }

    float m_Left = 0.f;
    float m_Right = 0.f;
    float m_Top = 0.f;
    float m_Bottom = 0.f;
    engine::Bounds m_Bounds;  ///< Of the same size, but centred on the world's origin.

private:
    bool m_Instantiated = false;
};

}  // namespace SharedCode
