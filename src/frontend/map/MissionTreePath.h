#pragma once

#include "effects/strips/TriangleStripGenerator.h"
#include "engine/resources/Resources.h"
#include "frontend/map/SeenByCamera.h"

/// A ribbon through given points that faces the camera.
class MissionTreePath : public SeenByCamera {
public:
    static void Describe(engine::Description<MissionTreePath>& type);

    void Show(std::vector<engine::Vec3> positions);
    void Hide() { Owner().SetActive(false); }
    /// Builds nothing from fewer than three points.
    void BuildMesh(std::span<const engine::Vec3> centerPoints);

private:
    void OnCreate() override;
    void OnLateFrame() override { BuildMesh(m_CenterPoints); }

    float m_MeshWidth = 1.f;

    engine::Ref<engine::Mesh> m_Mesh;
    std::optional<TriangleStripGenerator::MeshData> m_MeshData;
    std::vector<engine::Vec3> m_CenterPoints;
};
