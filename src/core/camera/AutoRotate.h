#pragma once

#include <optional>

#include "engine/render/Screen.h"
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
    std::optional<engine::ScreenOrientation> m_Orientation;  ///< How the device was last seen to be held.
};
