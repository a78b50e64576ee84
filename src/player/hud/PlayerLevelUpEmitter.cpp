/*
 * Plays the level-up effect on request: the three particle systems are stopped at creation and
 * then emit only when Show moves them to a position and fires a burst.
 */
#include "player/hud/PlayerLevelUpEmitter.h"

#include "core/Sounds.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(PlayerLevelUpEmitter);

void PlayerLevelUpEmitter::Describe(Description<PlayerLevelUpEmitter>& type) {
    type.Required("m_InnerCircle", &PlayerLevelUpEmitter::m_InnerCircle);
    type.Required("m_OuterCircle", &PlayerLevelUpEmitter::m_OuterCircle);
    type.Required("m_Spikes", &PlayerLevelUpEmitter::m_Spikes);
    type.Field("m_LevelUpClip", &PlayerLevelUpEmitter::m_LevelUpClip);
}

void PlayerLevelUpEmitter::OnCreate() {
    mSelf = this;
    for (ParticleSystem* system : {m_InnerCircle, m_OuterCircle, m_Spikes}) system->Stop();
}

void PlayerLevelUpEmitter::Show(int particles, Vec3 position) {
    for (ParticleSystem* system : {m_InnerCircle, m_OuterCircle, m_Spikes}) {
        system->Owner().SetPosition(position);
        // The caller's count applies to the two circles, while the spikes burst with as many
        // particles as their system allows.
        system->Emit(system == m_Spikes ? system->MaxParticles() : particles);
    }
    SharedCode::PlayClip(m_LevelUpClip);
}
