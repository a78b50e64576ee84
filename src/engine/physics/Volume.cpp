/*
 * Measures the gap between two convex volumes and builds the overlap test and the casts on it. Gap
 * works on the cores, which are points or boxes, and then takes off both radii. Sweep calls it
 * repeatedly while it moves one volume toward the other, and Cast is a Sweep of a single point.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

constexpr float kTouching = 1e-3f;
constexpr int kMostAdvances = 32;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform PoseOf(const Volume& volume) {
    const Quat& q = volume.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.center));
}

/// The distance between the surfaces, 0 or less when they overlap, and the direction from `b` to `a`.
Volume::Hit Gap(const Volume& a, const Volume& b) {
    Vec3 between = a.center - b.center;
    // Two spheres need just their centres: radii 1 and 0.5 at 3 apart leave 1.5. Any other pair
    // goes through Bullet, with a sphere as a box of no size.
    if (!a.IsSphere() || !b.IsSphere()) {
        btBoxShape coreA(ToBullet(a.extents)), coreB(ToBullet(b.extents));
        // Without this, Bullet would add its own margin to the distance, on top of the radius.
        coreA.setMargin(0.f);
        coreB.setMargin(0.f);
        btGjkEpaSolver2::sResults found;
        // Fails when the cores themselves overlap. The result is then 0 or less, which is enough
        // for Overlaps but is no true depth.
        if (!btGjkEpaSolver2::Distance(&coreA, PoseOf(a), &coreB, PoseOf(b), ToBullet(between), found))
            return {-a.radius - b.radius, Normalized(between)};
        const btVector3 witnesses = found.witnesses[0] - found.witnesses[1];
        between = {witnesses.x(), witnesses.y(), witnesses.z()};
    }
    return {Length(between) - a.radius - b.radius, Normalized(between)};
}

}  // namespace

Bounds Volume::WorldBounds() const {
    if (IsSphere()) return {center, Vec3(radius)};
    Bounds bounds = Bounds{Vec3(), extents}.Transformed(Compose(center, rotation, Vec3(1.f)));
    // The radius is added after the rotation, as it reaches equally far in each direction. Extents
    // (1, 0, 0) turned a quarter about z, with radius 0.5, become (0.5, 1.5, 0.5).
    bounds.extents += radius;
    return bounds;
}

bool Volume::Overlaps(const Volume& other) const {
    return Gap(*this, other).distance <= 0.f;
}

std::optional<Volume::Hit> Volume::Cast(const Ray& ray, float maxDistance) const {
    const Volume point{ray.origin};
    // The bounds are a cheap first test that spares most misses the search for nearest points.
    if (!WorldBounds().Intersect(ray) || Overlaps(point)) return std::nullopt;
    return point.Sweep(ray.direction, maxDistance, *this);
}

// Both are convex, so moving up to the plane between their nearest points never passes the first touch.
std::optional<Volume::Hit> Volume::Sweep(Vec3 direction, float maxDistance, const Volume& other) const {
    Volume moved = *this;
    Hit hit{0.f, -direction};
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        const Hit gap = Gap(moved, other);
        // Once they touch, the nearest points give no direction any more.
        if (advance == 0 || gap.distance > kTouching / 4.f) hit.normal = gap.normal;
        const float approach = -Dot(direction, hit.normal);
        // Moving away or alongside is no hit, even when the two already touch, so this comes
        // before the touching test.
        if (approach <= 1e-6f) break;
        if (gap.distance <= kTouching) return hit;
        // Stops half the tolerance short, so that a gap remains to take a normal from. A point
        // moving along x toward a sphere of radius 1 at 5 sees a gap of 4, advances 3.9995, and
        // hits on the next pass with 0.0005 left.
        hit.distance += (gap.distance - kTouching / 2.f) / approach;
        if (hit.distance > maxDistance) break;
        moved.center = center + direction * hit.distance;
    }
    return std::nullopt;
}

}  // namespace engine
