#pragma once

#include "engine/scene/Component.h"

/// Drifts its object back and forth along a line, from a random end.
class AnimatePosition : public engine::Component {
public:
    static void Describe(engine::Description<AnimatePosition>& type);

    void Initialize();

private:
    void OnStart() override;
    void OnFrame() override;

    float m_HoverDistance = 0.f;
    engine::Vec3 m_HoverSpeed;  ///< World units a second. Of unit length, it swings exactly between the two ends.

    engine::Vec3 m_InitPosition;
    engine::Vec3 m_SwitchPosition;
    bool m_Forward = true;
};
