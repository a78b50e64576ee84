#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// The running colliders: their contacts, and casts against them. Casts see present positions, and pass through a
/// collider that they start in.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// The nearest hit. The direction need not be of unit length.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                         LayerMask mask = LayerMask::All());
    /// Every hit, the nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                          LayerMask mask = LayerMask::All());
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::All());
    /// Whether any collider overlaps the sphere.
    static bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());
    /// In no particular order.
    static const std::vector<Collider*>& RunningColliders();

    /// One tick: finds the overlaps and delivers them in order of the colliders' creation. A new one is an enter
    /// followed by a stay.
    static void DeliverContacts();

private:
    friend class Collider;
    struct Overlap;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void FindOverlaps(std::vector<Overlap>& overlaps);
};

}  // namespace engine
