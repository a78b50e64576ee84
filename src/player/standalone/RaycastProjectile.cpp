/*
 * Moves a shot in a straight line until its timer calls Kill by name, and shows particles at a
 * hit.
 */
#include "player/standalone/RaycastProjectile.h"

#include "engine/scene/Description.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(RaycastProjectile);

void RaycastProjectile::Describe(Description<RaycastProjectile>& type) {
    type.Field("timeOut", &RaycastProjectile::timeOut);
    type.Field("hitParticles", &RaycastProjectile::hitParticles);
    type.Field("m_Velocity", &RaycastProjectile::m_Velocity);
    type.Method("Kill", &RaycastProjectile::Kill);
}

void RaycastProjectile::Detonate(Vec3 position, Quat rotation) {
    if (!hitParticles) return;
    ParticleSystem& copy = Instantiate(*hitParticles, position, rotation);
    // The copy outlasts its last particle: a duration of 1 second and lifetimes up to 0.5 give 1.5
    // seconds.
    Destroy(copy.Owner(), copy.Duration() + copy.StartLifetime().max);
    hitParticles->Stop();
}

void RaycastProjectile::Kill() {
    if (ParticleSystem* particles = Owner().GetInChildren<ParticleSystem>()) particles->Stop();
    Destroy(Owner());
}

void RaycastProjectile::OnFrame() {
    // The shot stands still while the game is paused.
    if (!PauseButton::mGamePaused) Owner().Translate(m_Velocity * Time::Delta());
}
