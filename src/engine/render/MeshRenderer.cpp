/*
 * Draws one mesh at its object's pose, and casts world rays against it in the mesh's own space.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/backend/Batcher.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::m_Mesh);
}

std::optional<MeshHit> MeshRenderer::Raycast(const Ray& ray) const {
    if (!m_Mesh) return std::nullopt;
    const Mat4 toLocal = Inverse(Owner().LocalToWorld());
    // With w = 0 the pose's translation leaves the direction alone. It is not normalized again, so
    // a scaled object changes its length.
    return m_Mesh->Raycast(TransformPoint(toLocal, ray.origin), Vec3(toLocal * Vec4(ray.direction, 0.f)));
}

void MeshRenderer::Draw(Batcher& batcher, const View&) const {
    batcher.AddMesh(*m_Mesh, Owner().LocalToWorld());
}

}  // namespace engine
