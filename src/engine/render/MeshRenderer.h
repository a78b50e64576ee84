#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    static void Describe(Description<MeshRenderer>& type);

    /// May be null.
    const Ref<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(Ref<Mesh> mesh) { m_Mesh = std::move(mesh); }

    Bounds LocalBounds() const { return m_Mesh ? m_Mesh->LocalBounds() : Bounds(); }
    Bounds WorldBounds() const override { return LocalBounds().Transformed(Owner().LocalToWorld()); }
    /// Where a ray in world space first meets the mesh.
    std::optional<MeshHit> Raycast(const Ray& ray) const;
    Ref<Mesh> DrawnMesh() const override { return m_Mesh; }

private:
    std::string_view DefaultMaterial() const override { return "Materials/Lit"; }
    bool HasGeometry() const override { return m_Mesh && m_Mesh->IsDrawable(); }
    void Draw(Batcher& batcher, const View& view) const override;
    std::uint32_t MeshId() const override { return m_Mesh->Id(); }

    Ref<Mesh> m_Mesh;
};

}  // namespace engine
