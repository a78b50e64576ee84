/*
 * Moves a factor from the min toward the max field at a steady rate, and applies it to the scale
 * stored at creation. At the goal it stops, turns round or starts over.
 */
#include "ui/animators/AnimateScale.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AnimateScale);

void AnimateScale::Describe(Description<AnimateScale>& type) {
    type.Field("m_MinScalePercentage", &AnimateScale::m_MinScalePercentage);
    type.Field("m_MaxScalePercentage", &AnimateScale::m_MaxScalePercentage);
    type.Field("m_Increment", &AnimateScale::m_Increment);
    type.Field("m_AnimationType", &AnimateScale::m_AnimationType);
}

void AnimateScale::OnCreate() {
    // Must be read before Apply changes the scale.
    m_DefaultScale = Owner().LocalScale();
    m_CurrentScalePercentage = m_MinScalePercentage;
    Apply(m_CurrentScalePercentage);
}

void AnimateScale::Apply(float percentage) {
    Owner().SetLocalScale(m_DefaultScale * percentage);
}

void AnimateScale::OnFrame() {
    const float span = m_MaxScalePercentage - m_MinScalePercentage;
    // Positive while the goal is ahead, whichever way it lies: from 1 to 0.5 at 0.8, -0.5 * -0.3 =
    // 0.15.
    if (span * (m_MaxScalePercentage - m_CurrentScalePercentage) > 0.f) {
        m_CurrentScalePercentage += Sign(span) * m_Increment * Time::Delta();
        Apply(m_CurrentScalePercentage);
    } else if (m_AnimationType == AnimationType::PingPong) {
        std::swap(m_MinScalePercentage, m_MaxScalePercentage);
    } else if (m_AnimationType == AnimationType::Loop) {
        // The jump back shows in the next frame, when Apply runs again.
        m_CurrentScalePercentage = m_MinScalePercentage;
    }
}
