#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

/// Keeps the screen in whichever landscape orientation the device is held in.
class AutoRotate : public engine::Component {
public:
    static void Describe(engine::Description<AutoRotate>& type);

private:
    void OnStart() override;
    void OnFixedStep() override;

    void AdjustOrientation();

    bool m_DoNotDestroy = true;
    engine::Device::Orientation m_Orientation = engine::Device::Orientation::Unknown;
};
