/*
 * Builds a mesh from a data node that names another mesh and a new size in x and y. Vertices are
 * shifted away from the centre by a fixed amount instead of being scaled, so borders keep their
 * width.
 */
#include "engine/render/Mesh.h"
#include "engine/resources/DataNode.h"

namespace engine {

Ref<Mesh> Mesh::Read(const DataNode& node) {
    node.AllowOnly({"stretch", "size"});
    const DataNode& path = node.At("stretch");
    const Ref<Mesh> original = Resources::Load<Mesh>(path.AsString());
    if (!original) path.Fail("there is no mesh '" + path.AsString() + "'");

    const Bounds& bounds = original->LocalBounds();
    // Half the wanted size less the present half: a width of 6 and an extent of 1 give 3 - 1 = 2
    // for each side.
    const Vec2 growth = node.At("size").AsVec2() / 2.f - Vec2(bounds.extents);
    auto mesh = std::make_shared<Mesh>();
    mesh->m_Name = original->m_Name;
    mesh->m_Indices = original->m_Indices;
    mesh->m_HighestIndex = original->m_HighestIndex;
    mesh->m_Vertices = original->m_Vertices;
    for (MeshVertex& vertex : mesh->m_Vertices) {
        for (int axis : {0, 1}) {
            const float fromCentre = vertex.position[axis] - bounds.center[axis];
            // Vertices on the centre line stay; rounding noise would otherwise throw them to one
            // side.
            if (std::abs(fromCentre) > 1e-4f) vertex.position[axis] += Sign(fromCentre) * growth[axis];
        }
    }
    mesh->MeasureBounds();
    return mesh;
}

}  // namespace engine
