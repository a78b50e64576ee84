/*
 * Runs two timers in OnFrame, one that launches waves and one that raises their size until the
 * increments are used up. SpawnAsteroid places an asteroid far from the ship and fires it back
 * through the projectile manager on the same object.
 */
#include "minigame/IsoMiniGame_AsteroidSpawner.h"

#include "core/shared/Geometry.h"
#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "minigame/IsometricShipController.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_AsteroidSpawner);

void IsoMiniGame_AsteroidSpawner::Describe(Description<IsoMiniGame_AsteroidSpawner>& type) {
    type.Needs<IsoMiniGame_ProjectileManager>();
    type.Field("m_Speed", &IsoMiniGame_AsteroidSpawner::m_Speed);
    type.Field("m_SpawnFrequency", &IsoMiniGame_AsteroidSpawner::m_SpawnFrequency);
    type.Field("m_UnitsToSpawn", &IsoMiniGame_AsteroidSpawner::m_UnitsToSpawn);
    type.Field("m_IncrementUnitsInterval", &IsoMiniGame_AsteroidSpawner::m_IncrementUnitsInterval);
    type.Field("m_MaxIncrements", &IsoMiniGame_AsteroidSpawner::m_MaxIncrements);
}

void IsoMiniGame_AsteroidSpawner::OnCreate() {
    m_IsoMiniGame_ProjectileManager = Owner().Get<IsoMiniGame_ProjectileManager>();
}

void IsoMiniGame_AsteroidSpawner::OnFrame() {
    if (Time::Passed(Time::Now(), m_NextSpawn)) {
        // The count is drawn once per wave, in the loop's initialiser.
        for (int left = m_UnitsToSpawn.RandomInt(); left > 0; --left) SpawnAsteroid();
        // Counted from now, so a long frame is not followed by a burst of overdue waves.
        m_NextSpawn = Time::Now() + m_SpawnFrequency.RandomF();
    }
    // Runs after the wave, so a growth first shows in the next one.
    if (Time::Passed(Time::Now(), m_LastIncrement + m_IncrementUnitsInterval) && m_MaxIncrements > 0) {
        m_UnitsToSpawn.Add(1);
        m_LastIncrement = Time::Now();
        --m_MaxIncrements;
    }
}

void IsoMiniGame_AsteroidSpawner::SpawnAsteroid() {
    // Without a ship nothing is fired, yet the wave timer moves on.
    if (!IsometricShipController::mSelf) return;
    const Object& ship = IsometricShipController::mSelf->Owner();
    // For a ship that turns in the XY plane, this arc stays where it is until the ship has turned right round.
    const float radians =
        static_cast<float>(Random().Range(0, 60)) * kDegToRad + std::atan2(ship.Forward().y, ship.Forward().z);
    const Vec3 outward = SharedCode::CalculateVelocity3DFromAngle(radians);
    const float scale = Random().Range(0.25f, 1.5f);
    const auto distance = static_cast<float>(Random().Range(400, 500));
    // Starts 400 to 500 units out and flies back along the same line, towards the place where the
    // ship was at launch.
    m_IsoMiniGame_ProjectileManager->Fire(ship.Position() + outward * distance, -outward, m_Speed.RandomF(), scale);
}
