#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

struct CustomLineVertex {
    engine::Vec3 position;  ///< In the renderer's local space.
    engine::Color color = engine::kWhite;
    float width = 1.f;  ///< From edge to edge.
};

/// A ribbon through a list of points, each with its own width and colour, that turns to every camera that draws it.
class CustomLineRenderer : public engine::Component {
public:
    static void Describe(engine::Description<CustomLineRenderer>& type);

    void SetVertexCount(int aCount);
    /// These three ignore an index out of range.
    void SetPosition(int aIndex, engine::Vec3 aPosition);
    void SetWidth(int aIndex, float aWidth);
    void SetColor(int aIndex, engine::Color aColor);
    /// These two blend from the first point to the last.
    void SetWidth(float aStartWidth, float aEndWidth);
    void SetColor(engine::Color aStart, engine::Color aEnd);

    void UpdateMesh(const engine::Camera* aCamera);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBeforeRender() override;

    bool Has(int index) const { return index >= 0 && index < std::ssize(m_Points); }
    /// From 0 at the first point to 1 at the last.
    float Along(std::size_t point) const;
    void PlacePair(std::size_t point, engine::Vec3 side, engine::Vec3 normal);

    engine::Ref<engine::Mesh> m_Mesh = engine::Mesh::CreateDynamic();
    std::vector<CustomLineVertex> m_Points;
    std::vector<engine::MeshVertex> m_Vertices;
    std::vector<int> m_Indices;
};
