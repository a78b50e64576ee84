#pragma once

#include "engine/audio/AudioClip.h"
#include "minigame/IsoMiniGame_ParticleSystemManager.h"

/// Decides what a contact does to the ship, a shot or an asteroid of the bonus game.
class IsoMiniGame_CollidableObject : public engine::Component {
public:
    enum class ObjectType { PlayerShip, PlayerWeapon, Asteroid };

    static void Describe(engine::Description<IsoMiniGame_CollidableObject>& type);

    void PlayAudio_Detonate() const;

private:
    void OnEnable() override { m_HasBeenHit = false; }
    void OnTriggerEnter(engine::Collider& other) override;

    ObjectType m_ObjectType = ObjectType::PlayerShip;
    IsoMiniGame_ParticleSystemManager::ParticleSystemType m_DetonateEmitter{};
    engine::Ref<engine::AudioClip> m_DetonateClip;

    bool m_HasBeenHit = false;  ///< The asteroid has been counted.
};
