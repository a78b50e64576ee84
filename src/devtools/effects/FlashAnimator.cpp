/*
 * Runs the storm as nested routines, each waiting for the one it calls: LightningManager repeats
 * pauses and sequences without end, FlashSequence plays several flashes, and Flash ramps up, holds
 * and ramps down. Within these routines only Ramp sets a brightness, through the ApplyIntensity of
 * the derived class.
 */
#include "devtools/effects/FlashAnimator.h"

#include "engine/math/Random.h"
#include "engine/scene/Description.h"

using namespace engine;

void FlashAnimator::Describe(Description<FlashAnimator>& type) {
    type.Field("_fMinFlashLight", &FlashAnimator::_fMinFlashLight);
    type.Field("_fMaxFlashLight", &FlashAnimator::_fMaxFlashLight);
    type.Field("_fNonFlashLight", &FlashAnimator::_fNonFlashLight);
    type.Field("_iMinFlashes", &FlashAnimator::_iMinFlashes);
    type.Field("_iMaxFlashes", &FlashAnimator::_iMaxFlashes);
    type.Field("_fMinTimeBetweenLighting", &FlashAnimator::_fMinTimeBetweenLighting);
    type.Field("_fMaxTimeBetweenLightning", &FlashAnimator::_fMaxTimeBetweenLightning);
    type.Field("_fMinTimeBetweenLightningFlashes", &FlashAnimator::_fMinTimeBetweenLightningFlashes);
    type.Field("_fMaxTimeBetweenLightningFlashes", &FlashAnimator::_fMaxTimeBetweenLightningFlashes);
    type.Field("_fMinFlashLength", &FlashAnimator::_fMinFlashLength);
    type.Field("_fMaxFlashLength", &FlashAnimator::_fMaxFlashLength);
    type.Field("_fFlashLerpTime", &FlashAnimator::_fFlashLerpTime);
}

Routine FlashAnimator::LightningManager() {
    while (true) {
        co_await WaitSeconds{Random().Range(_fMinTimeBetweenLighting, _fMaxTimeBetweenLightning)};
        co_await FlashSequence();
    }
}

Routine FlashAnimator::FlashSequence() {
    // With a minimum of 2 and a maximum of 5 there are 2 to 4 flashes. A gap follows the last one
    // too, and adds to the pause before the next sequence.
    for (int left = Random().Range(_iMinFlashes, _iMaxFlashes); left > 0; --left) {
        co_await Flash();
        co_await WaitSeconds{Random().Range(_fMinTimeBetweenLightningFlashes, _fMaxTimeBetweenLightningFlashes)};
    }
}

Routine FlashAnimator::Flash() {
    const float hold = Random().Range(_fMinFlashLength, _fMaxFlashLength);
    // Drawn once, so that both ramps meet at the same brightness.
    const float peak = Random().Range(_fMinFlashLight, _fMaxFlashLight);
    co_await Ramp(_fNonFlashLight, peak);
    co_await WaitSeconds{hold};
    co_await Ramp(peak, _fNonFlashLight);
}

Routine FlashAnimator::Ramp(float from, float to) {
    for (float left = _fFlashLerpTime; left > 0.f;) {
        // Time is taken off first, so the first frame already moves: with a ramp of 0.2 s and a
        // frame of 0.05 s, it goes a quarter of the way.
        left -= Time::Delta();
        ApplyIntensity(Lerp(to, from, left / _fFlashLerpTime));
        co_await WaitFrames{};
    }
}
