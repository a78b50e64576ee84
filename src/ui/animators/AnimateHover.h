#pragma once

#include "engine/scene/Component.h"

/// Lifts its object from where it rests, and lowers it again.
class AnimateHover : public engine::Component {
public:
    static void Describe(engine::Description<AnimateHover>& type);

    /// Takes the present position as the rest.
    void Initialize() { m_InitPosition = Owner().Position(); }

private:
    void OnCreate() override { Initialize(); }
    void OnFrame() override;

    float m_HoverDistance = 0.f;
    float m_HoverSpeed = 0.f;  ///< World units a second.

    engine::Vec3 m_InitPosition;
    bool m_Rising = true;
};
