#pragma once

#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/backend/Uploadable.h"
#include "engine/resources/Resources.h"

namespace engine {

class DataNode;

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0.f, 0.f, -1.f};
    float glow = 0.f;  ///< From 0 (lit) to 1 (shines in its own colour).
    Vec2 uv;           ///< (0, 0) is the bottom left of a picture.
    Color color = kWhite;
};

struct MeshHit {
    float distance;
    Vec2 uv;
};

/// Triangles. Their front is the side from which the corners run clockwise.
class Mesh : public Uploadable {
public:
    /// From X.glb. The path "Quad" is built in: a unit square in the XY plane, around the origin, that faces -z.
    static Ref<Mesh> Load(const std::string& path);
    /// `{stretch: Path, size: [x, y]}`: that mesh with its quarters moved apart, so that corners and edges keep their
    /// shape.
    static Ref<Mesh> Read(const DataNode& node);
    /// An empty mesh for code to fill. It is drawn from both sides, and refilling it does not allocate.
    static Ref<Mesh> CreateDynamic();

    /// The last part of the resource path.
    const std::string& Name() const { return m_Name; }
    bool IsDynamic() const { return m_Dynamic; }
    const std::vector<MeshVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const Bounds& LocalBounds() const { return m_Bounds; }
    /// False while there is no triangle, or one refers to a vertex that is not there.
    bool IsDrawable() const { return !m_Indices.empty() && m_HighestIndex < m_Vertices.size(); }
    /// The nearest triangle on the ray, from either side. The distance is in lengths of `direction`.
    std::optional<MeshHit> Raycast(Vec3 origin, Vec3 direction) const;

    void Clear();
    /// Sets the number of vertices and the bounds. The two after it fill in the vertices that there are.
    void SetPositions(std::span<const Vec3> positions);
    void SetUvs(std::span<const Vec2> uvs);
    void SetColors(std::span<const Color> colors);
    void SetVertices(std::span<const MeshVertex> vertices);
    void SetTriangles(std::span<const int> indices);
    void SetTriangleStrip(std::span<const int> indices);

private:
    template <class T>
    void Fill(T MeshVertex::*member, std::span<const T> values);
    void AddTriangle(int a, int b, int c);
    void MeasureBounds();

    std::string m_Name;
    bool m_Dynamic = false;
    std::vector<MeshVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::uint32_t m_HighestIndex = 0;
    Bounds m_Bounds;
};

}  // namespace engine
