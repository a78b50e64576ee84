#pragma once

#include "engine/render/Renderer.h"

/// Blinks every mesh and text on and under its object.
class AnimateVisibility : public engine::Component {
public:
    static void Describe(engine::Description<AnimateVisibility>& type);

    /// Shows them, and restarts the cycle in the next frame.
    void Initialize();
    void ToggleRenderers(bool enabled);

    float m_VisibleDuration = 1.f;
    float m_HiddenDuration = 1.f;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<engine::Handle<engine::Renderer>> m_ChildMeshRenderers;
    float m_LastSwitch = 0.f;  ///< 0 before the cycle starts.
    float m_WaitDuration = 0.f;
    bool m_Enabled = false;
};
