/*
 * Each frame compares the world height with the end it is heading for, then either moves that way
 * or turns round.
 */
#include "ui/animators/AnimateHover.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AnimateHover);

void AnimateHover::Describe(Description<AnimateHover>& type) {
    type.Field("m_HoverDistance", &AnimateHover::m_HoverDistance);
    type.Field("m_HoverSpeed", &AnimateHover::m_HoverSpeed);
}

void AnimateHover::OnFrame() {
    const float y = Owner().Position().y;
    if (m_Rising ? y < m_InitPosition.y + m_HoverDistance : y > m_InitPosition.y) {
        Owner().Translate(kUp * (m_Rising ? m_HoverSpeed : -m_HoverSpeed) * Time::Delta());
    } else {
        // The frame that turns round does not move.
        m_Rising = !m_Rising;
    }
}
