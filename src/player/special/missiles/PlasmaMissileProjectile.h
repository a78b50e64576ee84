#pragma once

#include "player/special/missiles/SeekingMissile.h"

/// A plasma seeker. It flies straight at first, and then chases.
class PlasmaMissileProjectile : public SeekingMissile {
public:
    static void Describe(engine::Description<PlasmaMissileProjectile>& type);

private:
    void OnFrame() override { Seek(); }
};
