#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class MusicSource;
}

/// Plays the music and the menus' press sounds, through all scenes. It also loads the options when it is created.
/// Nothing starts or fades while there is no controller or sound is off. Fade speeds are volume a second.
class MusicController : public engine::Component {
public:
    enum class Clip { MissionComplete, IntroSong, StandardBattle, BossBattle, AsteroidSequence };
    enum class EffectClip { None, MenuButtonPress, MissionAnchorPress };
    enum class State { None, FadingOut, FadingIn };

    static void Describe(engine::Description<MusicController>& type);

    /// Changes nothing when that clip is playing already.
    static void Play(Clip clip, bool loop);
    static void StartFadeIn(Clip clip, float fadeSpeed);
    /// The next clip starts looped and at full volume when the fade ends.
    static void StartFadeOut(float fadeSpeed, std::optional<Clip> nextClip = std::nullopt);
    /// The volume at which clips start and to which they fade in.
    static void SetInitialVolume(float volume);
    /// From its start, unless it is playing.
    static void ResumeCurrentClip();
    static void StopImmediately();
    /// Lets the clip run to its end.
    static void Stop();

    static void PlayEffect(EffectClip clip, float volume);

    static inline engine::Handle<MusicController> mSelf;

private:
    void OnCreate() override;
    void OnFixedStep() override;

    static bool IsIdle();
    void EndFade();

    static inline float mInitialVolume = 0.15f;

    std::vector<engine::Ref<engine::AudioClip>> m_AudioClips;   ///< By Clip.
    std::vector<engine::Ref<engine::AudioClip>> m_EffectClips;  ///< By EffectClip.
    engine::Handle<engine::MusicSource> m_AudioSource;
    State m_State = State::None;
    float m_FadeSpeed = 0.f;
    float m_FadeOutInitialVolume = 0.f;
    std::optional<Clip> m_NextClip;
};
