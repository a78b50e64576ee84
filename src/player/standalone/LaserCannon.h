#pragma once

#include "engine/scene/Component.h"
#include "player/guns/WeaponMount.h"

/// A trigger volume that detonates every sprite in it.
class LaserCannon : public engine::Component {
public:
    static void Describe(engine::Description<LaserCannon>& type);

    void Fire(float /*duration*/) { Owner().SetActive(true); }
    /// Also takes it off its parent.
    void Kill();

private:
    void OnTriggerStay(engine::Collider& other) override;

    WeaponMount::WeaponMountType m_WeaponMountType = WeaponMount::WeaponMountType::Front;  ///< Only for the scene.
};
