#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

/// Several harmless arcs through the same row of joints, each jittering by itself.
class MultiShockBeam : public engine::Component {
public:
    static void Describe(engine::Description<MultiShockBeam>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_TotalBeams = 1;
    engine::Handle<engine::LineRenderer> m_BeamPrefab;
    std::vector<engine::Handle<engine::LineRenderer>> m_LineRenderers;
    std::vector<engine::Handle<engine::Object>> m_Joints;
    float m_JitterStrength = 0.5f;
    engine::Vec2 m_Tiling{1.f};
    engine::Vec3 m_Offset;
};
