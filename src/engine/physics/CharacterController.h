#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// An upright capsule that code moves, and that slides along the colliders in its way instead of passing through them.
class CharacterController : public Component {
public:
    static void Describe(Description<CharacterController>& type);

    /// True when the move met something below.
    bool Move(Vec3 motion);

private:
    std::optional<Volume::Hit> FirstObstacle(Vec3 motion) const;

    float m_Radius = 0.5f;
    float m_Height = 2.f;
    LayerMask m_Obstacles = LayerMask::All();
};

}  // namespace engine
