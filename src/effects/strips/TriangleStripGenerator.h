#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Mesh;
}

/// Turns a centre line into a flat ribbon that faces the camera. A width here is the distance from the line to each
/// edge.
namespace TriangleStripGenerator {

/// A ribbon's arrays, made once and rewritten in place. Vertices 2k and 2k + 1 lie either side of centre point k.
class MeshData {
public:
    /// What lies beyond this many is left out.
    static constexpr int kMaxCenterPoints = 5001;

    explicit MeshData(int quads);
    explicit MeshData(std::span<const engine::Vec3> centerpoints);

    int Quads() const { return static_cast<int>(m_centerpoints.size()) - 1; }
    int TotalTriangles() const { return 2 * Quads(); }

    void UpdateCenterPoints(std::span<const engine::Vec3> centerpoints);
    /// `direction` serves the first two points. Jitter slides the inner pairs sideways, by up to that many widths.
    void BuildVertices(engine::Vec3 cameraForward, float width, engine::Vec3 direction, float jitterAmount);
    /// u runs from 0 to 1 over one quad and back over the next.
    void BuildIndiciesAndUVs();
    void SetColor(engine::Color colorFrom, engine::Color colorTo);
    void Upload(engine::Mesh& mesh) const;

    std::vector<engine::Vec3> m_vertices;
    std::vector<engine::Color> m_Colors;
    std::vector<int> m_indices;
    std::vector<engine::Vec2> m_uvs;
    std::vector<engine::Vec3> m_centerpoints;
};

/// A straight ribbon. A record that exists keeps its own number of quads. False for no quads.
bool CreateTriangleStrip(std::optional<MeshData>& meshData, engine::Vec3 cameraForward, int quads, float width,
                         engine::Vec3 source, engine::Vec3 target, float jitterAmount);
/// False for fewer than two positions.
bool CreateTriangleStripFromPositions(std::optional<MeshData>& meshData, engine::Vec3 cameraForward,
                                      std::span<const engine::Vec3> positions, float width, engine::Vec3 direction,
                                      float jitterAmount);
void UpdateTriangleStrip(MeshData& meshData, engine::Vec3 cameraForward, float width, engine::Vec3 direction,
                         float jitterAmount);
/// The cheap step of a trail: rebuilds the first two pairs, after moving every pair one toward the tail if `bShift`.
void UpdateAndShiftFixedLengthTriangleStrip(MeshData& meshData, engine::Vec3 cameraForward,
                                            std::span<const engine::Vec3> positions, float width,
                                            engine::Vec3 direction, bool bShift);
inline engine::Vec3 GetRight(engine::Vec3 forward, engine::Vec3 cameraForward) {
    return engine::Cross(forward, cameraForward);
}

}  // namespace TriangleStripGenerator
