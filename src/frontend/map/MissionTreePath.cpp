/*
 * Rebuilds a ribbon late in each frame, because the way it faces depends on where the camera
 * looks. Show stores the points and drops the old strip data. BuildMesh then fills the one Mesh
 * that OnCreate gave to the renderer, so new points need no new mesh.
 */
#include "frontend/map/MissionTreePath.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(MissionTreePath);

void MissionTreePath::Describe(Description<MissionTreePath>& type) {
    type.Base<SeenByCamera>();
    type.Needs<MeshRenderer>();
    type.Field("m_MeshWidth", &MissionTreePath::m_MeshWidth);
}

void MissionTreePath::OnCreate() {
    m_Mesh = std::make_shared<Mesh>();
    Owner().Get<MeshRenderer>()->SetMesh(m_Mesh);
}

void MissionTreePath::Show(std::vector<Vec3> positions) {
    Owner().SetActive(true);
    m_CenterPoints = std::move(positions);
    m_MeshData.reset();
}

void MissionTreePath::BuildMesh(std::span<const Vec3> centerPoints) {
    const Camera* camera = ViewingCamera();
    if (centerPoints.size() < 3 || !camera) return;
    // The direction is taken from the first point to the third, which is why fewer than three
    // build nothing.
    const Vec3 direction = Normalized(centerPoints[2] - centerPoints[0]);
    if (TriangleStripGenerator::CreateTriangleStripFromPositions(m_MeshData, camera->Owner().Forward(), centerPoints,
                                                                 m_MeshWidth, direction, 0.f))
        m_MeshData->Upload(*m_Mesh);
}
