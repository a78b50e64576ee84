#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Batcher;
class Mesh;
struct View;

/// The base of every component that cameras draw; SetEnabled shows and hides it. It is drawn once with each of its
/// materials, of which there is always at least one.
class Renderer : public Component {
public:
    static void Describe(Description<Renderer>& type);
    /// Those that are enabled and active, in no particular order.
    static const std::vector<Renderer*>& Running() { return mRunning; }

    /// In world space. Right at any time, also on an inactive object or a template.
    virtual Bounds WorldBounds() const = 0;

    /// What the data gave, and other renderers may use too.
    const Ref<Material>& SharedMaterial() const { return SharedMaterials().front(); }
    const std::vector<Ref<Material>>& SharedMaterials() const;
    /// Both drop the own copies.
    void SetSharedMaterial(Ref<Material> material);
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    /// Copies for this renderer alone, made at the first request and drawn from then on.
    const Ref<Material>& OwnMaterial() { return OwnMaterials().front(); }
    const std::vector<Ref<Material>>& OwnMaterials();

    const std::vector<Ref<Material>>& DrawnMaterials() const { return m_Own.empty() ? SharedMaterials() : m_Own; }
    /// The "_Color" with which one of the drawn materials appears.
    Color DrawnColor(std::size_t material = 0) const;
    /// The mesh that it draws with its materials, if any.
    virtual Ref<Mesh> DrawnMesh() const { return nullptr; }
    /// It puts a texture of its own in place of its materials' main one, as text does with its letters.
    virtual bool HasOwnTexture() const { return false; }
    /// That texture, if it has one.
    virtual Ref<const Texture> OwnTexture() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraPass;

    /// One material or a list of them.
    struct MaterialList {
        static MaterialList Read(const DataNode& node);
        mutable std::vector<Ref<Material>> items;
    };

    virtual std::string_view DefaultMaterial() const = 0;
    virtual bool HasGeometry() const = 0;
    virtual void Draw(Batcher& batcher, const View& view) const = 0;
    /// The point whose distance from the camera places the renderer among transparent things.
    virtual Vec3 SortPoint(const Bounds& bounds) const { return bounds.center; }
    /// Renderers that show the same mesh are drawn together where the order is free.
    virtual std::uint32_t MeshId() const { return 0; }

    static inline std::vector<Renderer*> mRunning;

    MaterialList m_Shared;
    std::optional<Color> m_Color;  ///< Stands in for the shared materials' "_Color".
    std::vector<Ref<Material>> m_Own;
    std::size_t m_PlaceInRunning = 0;
};

}  // namespace engine
