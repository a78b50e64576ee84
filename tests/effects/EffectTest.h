/*
 * Gives effect tests a scene with a main camera, a matcher for positions and lookups for mesh
 * vertices and active objects.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "mission/LevelManager.h"
#include "support/GameTest.h"

// Compares the distance between the points, not the single coordinates, so rounding of up to a
// thousandth passes.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return engine::Distance(arg, engine::Vec3(x, y, z)) < 1e-3f;
}

inline const std::vector<engine::MeshVertex>& VerticesOf(const engine::Object& object) {
    return object.Get<engine::MeshRenderer>()->GetMesh()->Vertices();
}

/// An empty scene with a camera that looks along +z.
class EffectTest : public GameTest {
protected:
    /// The active objects of that name.
    static std::vector<engine::Object*> Active(std::string_view name) {
        std::vector<engine::Object*> found;
        for (const auto& object : engine::AllObjects())
            if (object->IsActive() && object->Name() == name) found.push_back(object.get());
        return found;
    }

    // Built as a member initializer, so the camera is there before a test body runs.
    engine::Object& m_Camera = Build("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}");
};
