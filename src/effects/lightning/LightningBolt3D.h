#pragma once

#include "effects/lightning/LightningDescriptor.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace MeshLightningBolt {

/// Makes the mesh of a jagged, forking bolt. Each level of the descriptor splits every segment at a displaced point and
/// may grow an arm from there; the last segments become quads that face the camera, and a square covers every joint.
/// On a segment u runs from -1 to 1 across it, and on a joint u and v both do: the shader `Lightning` draws that.
class LightningBolt3D {
public:
    /// The descriptor is not copied, and must outlive the generator. Without a camera there is no bolt.
    LightningBolt3D(const LightningDescriptor& descriptor, engine::Camera* camera);

    /// Takes up a changed list of operations.
    void Reset();
    /// Fills the mesh with a new random bolt. The points are in world space.
    void Update(engine::Vec3 source, engine::Vec3 destination, engine::Mesh& mesh);

    const LightningDescriptor& Properties() const { return *m_properties; }
    float ForkArmLength() const;

private:
    /// Four vertices, from `first` on.
    struct Quad {
        std::size_t first;
        int widthLevel;
    };

    void BuildIndices(std::size_t level, int width);
    void AddPoint(int width);
    void AddLine(int width);
    Quad AddQuad(int width, std::initializer_list<engine::Vec2> uvs);

    void BuildVertices(std::size_t level, engine::Vec3 start, engine::Vec3 end);
    void SetPointPositions(engine::Vec3 position);
    void SetLinePositions(engine::Vec3 start, engine::Vec3 end);
    engine::Vec3 GetJittered(engine::Vec3 start, engine::Vec3 end, engine::Vec3 forward, engine::Vec3 left,
                             std::size_t level) const;
    engine::Vec3 GetForkDelta(engine::Vec3 forward, engine::Vec3 left, std::size_t level) const;
    engine::Vec3 GetLeft(engine::Vec3 forward) const;
    float ComputeWidth(int widthLevel) const;

    const LightningDescriptor* m_properties;
    engine::Handle<engine::Camera> m_Camera;
    std::vector<LightningSubdivisionOp> m_Levels;  ///< As they were at the last reset.
    engine::Vec3 m_source;
    engine::Vec3 m_destination;
    engine::Vec3 m_CameraForward;
    std::vector<Quad> m_virtualLines;
    std::vector<Quad> m_virtualPoints;
    std::size_t m_NextLine = 0;
    std::size_t m_NextPoint = 0;
    std::vector<engine::Vec3> m_Positions;
    std::vector<engine::Vec2> m_Uvs;
    std::vector<int> m_indices;
};

}  // namespace MeshLightningBolt
