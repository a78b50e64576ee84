#pragma once

#include "engine/render/LineRenderer.h"

/// Shoots a ray along its forward axis, draws it, and sends "ApplyDamage" to what it hits and to all above that.
class LaserGun : public engine::Component {
public:
    static void Describe(engine::Description<LaserGun>& type);

    /// Does nothing within the delay after the last shot.
    void Fire();

private:
    void OnStart() override { lastShot = -fireDelay; }

    engine::Handle<engine::LineRenderer> line;
    int projectileRange = 50;
    float fireDelay = 1.f;
    int damage = 10;

    float lastShot = 0.f;
};
