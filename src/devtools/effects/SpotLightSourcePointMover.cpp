/*
 * Turns by speed times frame time, so the rate does not depend on the frame rate: 90 degrees a
 * second over 0.1 s gives 9 degrees.
 */
#include "devtools/effects/SpotLightSourcePointMover.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(SpotLightSourcePointMover);

void SpotLightSourcePointMover::Describe(Description<SpotLightSourcePointMover>& type) {
    type.Field("_fRotationSpeed", &SpotLightSourcePointMover::_fRotationSpeed);
}

void SpotLightSourcePointMover::OnFrame() {
    Owner().RotateLocal(Euler(0.f, Time::Delta() * _fRotationSpeed, 0.f));
}
