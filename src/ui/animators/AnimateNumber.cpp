/*
 * StartAnimation sets an amount that OnFrame pays out in timed steps until it is used up.
 * Initialize has to come first, as it sets the pace and clears any amount still waiting.
 */
#include "ui/animators/AnimateNumber.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AnimateNumber);

void AnimateNumber::Describe(Description<AnimateNumber>& type) {
    type.Needs<TextMesh>();
}

void AnimateNumber::OnCreate() {
    m_TextMesh = Owner().Get<TextMesh>();
}

void AnimateNumber::Initialize(int currentValue, int maxIncrement, float incrementSpeed) {
    m_CurrentValue = currentValue;
    m_MaxIncrement = maxIncrement;
    m_IncrementSpeed = incrementSpeed;
    m_AmountToAdd = 0;
    m_LastIncrement = 0.f;
    // Looks the text up afresh, so it does not depend on OnCreate having run.
    Owner().Get<TextMesh>()->SetText(std::to_string(currentValue));
}

void AnimateNumber::StartAnimation(int amount) {
    m_AmountToAdd = amount;
    if (amount == 0) OnAnimationComplete.Raise(*this);
}

void AnimateNumber::OnFrame() {
    if (m_AmountToAdd < 1 || !Time::Passed(Time::Now(), m_LastIncrement + m_IncrementSpeed)) return;
    // The last step takes what is left: 12 with a limit of 5 counts 5, 5, 2.
    const int step = Clamp(m_AmountToAdd, 1, m_MaxIncrement);
    m_AmountToAdd -= step;
    m_CurrentValue += step;
    m_TextMesh->SetText(std::to_string(m_CurrentValue));
    m_LastIncrement = Time::Now();
    // Raised last, so a handler may start the next count.
    if (m_AmountToAdd == 0) OnAnimationComplete.Raise(*this);
}
