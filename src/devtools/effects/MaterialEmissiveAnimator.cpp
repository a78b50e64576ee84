/*
 * Turns a brightness into a material's emission. At zero or below, the keyword goes off and the
 * colour is black; above it, the target colour is multiplied by the brightness.
 */
#include "devtools/effects/MaterialEmissiveAnimator.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(MaterialEmissiveAnimator);

void MaterialEmissiveAnimator::Describe(Description<MaterialEmissiveAnimator>& type) {
    type.Base<FlashAnimator>();
    type.Field("_bInstantiateNewMaterial", &MaterialEmissiveAnimator::_bInstantiateNewMaterial);
    type.Required("_rdrRenderer", &MaterialEmissiveAnimator::_rdrRenderer);
    type.Field("_colTargetColour", &MaterialEmissiveAnimator::_colTargetColour);
}

void MaterialEmissiveAnimator::OnStart() {
    // The first flash comes after a random pause, so the material is set dark before the base
    // class starts the routine.
    ApplyIntensity(0.f);
    FlashAnimator::OnStart();
}

void MaterialEmissiveAnimator::ApplyIntensity(float fBrightness) {
    if (!_rdrRenderer) return;
    Material& material = *(_bInstantiateNewMaterial ? _rdrRenderer->OwnMaterial() : _rdrRenderer->SharedMaterial());
    material.SetKeyword("_EMISSION", fBrightness > 0.f);
    material.SetColor("_EmissionColor", fBrightness > 0.f ? _colTargetColour * fBrightness : kBlack);
}
