/*
 * Keeps one voice for each output channel and decides which of them a new sound takes. Callers
 * hold ids, which Find turns back into voices, or into null once they have ended. The output never
 * reports back: Update adds up real time and compares it with the clip's length, and FinishPass
 * then frees the voice or begins another pass. The music channel is left out when sounds look for
 * a voice.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/platform/Clock.h"

namespace engine {

void Audio::PlayOneShot(const Ref<AudioClip>& clip, float volume) {
    if (clip && volume > 0.f) Mixer::Current().PlaySound(clip, std::min(volume, 1.f), false);
}

Mixer::VoiceId Mixer::PlaySound(const Ref<AudioClip>& clip, float volume, bool loop) {
    for (Voice& voice : std::span(m_Voices).subspan(AudioOutput::kMusicChannel + 1)) {
        if (loop || voice.loop || voice.paused || voice.clip != clip || voice.position >= kMergeSeconds) continue;
        // Both callers now hold the same id, so a stop by either ends the sound for both.
        SetVolume(voice.id, std::max(volume, voice.volume));
        return voice.id;
    }
    return Start(ChooseVoice(clip), clip, volume, loop);
}

Mixer::VoiceId Mixer::PlayMusic(const Ref<AudioClip>& clip, float volume, bool loop) {
    return Start(m_Voices[AudioOutput::kMusicChannel], clip, volume, loop);
}

// The clip's own oldest voice when it has its share; else a free one; else the oldest, sparing loops.
Mixer::Voice& Mixer::ChooseVoice(const Ref<AudioClip>& clip) {
    const auto voices = std::span(m_Voices).subspan(AudioOutput::kMusicChannel + 1);
    const auto isRival = [&clip](const Voice& voice) { return voice.clip == clip && !voice.loop; };
    const bool atLimit = std::ranges::count_if(voices, isRival) >= kVoicesPerClip;
    return *std::ranges::min_element(voices, {}, [&](const Voice& voice) {
        // False sorts before true. At the limit only the clip's own voices compete: of ids 7, 9,
        // 12 and 15, the new sound replaces 7.
        return std::tuple(atLimit && !isRival(voice), voice.clip != nullptr, voice.clip && voice.loop, voice.id);
    });
}

Mixer::VoiceId Mixer::Start(Voice& voice, const Ref<AudioClip>& clip, float volume, bool loop) {
    // Replacing the whole voice also drops its former id, so the old holder cannot reach the new
    // sound.
    voice = {.id = ++m_LastId, .clip = clip, .volume = volume, .loop = loop, .outputLoops = loop};
    m_Output->Start(Channel(voice), *clip, volume, loop);
    return voice.id;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    // An ended voice keeps its id and an unused one has 0, so the clip must be tested too.
    const auto found = std::ranges::find(m_Voices, id, &Voice::id);
    return found != m_Voices.end() && found->clip ? &*found : nullptr;
}

void Mixer::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->clip.reset();
        m_Output->Stop(Channel(*voice));
    }
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    Voice* voice = Find(id);
    if (voice && std::exchange(voice->paused, paused) != paused) m_Output->SetPaused(Channel(*voice), paused);
}

void Mixer::SetVolume(VoiceId id, float volume) {
    Voice* voice = Find(id);
    if (voice && std::exchange(voice->volume, volume) != volume) m_Output->SetVolume(Channel(*voice), volume);
}

void Mixer::SetLooping(VoiceId id, bool loop) {
    // The output is not told; FinishPass acts on the flag when the present pass ends.
    if (Voice* voice = Find(id)) voice->loop = loop;
}

bool Mixer::IsPlaying(VoiceId id) {
    const Voice* voice = Find(id);
    return voice && !voice->paused;
}

bool Mixer::IsPaused(VoiceId id) {
    const Voice* voice = Find(id);
    return voice && voice->paused;
}

void Mixer::Update() {
    const float now = Clock::RealTime();
    const float elapsed = now - std::exchange(m_LastUpdate, now);
    for (Voice& voice : m_Voices) {
        if (!voice.clip || voice.paused) continue;
        voice.position += elapsed;
        if (voice.position >= voice.clip->Length()) FinishPass(voice);
    }
}

void Mixer::FinishPass(Voice& voice) {
    if (!voice.loop) {
        // Otherwise the output ends by itself, a little later than the clock says.
        if (voice.outputLoops) m_Output->Stop(Channel(voice));
        return voice.clip.reset();
    }
    // Keeps the overshoot: 2.3 seconds into a clip of 2 leaves 0.3.
    voice.position = std::fmod(voice.position, voice.clip->Length());
    // An output that was started for a single pass must be started again, now looping.
    if (!std::exchange(voice.outputLoops, true)) m_Output->Start(Channel(voice), *voice.clip, voice.volume, true);
}

}  // namespace engine
