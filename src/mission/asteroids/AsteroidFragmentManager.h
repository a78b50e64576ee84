#pragma once

#include "engine/scene/Component.h"

class ProjectileManager;

/// Holds the scene's one pool of the fragments that break off asteroids.
class AsteroidFragmentManager : public engine::Component {
public:
    static inline engine::Handle<AsteroidFragmentManager> mSelf;

    static void Describe(engine::Description<AsteroidFragmentManager>& type);
    /// Throws them in random directions; the amount is that on Hard. False without a manager or a free fragment.
    static bool SpawnFragments(engine::Vec3 scale, engine::Vec3 position, float minSpeed, float maxSpeed,
                               int sourceIdentity, int amountToSpawn, int maxDetonations);

    void ResetAll();

private:
    void OnCreate() override;
    void OnStart() override { ResetAll(); }

    engine::Handle<ProjectileManager> m_ProjectileManager;
};
