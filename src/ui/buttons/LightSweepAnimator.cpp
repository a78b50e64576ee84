/*
 * Drives a sweep through one shader value, alternating between waiting for m_NextSweep and running
 * from m_SweepStarted. QueueLightSweep returns it to waiting, both on enabling and at the end of
 * each sweep.
 */
#include "ui/buttons/LightSweepAnimator.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(LightSweepAnimator);

void LightSweepAnimator::Describe(Description<LightSweepAnimator>& type) {
    type.Needs<Renderer>();
    type.Field("m_Frequency", &LightSweepAnimator::m_Frequency);
    type.Field("m_SweepDuration", &LightSweepAnimator::m_SweepDuration);
    type.Field("m_SweepAngle", &LightSweepAnimator::m_SweepAngle);
}

void LightSweepAnimator::OnCreate() {
    m_Material = Owner().Get<Renderer>()->OwnMaterial();
    m_Material->SetFloat("_LightSweepAngle", m_SweepAngle);
    m_Material->SetFloat("_LightSweepValue", 0.f);
}

void LightSweepAnimator::OnEnable() {
    QueueLightSweep(0.f);
}

void LightSweepAnimator::QueueLightSweep(float delayInSeconds) {
    m_SweepStarted = 0.f;
    m_NextSweep = Time::Now() + delayInSeconds;
}

void LightSweepAnimator::OnFrame() {
    float progress = 0.f;
    if (m_SweepStarted > 0.f) {
        // The zero test comes first and also keeps the division below from running with a duration
        // of 0.
        const bool done = m_SweepDuration <= 0.f || Time::Reached(Time::Now(), m_SweepStarted + m_SweepDuration);
        progress = done ? 1.f : Clamp01((Time::Now() - m_SweepStarted) / m_SweepDuration);
        // The random delay counts from the end of a sweep.
        if (done) QueueLightSweep(m_Frequency.RandomF());
    } else if (Time::Passed(Time::Now(), m_NextSweep)) {
        m_SweepStarted = Time::Now();
    }
    // Falls from 1 to 0: 0.5 seconds into a 2-second sweep, progress is 0.25 and the value 0.75.
    m_Material->SetFloat("_LightSweepValue", 1.f - progress);
}
