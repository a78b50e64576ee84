/*
 * Holds triangles as vertices and indices, fills them from a file, the built-in quad or code, and
 * finds where a ray meets them. Setters that change positions measure the bounds again, and the
 * highest index is tracked as triangles are added, so that IsDrawable need not scan the list.
 * Positions come before uvs and colours, since they alone of the three set the number of vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <glm/common.hpp>

#include "engine/render/GltfReader.h"

namespace engine {
namespace {

void MakeQuad(Mesh& mesh) {
    mesh.SetPositions(
        std::array{Vec3(-0.5f, -0.5f, 0.f), Vec3(-0.5f, 0.5f, 0.f), Vec3(0.5f, 0.5f, 0.f), Vec3(0.5f, -0.5f, 0.f)});
    mesh.SetUvs(std::array{Vec2(0.f, 0.f), Vec2(0.f, 1.f), Vec2(1.f, 1.f), Vec2(1.f, 0.f)});
    mesh.SetTriangles(std::array{0, 1, 2, 0, 2, 3});
}

}  // namespace

Ref<Mesh> Mesh::Load(const std::string& path) {
    auto mesh = std::make_shared<Mesh>();
    mesh->m_Name = std::filesystem::path(path).filename();
    // The built-in name is tested first, so a resource called "Quad" would not be looked up.
    if (path == "Quad") {
        MakeQuad(*mesh);
    } else if (const auto file = Resources::Find(path, ".glb")) {
        ReadGltf(*file, *mesh);
    } else {
        return nullptr;
    }
    return mesh;
}

Ref<Mesh> Mesh::CreateDynamic() {
    auto mesh = std::make_shared<Mesh>();
    mesh->m_Dynamic = true;
    return mesh;
}

std::optional<MeshHit> Mesh::Raycast(Vec3 origin, Vec3 direction) const {
    std::optional<MeshHit> nearest;
    // Past this check each index refers to a vertex that exists, so the loop can read without
    // testing them.
    if (!IsDrawable()) return nearest;
    for (std::size_t i = 0; i < m_Indices.size(); i += 3) {
        const MeshVertex &a = m_Vertices[m_Indices[i]], &b = m_Vertices[m_Indices[i + 1]],
                         &c = m_Vertices[m_Indices[i + 2]];
        const Vec3 toB = b.position - a.position, toC = c.position - a.position, fromA = origin - a.position;
        const Vec3 p = Cross(direction, toC), q = Cross(fromA, toB);
        const float determinant = Dot(toB, p);
        // Zero means that the ray runs parallel to the triangle or that the triangle has no area.
        // Either sign is accepted, which is why both sides can be hit.
        if (determinant == 0.f) continue;
        // The shares are the weights of corners b and c at the hit. On the quad, a ray from (0.25,
        // -0.25, -2) along +z misses the first triangle with shareB = -0.5. In the second it gets
        // shares of 0.25 and 0.5, a distance of 2 and the uv (0.75, 0.25).
        const float shareB = Dot(fromA, p) / determinant, shareC = Dot(direction, q) / determinant;
        const float distance = Dot(toC, q) / determinant;
        if (shareB < 0.f || shareC < 0.f || shareB + shareC > 1.f || distance < 0.f) continue;
        if (!nearest || distance < nearest->distance)
            nearest = MeshHit{distance, a.uv + (b.uv - a.uv) * shareB + (c.uv - a.uv) * shareC};
    }
    return nearest;
}

void Mesh::Clear() {
    SetVertices({});
    SetTriangles({});
}

template <class T>
void Mesh::Fill(T MeshVertex::*member, std::span<const T> values) {
    // Surplus values are ignored, and vertices beyond the last value keep what they had.
    for (std::size_t i = 0; i < std::min(values.size(), m_Vertices.size()); ++i) m_Vertices[i].*member = values[i];
    MarkChanged();
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    m_Vertices.resize(positions.size());
    Fill(&MeshVertex::position, positions);
    MeasureBounds();
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
    Fill(&MeshVertex::uv, uvs);
}

void Mesh::SetColors(std::span<const Color> colors) {
    Fill(&MeshVertex::color, colors);
}

void Mesh::SetVertices(std::span<const MeshVertex> vertices) {
    m_Vertices.assign(vertices.begin(), vertices.end());
    MeasureBounds();
    MarkChanged();
}

void Mesh::SetTriangles(std::span<const int> indices) {
    m_Indices.clear();
    m_HighestIndex = 0;
    // One or two indices left over at the end are dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
    MarkChanged();
}

void Mesh::SetTriangleStrip(std::span<const int> indices) {
    SetTriangles({});
    for (std::size_t i = 0; i + 2 < indices.size(); ++i)
        AddTriangle(indices[i + i % 2], indices[i + 1 - i % 2], indices[i + 2]);
}

void Mesh::AddTriangle(int a, int b, int c) {
    for (int corner : {a, b, c}) {
        // A negative corner wraps to a huge index, which makes IsDrawable false.
        m_Indices.push_back(static_cast<std::uint32_t>(corner));
        m_HighestIndex = std::max(m_HighestIndex, m_Indices.back());
    }
}

void Mesh::MeasureBounds() {
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies
    // elsewhere.
    Vec3 min = m_Vertices.empty() ? Vec3() : m_Vertices.front().position, max = min;
    for (const MeshVertex& vertex : m_Vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    m_Bounds = Bounds::FromMinMax(min, max);
}

}  // namespace engine
