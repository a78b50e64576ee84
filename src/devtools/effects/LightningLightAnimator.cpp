/*
 * Adds the light to the described fields of FlashAnimator and passes brightness on to it; an empty
 * handle is skipped, so the flash routines carry on.
 */
#include "devtools/effects/LightningLightAnimator.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(LightningLightAnimator);

void LightningLightAnimator::Describe(Description<LightningLightAnimator>& type) {
    type.Base<FlashAnimator>();
    type.Required("_lhtLightingLight", &LightningLightAnimator::_lhtLightingLight);
}

void LightningLightAnimator::ApplyIntensity(float fBrightness) {
    if (_lhtLightingLight) _lhtLightingLight->SetIntensity(fBrightness);
}
