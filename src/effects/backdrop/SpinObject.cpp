/*
 * Turns its object a little in each frame, in proportion to the frame time.
 */
#include "effects/backdrop/SpinObject.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(SpinObject);

void SpinObject::Describe(Description<SpinObject>& type) {
    type.Field("m_RotationAxis", &SpinObject::m_RotationAxis);
    type.Field("m_RotationSpeed", &SpinObject::m_RotationSpeed);
}

void SpinObject::OnFrame() {
    // The default speed is about 573 degrees a second, so a frame of 0.02 seconds turns it by
    // about 11.5.
    Owner().RotateLocal(AngleAxis(m_RotationSpeed * kRadToDeg * Time::Delta(), m_RotationAxis));
}
