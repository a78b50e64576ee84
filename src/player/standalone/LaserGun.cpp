/*
 * Fires a single ray for each accepted call, leaves a beam object to show it, and reports damage
 * to whatever the ray meets. The beam is drawn before the hit is judged, so a miss shows too.
 */
#include "player/standalone/LaserGun.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "player/standalone/RaycastProjectile.h"

using namespace engine;

ENGINE_COMPONENT(LaserGun);

void LaserGun::Describe(Description<LaserGun>& type) {
    type.Required("line", &LaserGun::line);
    type.Field("projectileRange", &LaserGun::projectileRange);
    type.Field("fireDelay", &LaserGun::fireDelay);
    type.Field("damage", &LaserGun::damage);
    type.Method("Fire", &LaserGun::Fire);
}

void LaserGun::Fire() {
    // OnStart sets the last shot to minus the delay, so the sum starts at 0 and the first shot
    // need not wait.
    if (!Time::Passed(Time::Now(), lastShot + fireDelay)) return;
    lastShot = Time::Now();
    const Ray ray{Owner().Position(), Owner().Forward()};
    const auto range = static_cast<float>(projectileRange);
    LineRenderer& beam = Instantiate(*line, ray.origin, Owner().Rotation());
    const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, range);
    beam.SetPoint(0, ray.origin);
    beam.SetPoint(1, hit ? hit->point : ray.PointAt(range));
    if (!hit) return;
    // A beam without this component shows no hit particles, but the damage is still sent.
    if (RaycastProjectile* shot = beam.Owner().Get<RaycastProjectile>())
        shot->Detonate(hit->point, FromToRotation(kUp, hit->normal));
    hit->collider->Owner().SendMessageUpwards("ApplyDamage", damage);
}
