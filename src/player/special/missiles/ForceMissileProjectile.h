#pragma once

#include "engine/scene/Component.h"

/// On impact, a force missile pushes everything hostile within its range, bosses aside.
class ForceMissileProjectile : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
