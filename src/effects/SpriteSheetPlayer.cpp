/*
 * Restarts a particle effect at a point by switching its object off and on again, and switches it
 * off in the first frame that finds the system no longer alive.
 */
#include "effects/SpriteSheetPlayer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(SpriteSheetPlayer);

void SpriteSheetPlayer::Describe(Description<SpriteSheetPlayer>& type) {
    type.Needs<ParticleSystem>();
}

void SpriteSheetPlayer::Play(Vec3 position) {
    Stop();
    Owner().SetPosition(position);
    Owner().SetActive(true);
    Owner().Get<ParticleSystem>()->Play();
}

void SpriteSheetPlayer::OnFrame() {
    if (!Owner().Get<ParticleSystem>()->IsAlive()) Stop();
}
