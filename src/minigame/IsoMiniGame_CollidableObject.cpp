/*
 * Handles a contact from the side of the object that owns the component, so two colliding objects
 * each settle their own fate. What happens depends on both object types and on whether the ship is
 * alive.
 */
#include "minigame/IsoMiniGame_CollidableObject.h"

#include "core/Sounds.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "minigame/IsoMiniGame_HUD.h"
#include "minigame/IsometricShipController.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_CollidableObject);

void IsoMiniGame_CollidableObject::Describe(Description<IsoMiniGame_CollidableObject>& type) {
    type.Needs<Collider>();
    type.Field("m_ObjectType", &IsoMiniGame_CollidableObject::m_ObjectType);
    type.Field("m_DetonateEmitter", &IsoMiniGame_CollidableObject::m_DetonateEmitter);
    type.Field("m_DetonateClip", &IsoMiniGame_CollidableObject::m_DetonateClip);
}

void IsoMiniGame_CollidableObject::OnTriggerEnter(Collider& other) {
    const auto* met = other.Owner().Get<IsoMiniGame_CollidableObject>();
    IsometricShipController* ship = IsometricShipController::mSelf;
    const bool flying = ship && ship->IsAlive();
    if (m_ObjectType == ObjectType::PlayerShip) {
        // The ship reacts to asteroids only; other contacts end here, without sound or particles.
        if (!flying || !met || met->m_ObjectType != ObjectType::Asteroid) return;
        ship->KillPlayer();
        // With the collider off, the wreck sets off no further contacts.
        Owner().Get<Collider>()->SetEnabled(false);
    } else {
        // A shot or an asteroid disappears on any contact, whatever it met.
        Owner().SetActive(false);
        const bool shotDown =
            m_ObjectType == ObjectType::Asteroid && met && met->m_ObjectType == ObjectType::PlayerWeapon;
        // The exchange marks the asteroid before the ship is checked, so a second shot cannot
        // count it again. OnEnable clears the mark for its next use.
        if (shotDown && !std::exchange(m_HasBeenHit, true) && flying && IsoMiniGame_HUD::mSelf)
            IsoMiniGame_HUD::mSelf->IncrementStreak();
    }
    PlayAudio_Detonate();
    IsoMiniGame_ParticleSystemManager::SpawnEmitter(m_DetonateEmitter, Owner().Position(), 1.f);
}

void IsoMiniGame_CollidableObject::PlayAudio_Detonate() const {
    SharedCode::PlayClip(m_DetonateClip);
}
