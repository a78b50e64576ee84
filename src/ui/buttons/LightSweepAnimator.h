#pragma once

#include "core/Ranges.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Sends a band of light across its mesh every so often.
class LightSweepAnimator : public engine::Component {
public:
    static void Describe(engine::Description<LightSweepAnimator>& type);

    /// Ends a running sweep and puts off the next.
    void QueueLightSweep(float delayInSeconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    MinMaxF m_Frequency;  ///< Seconds between sweeps.
    float m_SweepDuration = 0.f;
    float m_SweepAngle = 0.f;

    engine::Ref<engine::Material> m_Material;
    float m_SweepStarted = 0.f;  ///< 0 between sweeps.
    float m_NextSweep = 0.f;
};
