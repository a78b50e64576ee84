/*
 * Passes play, pause and stop requests on to the Mixer and keeps only the id of the voice started
 * last. The mixer ignores an id whose voice has ended, so nothing here has to be told when a clip
 * runs out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Description<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_Clip);
    type.Field("loop", &AudioSource::m_Loop);
    type.Field("volume", &AudioSource::m_Volume);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != m_Clip) Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetLooping(bool loop) {
    m_Loop = loop;
    if (m_Voice) Mixer::Current().SetLooping(m_Voice, loop);
}

void AudioSource::SetVolume(float volume) {
    // The test is written so that NaN becomes 0 as well.
    m_Volume = volume > 0.f ? std::min(volume, 1.f) : 0.f;
    if (m_Voice) Mixer::Current().SetVolume(m_Voice, m_Volume);
}

void AudioSource::Play() {
    // Not IsRunning: a sibling may ask while it is created, before this component's turn.
    if (!m_Clip || !IsEnabled() || !Owner().IsActive()) return;
    Mixer& mixer = Mixer::Current();
    if (mixer.IsPaused(m_Voice)) return mixer.SetPaused(m_Voice, false);
    // Without this the earlier voice would play on with no id left to reach it.
    Stop();
    m_Voice = IsMusic() ? mixer.PlayMusic(m_Clip, m_Volume, m_Loop) : mixer.PlaySound(m_Clip, m_Volume, m_Loop);
}

void AudioSource::Pause() {
    if (m_Voice) Mixer::Current().SetPaused(m_Voice, true);
}

void AudioSource::Stop() {
    if (m_Voice) Mixer::Current().Stop(m_Voice);
    m_Voice = 0;
}

bool AudioSource::IsPlaying() const {
    return m_Voice && Mixer::Current().IsPlaying(m_Voice);
}

}  // namespace engine
