/*
 * Plays one main explosion and sets off groups of flying emitters with it, over and over. OnCreate
 * makes all the particle systems up front and Detonate reuses them, while OnFrame moves the groups
 * between blasts.
 */
#include "effects/bursts/BurstExplosion.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(BurstExplosion);

constexpr float kFirstDelay = 1.f, kPeriod = 3.f;

void BurstExplosion::Describe(Description<BurstExplosion>& type) {
    type.Required("m_PrimaryExplosionPrefab", &BurstExplosion::m_PrimaryExplosionPrefab);
    type.Field("m_BurstProjectiles", &BurstExplosion::m_BurstProjectiles);
    // Registered because Invoke asks for it by this name.
    type.Method("Detonate", &BurstExplosion::Detonate);
}

void BurstExplosion::OnCreate() {
    for (BurstProjectile& group : m_BurstProjectiles) group.Initialize();
    m_PrimaryExplosion = &Instantiate(*m_PrimaryExplosionPrefab);
    m_PrimaryExplosion->Stop();
    m_PrimaryExplosion->SetLoop(false);
    // As a child it follows the object, whereas the groups take the object's position only at the
    // moment of each blast.
    m_PrimaryExplosion->Owner().SetParentKeepingLocalPose(&Owner());
}

void BurstExplosion::OnStart() {
    Invoke("Detonate", kFirstDelay);
}

void BurstExplosion::Detonate() {
    m_PrimaryExplosion->Play();
    for (BurstProjectile& group : m_BurstProjectiles) group.Detonate(Owner().Position());
    // Each blast books the next one, so they come about 1, 4 and 7 seconds after the start.
    Invoke("Detonate", kPeriod);
}

void BurstExplosion::OnFrame() {
    for (BurstProjectile& group : m_BurstProjectiles) group.UpdateParticles(Time::Now(), Time::Delta());
}
