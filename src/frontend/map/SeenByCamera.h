#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// A piece of the map that knows the camera through which it is seen.
class SeenByCamera : public engine::Component {
public:
    static void Describe(engine::Description<SeenByCamera>& type);

    void SetCameraForTag(const std::string& camerTag);

protected:
    /// The tagged one, or else the first. Looked for when it is needed, since the map's camera comes and goes.
    engine::Camera* ViewingCamera() const;

private:
    std::string m_CameraTag;
    mutable engine::Handle<engine::Camera> m_Camera;
};
