#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// Tints the edges of the screen for as long as the time warp is on. Its mesh is a unit quad.
class TimeWarpVeil : public engine::Component {
public:
    static void Describe(engine::Description<TimeWarpVeil>& type);

private:
    void OnFrame() override;

    engine::Handle<engine::MeshRenderer> m_Veil;
    float m_FadeDuration = 0.3f;
    float m_Strength = 0.f;
};
