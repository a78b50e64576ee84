/*
 * Moves an object as an upright capsule: Move() goes up to the nearest obstacle, turns the rest of
 * the motion along its surface and sweeps again from the new position, at most four times. Motion
 * left after that is dropped.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(CharacterController);

namespace {

constexpr int kMostSlides = 4;
constexpr float kSteepestGround = 0.7f;  ///< The least upward part of a normal that counts as ground.

}  // namespace

void CharacterController::Describe(Description<CharacterController>& type) {
    type.Field("m_Radius", &CharacterController::m_Radius);
    type.Field("m_Height", &CharacterController::m_Height);
    type.Field("m_Obstacles", &CharacterController::m_Obstacles);
}

bool CharacterController::Move(Vec3 motion) {
    bool grounded = false;
    for (int slide = 0; slide < kMostSlides && !IsZero(motion); ++slide) {
        const std::optional<Volume::Hit> hit = FirstObstacle(motion);
        const Vec3 free = hit ? Normalized(motion) * hit->distance : motion;
        Owner().Translate(free);
        motion -= free;
        if (!hit) break;
        // Takes out the part that goes into the surface: (1, -1, 0) on level ground becomes (1, 0,
        // 0).
        motion -= hit->normal * Dot(motion, hit->normal);
        grounded = grounded || hit->normal.y > kSteepestGround;
    }
    return grounded;
}

std::optional<Volume::Hit> CharacterController::FirstObstacle(Vec3 motion) const {
    // Half the height less the round cap: height 2 and radius 0.5 give 0.5 each way. A height
    // below two radii leaves a sphere.
    const Volume body{Owner().Position(), Quat(), kUp * std::max(m_Height / 2.f - m_Radius, 0.f), m_Radius};
    std::optional<Volume::Hit> first;
    for (const Collider* collider : Physics::RunningColliders()) {
        if (collider->Owner().IsUnder(Owner()) || !m_Obstacles.Contains(collider->Owner().Layer())) continue;
        const auto hit = body.Sweep(Normalized(motion), Length(motion), collider->WorldVolume());
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    }
    return first;
}

}  // namespace engine
