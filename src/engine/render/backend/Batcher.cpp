/*
 * Turns meshes, quads and ribbons into lists of vertices, indices and instances, and cuts these
 * into batches. SetMaterial prepares the look, and what is added passes through Extend, which
 * lengthens the last batch or opens another. Only the last batch can grow, so things are drawn in
 * the order they were added. Call Clear before a pass and SetMaterial before adding to it.
 */
#include "engine/render/backend/Batcher.h"

#include <algorithm>

#include "engine/render/backend/View.h"

namespace engine {
namespace {

/// Up to here, moving the vertices on the processor costs less than a draw call.
constexpr std::size_t kLargestMergedMesh = 200;

// The matrix is stored by columns, so each row gathers one component from all four. The last row
// is left out, being (0, 0, 0, 1) for an affine matrix.
Batcher::Instance MakeInstance(const Mat4& m, Color color) {
    const auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    return {{row(0), row(1), row(2)}, color};
}

}  // namespace

Blend Batcher::BlendOf(const Material& material, Color tint) {
    return material.GetBlend() == Blend::Opaque && tint.a < 1.f ? Blend::Alpha : material.GetBlend();
}

// A static mesh of 200 vertices is still merged and one of 201 is not; a dynamic mesh is merged at
// any size unless its shader reads mesh space.
bool Batcher::IsDrawnWhole(const Mesh& mesh, const Material& material) {
    const bool isLarge = !mesh.IsDynamic() && mesh.Vertices().size() > kLargestMergedMesh;
    return isLarge || material.GetShader().ReadsMeshSpace();
}

void Batcher::Clear() {
    m_Batches.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_Instances.assign(1, MakeInstance(Mat4(), kWhite));
    // This also drops the clip, which SetMaterial leaves as it is.
    m_Look = {};
}

void Batcher::SetMaterial(const Material& material, Color tint) {
    const DrawState& state = material.State();
    m_Material = &material;
    m_Tint = tint;
    m_Look.materialKey = material.BatchKey();
    m_Look.texture = nullptr;
    m_Look.blend = BlendOf(material, tint);
    m_Look.depthTest = state.depthTest;
    // The default follows the material's own blend, not the look's: an opaque material faded to
    // 0.5 blends but still writes depth.
    m_Look.depthWrite = state.depthWrite.value_or(state.blend == Blend::Opaque);
}

// Call it before appending, because a new batch takes the present size of the list as its start.
void Batcher::Extend(const Mesh* mesh, bool twoSided, bool mirrored, std::size_t count) {
    m_Look.mesh = mesh;
    m_Look.twoSided = twoSided;
    // Winding does not matter without culling, so ignoring it here avoids needless batches.
    m_Look.mirrored = mirrored && !twoSided;
    if (m_Batches.empty() || m_Batches.back().look != m_Look) {
        const std::size_t first = mesh ? m_Instances.size() : m_Indices.size();
        m_Batches.push_back({m_Look, m_Material, static_cast<std::uint32_t>(first), 0});
    }
    m_Batches.back().count += static_cast<std::uint32_t>(count);
}

void Batcher::AddMesh(const Mesh& mesh, const Mat4& matrix, Color color) {
    const bool twoSided = m_Material->State().twoSided || mesh.IsDynamic();
    // A negative determinant, as from a scale of (-1, 1, 1), turns the winding of the triangles
    // round.
    const bool mirrored = Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0.f;
    const Color tint = color * m_Tint;
    if (IsDrawnWhole(mesh, *m_Material)) {
        Extend(&mesh, twoSided, mirrored, 1);
        m_Instances.push_back(MakeInstance(matrix, tint));
        return;
    }
    Extend(nullptr, twoSided, mirrored, mesh.Indices().size());
    // A mesh counts its indices from its own first vertex: after 8 earlier vertices, its index 2
    // becomes 10.
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    for (const MeshVertex& vertex : mesh.Vertices())
        m_Vertices.push_back({TransformPoint(matrix, vertex.position), vertex.uv, vertex.color * tint});
    for (std::uint32_t index : mesh.Indices()) m_Indices.push_back(base + index);
}

// The corners must go round the outline, since the two triangles share the diagonal from a to c.
void Batcher::JoinQuad(std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
    Extend(nullptr, true, false, 6);
    for (std::size_t corner : {a, b, c, a, c, d}) m_Indices.push_back(static_cast<std::uint32_t>(corner));
}

void Batcher::AddQuad(Vec3 corner, Vec3 alongU, Vec3 alongV, Rect uv, Color color) {
    const std::size_t base = m_Vertices.size();
    const Color tint = color * m_Tint;
    m_Vertices.push_back({corner, {uv.x, uv.y}, tint});
    m_Vertices.push_back({corner + alongV, {uv.x, uv.YMax()}, tint});
    m_Vertices.push_back({corner + alongU + alongV, {uv.XMax(), uv.YMax()}, tint});
    m_Vertices.push_back({corner + alongU, {uv.XMax(), uv.y}, tint});
    JoinQuad(base, base + 1, base + 2, base + 3);
}

std::vector<Batcher::RibbonPoint>& Batcher::BeginRibbon() {
    m_Ribbon.clear();
    return m_Ribbon;
}

// Each point gives two vertices, and each after the first a quad back to the pair before: three
// points make 6 vertices and 12 indices.
void Batcher::EndRibbon(const View& view) {
    Vec3 side;
    for (std::size_t i = 0; i < m_Ribbon.size(); ++i) {
        const RibbonPoint& point = m_Ribbon[i];
        const Vec3 before = m_Ribbon[i > 0 ? i - 1 : 0].position;
        const Vec3 after = m_Ribbon[std::min(i + 1, m_Ribbon.size() - 1)].position;
        // Adding unit vectors gives both neighbours equal weight, however far away they are. At an
        // end, the point stands in for the missing neighbour.
        const Vec3 along = Normalized(point.position - before) + Normalized(after - point.position);
        // Where the ribbon points straight at the viewer or its points coincide, there is no
        // sideways direction, and the last one is kept.
        if (const Vec3 across = Normalized(Cross(view.Toward(point.position), along)); !IsZero(across)) side = across;

        const std::size_t base = m_Vertices.size();
        const Vec3 half = side * (point.width / 2.f);
        m_Vertices.push_back({point.position - half, {point.u, 0.f}, point.color * m_Tint});
        m_Vertices.push_back({point.position + half, {point.u, 1.f}, point.color * m_Tint});
        if (i > 0) JoinQuad(base - 2, base - 1, base + 1, base);
    }
}

}  // namespace engine
