/*
 * Polls how the device is held on each fixed step and turns the screen when that changes to a
 * landscape orientation.
 */
#include "core/camera/AutoRotate.h"

#include "engine/platform/Device.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AutoRotate);

void AutoRotate::Describe(Description<AutoRotate>& type) {
    type.Field("m_DoNotDestroy", &AutoRotate::m_DoNotDestroy);
}

void AutoRotate::OnStart() {
    if (m_DoNotDestroy) KeepAcrossScenes(Owner());
    AdjustOrientation();
}

void AutoRotate::OnFixedStep() {
    if (Device::HeldOrientation() != m_Orientation) AdjustOrientation();
}

void AutoRotate::AdjustOrientation() {
    // Portrait and unknown are remembered too, so they are not handled again each step, and the
    // screen keeps its last landscape.
    m_Orientation = Device::HeldOrientation();
    if (m_Orientation == ScreenOrientation::LandscapeLeft || m_Orientation == ScreenOrientation::LandscapeRight)
        Screen::SetOrientation(*m_Orientation);
}
