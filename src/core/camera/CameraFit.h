#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// Sizes an orthographic camera, once, so that a reference plane is wholly visible on a screen of any shape.
class CameraFit : public engine::Component {
public:
    static void Describe(engine::Description<CameraFit>& type);

    bool m_Initialized = false;  ///< Whatever places itself by the screen's edges waits for this.

private:
    void OnStart() override;

    engine::Handle<engine::MeshRenderer> m_BoundsPlane;
};
