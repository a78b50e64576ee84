#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// The flicker of a storm: after each random pause comes a random number of flashes, each of which ramps a brightness
/// up, holds it and ramps it down. Times are in seconds.
class FlashAnimator : public engine::Component {
public:
    static void Describe(engine::Description<FlashAnimator>& type);

    virtual void ApplyIntensity(float fBrightness) = 0;

protected:
    void OnStart() override { StartRoutine(LightningManager()); }

private:
    engine::Routine LightningManager();
    engine::Routine FlashSequence();
    engine::Routine Flash();
    engine::Routine Ramp(float from, float to);

    float _fMinFlashLight = 0.f, _fMaxFlashLight = 0.f;
    float _fNonFlashLight = 0.f;
    int _iMinFlashes = 0, _iMaxFlashes = 0;  ///< The maximum is excluded.
    float _fMinTimeBetweenLighting = 0.f, _fMaxTimeBetweenLightning = 0.f;
    float _fMinTimeBetweenLightningFlashes = 0.f, _fMaxTimeBetweenLightningFlashes = 0.f;
    float _fMinFlashLength = 0.f, _fMaxFlashLength = 0.f;
    float _fFlashLerpTime = 0.f;  ///< Of each ramp. With 0, a flash changes nothing.
};
