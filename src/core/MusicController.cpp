/*
 * Drives one music source that lives through all scenes, and fades it in or out a little on each
 * fixed step. The static calls reach the controller through mSelf and set the clip, volume or fade
 * state; OnFixedStep then carries a fade forward, and EndFade closes it and starts the clip
 * waiting behind a fade-out.
 */
#include "core/MusicController.h"

#include <utility>

#include "core/GameOptions.h"
#include "core/Sounds.h"
#include "engine/audio/MusicSource.h"
#include "engine/scene/Description.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(MusicController);

void MusicController::Describe(Description<MusicController>& type) {
    type.Needs<MusicSource>();
    type.Field("m_AudioClips", &MusicController::m_AudioClips);
    type.Field("m_EffectClips", &MusicController::m_EffectClips);
}

// The order matters: loading the options sets the volume and sound through mSelf and its source,
// so both must be in place, and Play needs the loaded options to know whether and how loudly to
// start.
void MusicController::OnCreate() {
    mSelf = this;
    m_AudioSource = Owner().Get<MusicSource>();
    KeepAcrossScenes(Owner());
    GameOptions::Load();
    Play(Clip::IntroSong, true);
}

bool MusicController::IsIdle() {
    return !mSelf || !GameOptions::SoundOn();
}

void MusicController::Play(Clip clip, bool loop) {
    if (IsIdle() || Index(clip) >= mSelf->m_AudioClips.size()) return;
    MusicSource& source = *mSelf->m_AudioSource;
    const Ref<AudioClip>& music = mSelf->m_AudioClips[Index(clip)];
    // A clip that is already playing keeps its position, its volume and its looping.
    if (source.IsPlaying() && source.Clip() == music) return;
    source.SetVolume(mInitialVolume);
    source.SetClip(music);
    source.SetLooping(loop);
    source.Play();
}

void MusicController::StartFadeIn(Clip clip, float fadeSpeed) {
    if (IsIdle()) return;
    mSelf->m_State = State::FadingIn;
    mSelf->m_FadeSpeed = fadeSpeed;
    Play(clip, true);
    // Play sets the full volume, so the silence from which the fade rises has to come after it.
    mSelf->m_AudioSource->SetVolume(0.f);
}

void MusicController::StartFadeOut(float fadeSpeed, std::optional<Clip> nextClip) {
    if (IsIdle()) return;
    mSelf->m_NextClip = nextClip;
    mSelf->m_FadeOutInitialVolume = mSelf->m_AudioSource->Volume();
    mSelf->m_State = State::FadingOut;
    mSelf->m_FadeSpeed = fadeSpeed;
}

void MusicController::SetInitialVolume(float volume) {
    mInitialVolume = volume;
    if (mSelf) mSelf->m_AudioSource->SetVolume(volume);
}

void MusicController::ResumeCurrentClip() {
    if (mSelf && !mSelf->m_AudioSource->IsPlaying()) mSelf->m_AudioSource->Play();
}

void MusicController::StopImmediately() {
    if (mSelf) mSelf->m_AudioSource->Stop();
}

void MusicController::Stop() {
    if (mSelf) mSelf->m_AudioSource->SetLooping(false);
}

void MusicController::PlayEffect(EffectClip clip, float volume) {
    if (clip == EffectClip::None || !mSelf || Index(clip) >= mSelf->m_EffectClips.size()) return;
    SharedCode::PlayClip(mSelf->m_EffectClips[Index(clip)], volume);
}

void MusicController::OnFixedStep() {
    const float volume = m_AudioSource->Volume();
    // At a fade speed of 0.5 and steps of 0.02 seconds the volume moves by 0.01, so a fade from
    // 0.75 to silence takes 1.5 seconds. The clamps land exactly on the end value, which sends the
    // next step to EndFade.
    const float step = Time::Delta() * m_FadeSpeed;
    if (m_State == State::FadingOut && volume > 0.f) {
        m_AudioSource->SetVolume(Clamp(volume - step, 0.f, m_FadeOutInitialVolume));
    } else if (m_State == State::FadingIn && volume < mInitialVolume) {
        m_AudioSource->SetVolume(Clamp(volume + step, volume, mInitialVolume));
    } else {
        EndFade();
    }
}

void MusicController::EndFade() {
    // Without a fade the state is None, and this returns with nothing changed.
    if (std::exchange(m_State, State::None) != State::FadingOut) return;
    // Stopping first also lets the same clip follow itself, since Play would refuse one that is
    // still playing.
    m_AudioSource->Stop();
    m_AudioSource->SetLooping(false);
    if (const auto next = std::exchange(m_NextClip, std::nullopt)) Play(*next, true);
}
