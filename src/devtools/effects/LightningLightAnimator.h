/*
 * Receives the brightness that the FlashAnimator routines compute and hands it to one light as its
 * intensity.
 */
#pragma once

#include "devtools/effects/FlashAnimator.h"
#include "engine/render/Light.h"

/// Flickers a light.
class LightningLightAnimator : public FlashAnimator {
public:
    static void Describe(engine::Description<LightningLightAnimator>& type);

    void ApplyIntensity(float fBrightness) override;

private:
    engine::Handle<engine::Light> _lhtLightingLight;
};
