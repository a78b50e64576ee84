/*
 * Moves at a constant velocity away from one end until it is m_HoverDistance from it, then heads
 * back from the other.
 */
#include "ui/animators/AnimatePosition.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AnimatePosition);

void AnimatePosition::Describe(Description<AnimatePosition>& type) {
    type.Field("m_HoverDistance", &AnimatePosition::m_HoverDistance);
    type.Field("m_HoverSpeed", &AnimatePosition::m_HoverSpeed);
}

void AnimatePosition::OnStart() {
    m_InitPosition = Owner().Position();
    Initialize();
}

void AnimatePosition::Initialize() {
    m_Forward = Random().Value() < 0.5f;
    // The far end lies m_HoverDistance seconds of travel away: a speed of (0, 1, 0) and a distance
    // of 3 put it 3 units up.
    m_SwitchPosition = m_InitPosition + m_HoverSpeed * m_HoverDistance;
    Owner().SetPosition(m_Forward ? m_InitPosition : m_SwitchPosition);
}

void AnimatePosition::OnFrame() {
    // Measured from the end it left, not to the one ahead.
    if (Distance(Owner().Position(), m_Forward ? m_InitPosition : m_SwitchPosition) < m_HoverDistance) {
        Owner().Translate((m_Forward ? m_HoverSpeed : -m_HoverSpeed) * Time::Delta());
    } else {
        m_Forward = !m_Forward;
    }
}
