#pragma once

#include "devtools/effects/FlashAnimator.h"
#include "engine/render/Renderer.h"

/// Flickers the light that a material gives off.
class MaterialEmissiveAnimator : public FlashAnimator {
public:
    static void Describe(engine::Description<MaterialEmissiveAnimator>& type);

    void ApplyIntensity(float fBrightness) override;

private:
    void OnStart() override;

    bool _bInstantiateNewMaterial = false;  ///< Otherwise everything that shares the material flashes along.
    engine::Handle<engine::Renderer> _rdrRenderer;
    engine::Color _colTargetColour;  ///< At brightness 1.
};
