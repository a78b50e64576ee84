#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

class SpriteBase;

/// Says what a collectable body is and what it is worth, and steers it toward a ship that has gravitational pull.
class Pickup : public engine::Component {
public:
    enum class PickupType {
        Health,
        ExtraLife,
        Nuke,
        ExperienceShard,
        InvincibilityShield,
        Turret,
        ItemCrate,
        SuperCharge,
        MaxUpgradeShard,
        Length
    };

    static constexpr float mBaseGravityRange = 2.f;         ///< World units of reach before any skill.
    static constexpr float mBaseGravityRangePerUnit = 4.f;  ///< The reach that the whole gravity skill adds.

    static void Describe(engine::Description<Pickup>& type);
    /// The least seconds between two chance drops of the kind.
    static float GetMaxSpawnFrequency(PickupType type);
    static float GravityRangePerUnit();

    void Audio_PlayPickup() const;

    PickupType m_PickupType = PickupType::Health;
    int m_Value = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<engine::AudioClip> m_AudioClip_Pickup;
    engine::Handle<SpriteBase> m_SpriteBase;
    float m_GravityRangePerUnit = 0.f;
};
