#include "core/camera/AutoRotate.h"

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
    using enum Device::Orientation;
    m_Orientation = Device::HeldOrientation();
    const bool landscape = m_Orientation == LandscapeLeft || m_Orientation == LandscapeRight;
    @@
}
