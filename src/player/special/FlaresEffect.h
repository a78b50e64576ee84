#pragma once

#include "engine/scene/Component.h"

class FlaresProjectile;
class SpriteBase;

/// Decoys that fan out from the ship and draw the enemies' aim.
class FlaresEffect : public engine::Component {
public:
    static constexpr int mMaxFlares = 22;

    static inline engine::Handle<FlaresEffect> mSelf;

    static void Describe(engine::Description<FlaresEffect>& type);

    static int TotalMissiles();
    static float Duration();
    /// Those queued or in flight.
    static int ActiveFlares() { return mActiveFlares; }
    /// The nearest of them, or null.
    static SpriteBase* GetFlareTarget(engine::Vec3 enemyPosition);

    void FireFlares(int totalMissiles, float duration);
    /// Drops the flares that have not left yet.
    void ResetQueuedFlares();
    void ResetAll();

private:
    static inline int mActiveFlares = 0;

    void OnCreate() override;
    void OnDestroy() override { mActiveFlares = 0; }

    engine::Handle<FlaresProjectile> m_MissilePrefab;
    std::vector<engine::Handle<FlaresProjectile>> m_Flares;
};
