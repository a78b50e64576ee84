#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

/// A trigger that moves and scales with its object. While it runs, it meets the colliders of the layers that
/// data/layers.yaml pairs with its object's, and every component of both objects hears of it.
class Collider : public Component {
public:
    static void Describe(Description<Collider>& type);

    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
    /// For a point on the surface, as if a picture were stretched over the collider's x and y.
    virtual Vec2 TextureCoordinateAt(Vec3 /*point*/) const { return {}; }

    Vec3 m_Center;

protected:
    Vec3 AbsoluteScale() const;

private:
    friend class Physics;

    void OnEnable() final;
    void OnDisable() final;

    std::size_t m_Place = 0;       ///< In the list of running colliders.
    std::uint32_t m_Switches = 0;  ///< An overlap counts only while this stays as it was.
};

class SphereCollider final : public Collider {
public:
    static void Describe(Description<SphereCollider>& type);
    Volume WorldVolume() const override;

    float m_Radius = 0.5f;  ///< Grows with the largest of the object's three scales.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Description<BoxCollider>& type);
    Volume WorldVolume() const override;
    Vec2 TextureCoordinateAt(Vec3 point) const override;

    Vec3 m_Size{1.f};
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Description<CapsuleCollider>& type);
    Volume WorldVolume() const override;

    float m_Radius = 0.5f;
    float m_Height = 2.f;  ///< From tip to tip.
    Axis m_Axis = Axis::Y;
};

}  // namespace engine
