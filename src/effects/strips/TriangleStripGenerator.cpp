/*
 * Computes the arrays of a triangle ribbon on the CPU; Upload hands them to a mesh. The Create
 * functions make or reuse a record, set its centre points and rebuild vertices, indices and UVs.
 * Colours are separate and stay until SetColor runs or the record is replaced. For a trail, the
 * shifting update moves finished vertices along and computes just the head, so its older vertices
 * no longer follow from the centre points.
 */
#include "effects/strips/TriangleStripGenerator.h"

#include <algorithm>

#include "effects/EffectRandom.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace TriangleStripGenerator {
namespace {

Vec3 SideOffset(Vec3 direction, Vec3 cameraForward, float width) {
    return Normalized(GetRight(direction, cameraForward)) * width;
}

void PlacePair(MeshData& strip, std::size_t pair, Vec3 center, Vec3 offset) {
    strip.m_vertices[2 * pair] = center + offset;
    strip.m_vertices[2 * pair + 1] = center - offset;
}

int QuadsFor(std::span<const Vec3> centerpoints) {
    // The cast comes before the subtraction, so an empty span gives -1 and not a huge number; the
    // constructor raises that to one quad.
    return static_cast<int>(std::min<std::size_t>(centerpoints.size(), MeshData::kMaxCenterPoints)) - 1;
}

}  // namespace

// There is at least one quad, so code that touches the first two pairs is in range. Three quads
// give 4 centre points, 8 vertices and 18 indices.
MeshData::MeshData(int quads) : m_centerpoints(Clamp(quads, 1, kMaxCenterPoints - 1) + 1) {
    m_vertices.resize(2 * m_centerpoints.size());
    m_Colors.resize(m_vertices.size(), kWhite);
    m_uvs.resize(m_vertices.size());
    m_indices.resize(3 * (m_vertices.size() - 2));
}

MeshData::MeshData(std::span<const Vec3> centerpoints) : MeshData(QuadsFor(centerpoints)) {
    UpdateCenterPoints(centerpoints);
}

void MeshData::UpdateCenterPoints(std::span<const Vec3> centerpoints) {
    // A shorter input leaves the remaining centre points as they were, and a longer one is cut
    // off.
    std::copy_n(centerpoints.begin(), std::min(centerpoints.size(), m_centerpoints.size()), m_centerpoints.begin());
}

void MeshData::BuildVertices(Vec3 cameraForward, float width, Vec3 direction, float jitterAmount) {
    Vec3 offset = SideOffset(direction, cameraForward, width);
    for (std::size_t k = 0; k < m_centerpoints.size(); ++k) {
        // The direction is taken across two points and kept for the odd point that follows.
        // CustomTrail stores every sample twice, so there a step of one would have no length at
        // half the points.
        if (k >= 2 && k % 2 == 0) offset = SideOffset(m_centerpoints[k] - m_centerpoints[k - 2], cameraForward, width);
        // The two end pairs never slide, so a jittering ribbon stays fixed to its source and
        // target.
        const bool jitters = jitterAmount > 0.f && k > 0 && k + 1 < m_centerpoints.size();
        const float slide = jitters ? EffectRandom().Range(-jitterAmount, jitterAmount) : 0.f;
        PlacePair(*this, k, m_centerpoints[k] + offset * slide, offset);
    }
}

void MeshData::BuildIndiciesAndUVs() {
    auto index = m_indices.begin();
    // Odd triangles list their corners backwards to keep the same winding: triangle 0 is 0, 1, 2
    // and triangle 1 is 3, 2, 1.
    for (int triangle = 0; triangle < TotalTriangles(); ++triangle)
        for (int corner = 0; corner < 3; ++corner) *index++ = triangle + (triangle % 2 == 0 ? corner : 2 - corner);
    for (std::size_t i = 0; i < m_uvs.size(); ++i) m_uvs[i] = Vec2(i / 2 % 2, i % 2);
}

void MeshData::SetColor(Color colorFrom, Color colorTo) {
    for (std::size_t i = 0; i < m_Colors.size(); ++i)
        m_Colors[i] = Lerp(colorFrom, colorTo, static_cast<float>(i + 1) / static_cast<float>(m_Colors.size()));
}

void MeshData::Upload(Mesh& mesh) const {
    mesh.SetPositions(m_vertices);
    mesh.SetUvs(m_uvs);
    mesh.SetColors(m_Colors);
    mesh.SetTriangles(m_indices);
}

bool CreateTriangleStrip(std::optional<MeshData>& meshData, Vec3 cameraForward, int quads, float width, Vec3 source,
                         Vec3 target, float jitterAmount) {
    if (quads <= 0) return false;
    if (!meshData) meshData.emplace(quads);
    // Divides by the record's own quad count, since `quads` matters only when the record is first
    // made. Otherwise the ribbon could miss its target.
    const Vec3 step = (target - source) / static_cast<float>(meshData->Quads());
    for (int i = 0; i <= meshData->Quads(); ++i) meshData->m_centerpoints[i] = source + step * static_cast<float>(i);
    UpdateTriangleStrip(*meshData, cameraForward, width, step, jitterAmount);
    return true;
}

bool CreateTriangleStripFromPositions(std::optional<MeshData>& meshData, Vec3 cameraForward,
                                      std::span<const Vec3> positions, float width, Vec3 direction,
                                      float jitterAmount) {
    if (positions.size() < 2) return false;
    if (meshData && meshData->Quads() == QuadsFor(positions)) {
        meshData->UpdateCenterPoints(positions);
    } else {
        // A new record starts out white, so a caller that wants other colours must set them again.
        meshData.emplace(positions);
    }
    UpdateTriangleStrip(*meshData, cameraForward, width, direction, jitterAmount);
    return true;
}

void UpdateTriangleStrip(MeshData& meshData, Vec3 cameraForward, float width, Vec3 direction, float jitterAmount) {
    meshData.BuildVertices(cameraForward, width, direction, jitterAmount);
    meshData.BuildIndiciesAndUVs();
}

void UpdateAndShiftFixedLengthTriangleStrip(MeshData& meshData, Vec3 cameraForward, std::span<const Vec3> positions,
                                            float width, Vec3 direction, bool bShift) {
    meshData.UpdateCenterPoints(positions);
    // Two vertices are one pair. Colours and UVs do not move, so they belong to a place in the
    // strip and not to a sample.
    if (bShift) std::shift_right(meshData.m_vertices.begin(), meshData.m_vertices.end(), 2);
    const Vec3 offset = SideOffset(direction, cameraForward, width);
    for (const std::size_t pair : {0, 1}) PlacePair(meshData, pair, meshData.m_centerpoints[pair], offset);
}

}  // namespace TriangleStripGenerator
