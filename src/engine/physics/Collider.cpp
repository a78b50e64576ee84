/*
 * Turns sphere, box and capsule components into world-space volumes, and keeps each registered
 * with Physics while it is enabled. WorldVolume() reads the owner's transform on every call. A
 * sphere sets only a radius, a box only half extents, and a capsule both.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(CapsuleCollider);

void Collider::Describe(Description<Collider>& type) {
    type.Field("m_Center", &Collider::m_Center);
}

Vec3 Collider::AbsoluteScale() const {
    // A mirrored object has negative scales, which would make sizes negative.
    return glm::abs(Owner().WorldScale());
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("m_Radius", &SphereCollider::m_Radius);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = AbsoluteScale();
    const Vec3 center = m_Center == Vec3() ? Owner().Position() : Owner().TransformPoint(m_Center);
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 at (1, 2, 3)
    // becomes 1.5.
    return {.center = center, .radius = m_Radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("m_Size", &BoxCollider::m_Size);
}

Volume BoxCollider::WorldVolume() const {
    return {Owner().TransformPoint(m_Center), Owner().Rotation(), glm::abs(m_Size) * AbsoluteScale() * 0.5f};
}

Vec2 BoxCollider::TextureCoordinateAt(Vec3 point) const {
    const Vec3 local = Owner().InverseTransformPoint(point) - m_Center;
    // Doubles the point instead of halving the size: at width 4, a local x of 1 gives 0.75.
    return {InverseLerp(-m_Size.x, m_Size.x, 2.f * local.x), InverseLerp(-m_Size.y, m_Size.y, 2.f * local.y)};
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("m_Radius", &CapsuleCollider::m_Radius);
    type.Field("m_Height", &CapsuleCollider::m_Height);
    type.Field("m_Axis", &CapsuleCollider::m_Axis);
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = AbsoluteScale();
    const int along = static_cast<int>(m_Axis);
    Volume volume{Owner().TransformPoint(m_Center), Owner().Rotation()};
    volume.radius = m_Radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The height includes both caps, so the radius comes off each half; a short capsule becomes a
    // sphere.
    volume.extents[along] = std::max(m_Height * scale[along] / 2.f - volume.radius, 0.f);
    return volume;
}

}  // namespace engine
