#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// An upright ribbon that stands on the way that its object has lately come. Its texture's u is the age, from 0 to 1.
class WallTrail : public engine::Component {
public:
    static void Describe(engine::Description<WallTrail>& type);

private:
    struct WallTrailSection {
        engine::Vec3 point;
        engine::Vec3 upDir;
        float time;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void UpdateSections();
    void RebuildMesh();

    float m_Width = 2.f;
    float m_Lifetime = 2.f;
    bool m_AlwaysUp = false;  ///< Along the world's up axis, not the object's.
    float minDistance = 0.1f;
    engine::Color m_StartColor = engine::kWhite;
    engine::Color m_EndColor = engine::kWhite.WithAlpha(0.f);
    std::vector<WallTrailSection> sections;  ///< The newest first.

    engine::Ref<engine::Mesh> m_Mesh = engine::Mesh::CreateDynamic();
    std::vector<engine::MeshVertex> m_Vertices;
    std::vector<int> m_Indices;
};
