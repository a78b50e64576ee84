/*
 * Throws asteroid fragments out of one projectile pool that the whole scene shares. Creation
 * stores the component in a static handle, so the static spawn call reaches the pool without a
 * reference to the manager; without that handle or a free projectile it fails. The component's
 * start resets the pool.
 */
#include "mission/asteroids/AsteroidFragmentManager.h"

#include "core/shared/Geometry.h"
#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/ProjectileManager.h"

using namespace engine;

ENGINE_COMPONENT(AsteroidFragmentManager);

namespace {

/// Seconds in which a fragment gets clear of its asteroid.
constexpr float kCollisionDelay = 0.1f;

}  // namespace

void AsteroidFragmentManager::Describe(Description<AsteroidFragmentManager>& type) {
    type.Needs<ProjectileManager>();
}

void AsteroidFragmentManager::OnCreate() {
    mSelf = this;
    m_ProjectileManager = Owner().Get<ProjectileManager>();
}

void AsteroidFragmentManager::ResetAll() {
    m_ProjectileManager->ResetAll();
}

bool AsteroidFragmentManager::SpawnFragments(Vec3 scale, Vec3 position, float minSpeed, float maxSpeed,
                                             int sourceIdentity, int amountToSpawn, int maxDetonations) {
    if (!mSelf || !mSelf->m_ProjectileManager->FirstAvailable()) return false;
    ProjectileManager& pool = *mSelf->m_ProjectileManager;
    pool.SetDefaultScale(scale);

    // The product is cut to a whole number: 4 at a percentage of 0.7 gives 2.8, so 2 fragments. It
    // can come to 0, and the call still returns true.
    const int fragments = TruncateToInt(amountToSpawn * MissionSpawnManager::DifficultyPercentage());
    for (int i = 0; i < fragments; ++i) {
        const float bearing = SharedCode::DegreesToRadians(static_cast<float>(Random().Range(0, 360)));
        const Vec3 velocity = SharedCode::CalculateVelocity3DFromAngle(bearing) * Random().Range(minSpeed, maxSpeed);
        pool.ForceSpawn(velocity, position, Vec3(), sourceIdentity, maxDetonations, kCollisionDelay);
    }
    return true;
}
