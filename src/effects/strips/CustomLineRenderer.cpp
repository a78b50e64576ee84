/*
 * Builds a camera-facing ribbon mesh from a list of points. The setters change only the point
 * list, and UpdateMesh turns it into vertices. That happens before each render with the camera
 * then drawing, because the side direction depends on where the eye is.
 */
#include "effects/strips/CustomLineRenderer.h"

#include <numeric>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CustomLineRenderer);

constexpr int kMaxPoints = 32767;

void CustomLineRenderer::Describe(Description<CustomLineRenderer>& type) {
    type.Needs<MeshRenderer>();
}

void CustomLineRenderer::OnCreate() {
    Owner().Get<MeshRenderer>()->SetMesh(m_Mesh);
}

void CustomLineRenderer::OnStart() {
    UpdateMesh(Camera::Main());
}

void CustomLineRenderer::OnBeforeRender() {
    UpdateMesh(Camera::Current());
}

// Points that remain keep their values, and new ones start white with width 1. Each point owns two
// vertices and the strip uses them in order: 3 points give indices 0 to 5, which make 4 triangles.
void CustomLineRenderer::SetVertexCount(int aCount) {
    m_Points.resize(Clamp(aCount, 0, kMaxPoints));
    m_Vertices.resize(2 * m_Points.size());
    m_Indices.resize(m_Vertices.size());
    std::iota(m_Indices.begin(), m_Indices.end(), 0);
}

void CustomLineRenderer::SetPosition(int aIndex, Vec3 aPosition) {
    if (Has(aIndex)) m_Points[aIndex].position = aPosition;
}

void CustomLineRenderer::SetWidth(int aIndex, float aWidth) {
    if (Has(aIndex)) m_Points[aIndex].width = aWidth;
}

void CustomLineRenderer::SetColor(int aIndex, Color aColor) {
    if (Has(aIndex)) m_Points[aIndex].color = aColor;
}

void CustomLineRenderer::SetWidth(float aStartWidth, float aEndWidth) {
    for (std::size_t i = 0; i < m_Points.size(); ++i) m_Points[i].width = Lerp(aStartWidth, aEndWidth, Along(i));
}

void CustomLineRenderer::SetColor(Color aStart, Color aEnd) {
    for (std::size_t i = 0; i < m_Points.size(); ++i) m_Points[i].color = Lerp(aStart, aEnd, Along(i));
}

float CustomLineRenderer::Along(std::size_t point) const {
    // With 5 points, point 1 lies at 0.25. Points count equally, however far apart they are.
    return InverseLerp(0.f, static_cast<float>(m_Points.size() - 1), static_cast<float>(point));
}

void CustomLineRenderer::UpdateMesh(const Camera* aCamera) {
    if (!aCamera || m_Points.size() < 2) return m_Mesh->Clear();
    // The points are in local space, so the eye has to be brought there as well.
    const Vec3 eye = Owner().InverseTransformPoint(aCamera->Owner().Position());
    Vec3 side, toEye;
    for (std::size_t k = 0; k + 1 < m_Points.size(); ++k) {
        const Vec3 previousSide = side;
        toEye = Normalized(eye - m_Points[k].position);
        side = Normalized(Cross(m_Points[k + 1].position - m_Points[k].position, toEye));
        // An inner point takes the average of the sides of its two segments, so that both meet in
        // one shared edge: sides (1,0,0) and (0,1,0) give about (0.71,0.71,0). At the first point
        // previousSide is still zero, which leaves the first segment's side.
        PlacePair(k, Normalized(previousSide + side), toEye);
    }
    // The last point starts no segment, so it reuses the side and normal of the one before.
    PlacePair(m_Points.size() - 1, side, toEye);
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangleStrip(m_Indices);
}

void CustomLineRenderer::PlacePair(std::size_t point, Vec3 side, Vec3 normal) {
    const auto& [position, color, width] = m_Points[point];
    const Vec3 half = side * (width / 2.f);
    m_Vertices[2 * point] = {.position = position - half, .normal = normal, .uv = {Along(point), 0.f}, .color = color};
    m_Vertices[2 * point + 1] = {
        .position = position + half, .normal = normal, .uv = {Along(point), 1.f}, .color = color};
}
