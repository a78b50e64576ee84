/*
 * Declares a component, reached through mSelf, that fires a level-up burst at a given place.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"

/// The rings, spikes and fanfare of a level-up.
class PlayerLevelUpEmitter : public engine::Component {
public:
    static inline engine::Handle<PlayerLevelUpEmitter> mSelf;

    static void Describe(engine::Description<PlayerLevelUpEmitter>& type);

    // The count is for the circles only; the spikes use their own maximum.
    void Show(int particles, engine::Vec3 position);

private:
    void OnCreate() override;

    engine::Handle<engine::ParticleSystem> m_InnerCircle, m_OuterCircle, m_Spikes;
    engine::Ref<engine::AudioClip> m_LevelUpClip;
};
