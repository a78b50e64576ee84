#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct View;

/// Collects the geometry of one pass, and merges what follows each other and looks alike into batches of one draw
/// call. Quads, ribbons and small meshes become vertices in world space; other meshes become instances. It keeps its
/// memory from frame to frame.
class Batcher {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    struct Instance {
        Vec4 rows[3];  ///< Of the matrix from the mesh to the world.
        Color color;
    };
    struct RibbonPoint {
        Vec3 position;
        float width;
        float u;
        Color color;
    };

    /// All that must be the same throughout a draw call.
    struct Look {
        std::uint64_t materialKey = 0;
        const Texture* texture = nullptr;  ///< In place of the material's main texture.
        const Mesh* mesh = nullptr;        ///< Null for vertices.
        Blend blend = Blend::Alpha;
        bool twoSided = true, depthTest = true, depthWrite = false, mirrored = false;
        std::optional<Rect> clip;  ///< In logical pixels from the top left.

        bool operator==(const Look&) const = default;
    };
    struct Batch {
        Look look;
        const Material* material;
        std::uint32_t first, count;  ///< Instances of a mesh, or else indices.
    };

    /// An opaque material blends once it is faded.
    static Blend BlendOf(const Material& material, Color tint);
    /// It is drawn as instances of its own buffers, not merged with others.
    static bool IsDrawnWhole(const Mesh& mesh, const Material& material);

    void Clear();
    /// For what is added from now on; `tint` stands for the material's "_Color".
    void SetMaterial(const Material& material, Color tint);
    /// Holds until the next SetMaterial.
    void SetTexture(const Texture* texture) { m_Look.texture = texture; }
    void SetClip(std::optional<Rect> clip) { m_Look.clip = clip; }

    void AddMesh(const Mesh& mesh, const Mat4& matrix, Color color = kWhite);
    /// `corner` shows the point (x, y) of `uv`, and the edges `alongU` and `alongV` span its width and height.
    void AddQuad(Vec3 corner, Vec3 alongU, Vec3 alongV, Rect uv, Color color);
    /// Begins a ribbon: fill the list, then call EndRibbon.
    std::vector<RibbonPoint>& BeginRibbon();
    void EndRibbon(const View& view);

    const std::vector<Batch>& Batches() const { return m_Batches; }
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    /// The first one moves and tints nothing, and goes with the vertices.
    const std::vector<Instance>& Instances() const { return m_Instances; }

private:
    /// Counts `count` more instances or indices, which the caller then adds.
    void Extend(const Mesh* mesh, bool twoSided, bool mirrored, std::size_t count);
    void JoinQuad(std::size_t a, std::size_t b, std::size_t c, std::size_t d);

    const Material* m_Material = nullptr;
    Color m_Tint;
    Look m_Look;
    std::vector<Batch> m_Batches;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Instance> m_Instances;
    std::vector<RibbonPoint> m_Ribbon;
};

}  // namespace engine
