#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class SpriteBase;
class WeaponMount;

/// One of the turrets that a pickup lends the ship. It fires for as long as it holds a target, facing it or not.
class PlayerShipGunner : public engine::Component {
public:
    static void Describe(engine::Description<PlayerShipGunner>& type);

    static int ActiveGunners();
    static void ToggleGunners(bool enabled);
    static void ResetWeapons();
    static void ShowGunnerRenderers();
    static void SwitchGunnerRenderers();

    /// An extra share of the turn rate.
    static inline float mTrackingSpeedOffsetPercentage = 0.f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { std::erase(mPlayerShipGunners, this); }

    static inline std::vector<engine::Handle<PlayerShipGunner>> mPlayerShipGunners;

    engine::Handle<WeaponMount> m_WeaponMount;
    float m_TargetRotationSpeed = 250.f;  ///< Degrees a second.
    float m_ForardAngle = 0.f;            ///< Where it points without a target.

    engine::Handle<SpriteBase> m_Target;
    std::vector<engine::Handle<engine::MeshRenderer>> m_GunnerRenderers;
};
