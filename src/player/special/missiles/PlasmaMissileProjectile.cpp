/*
 * Registers the plasma missile and its base with the engine; SeekingMissile does the steering.
 */
#include "player/special/missiles/PlasmaMissileProjectile.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(PlasmaMissileProjectile);

void PlasmaMissileProjectile::Describe(Description<PlasmaMissileProjectile>& type) {
    type.Base<SeekingMissile>();
}
