#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// A cloud that rises and rolls outward: a profile, revolved about the object's up axis, that turns a little in each
/// step, loses points at its foot and gains them at its top.
class Explosion : public engine::Component {
public:
    static void Describe(engine::Description<Explosion>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void RollProfile();
    void CalcGeom();

    int maxNumLevels = 12;
    float expansionAngle = 0.25f;  ///< Radians in a step.
    float topAddition = 0.9f;
    int delay = 1;                     ///< Frames before the first step.
    int decayTime = 4;                 ///< Steps after which the foot is dropped in every step.
    float timeBetweenFrames = 0.005f;  ///< The least seconds between steps.
    float lift = 0.001f;               ///< By which the rise grows in a step.

    std::vector<engine::Vec2> profile;  ///< Radius and height, from the foot up.
    float deltaY = 0.f;
    int delayCount = 0;
    int frameCount = 0;
    float lastFrameTime = 0.f;

    engine::Ref<engine::Mesh> m_Mesh = engine::Mesh::CreateDynamic();
    std::vector<engine::MeshVertex> m_Vertices;
    std::vector<int> m_Indices;
};
