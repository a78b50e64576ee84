#pragma once

#include "engine/scene/Component.h"

/// Points its object along a direction and then turns it about an axis. The development editor shows the result as a
/// ray.
class DirectionTest : public engine::Component {
public:
    static void Describe(engine::Description<DirectionTest>& type);

private:
    void OnFrame() override;

    engine::Vec3 m_Direction = engine::kRight;
    engine::Vec3 m_OffsetAxis = engine::kUp;
    float m_OffsetDegrees = 90.f;
};
