#pragma once

#include "player/special/MissileStream.h"

/// A stream of heavy missiles, one at a time and straight ahead. Their template makes them spiral.
class CorkscrewMissilesEffect : public MissileStream {
public:
    static inline engine::Handle<CorkscrewMissilesEffect> mSelf;

    static void Describe(engine::Description<CorkscrewMissilesEffect>& type);

    static int TotalMissilePairs();
    static int TotalDamage();

private:
    void OnCreate() override;
    void Launch(Projectile& missile, engine::Vec3 origin) override;
};
