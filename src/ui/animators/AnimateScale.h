#pragma once

#include "engine/scene/Component.h"

/// Grows or shrinks its object between two factors of the scale that it was created with.
class AnimateScale : public engine::Component {
public:
    enum class AnimationType { AnimateAndStop, PingPong, Loop };

    static void Describe(engine::Description<AnimateScale>& type);

    /// These leave the animation where it is: disable the component to keep the scale.
    void ScaleToDefault() { Apply(1.f); }
    void ScaleToMin() { Apply(m_MinScalePercentage); }
    void ScaleToMax() { Apply(m_MaxScalePercentage); }

    float m_MinScalePercentage = 0.f;  ///< Where it starts; may be above the other.
    float m_MaxScalePercentage = 0.f;
    float m_Increment = 0.f;  ///< A second.
    AnimationType m_AnimationType = AnimationType::AnimateAndStop;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Apply(float percentage);

    engine::Vec3 m_DefaultScale{1.f};
    float m_CurrentScalePercentage = 0.f;
};
