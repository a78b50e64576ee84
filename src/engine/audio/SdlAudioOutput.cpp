/*
 * Plays the mixer's channels through SDL_mixer. The music channel streams from the file held in
 * m_Music, while the others play chunks that Decoded loads on first use and keeps until
 * destruction. Open sets up the device and the destructor closes it, so an object should come from
 * Open. Limit runs on the finished sum of the channels.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <span>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

/// Bends what is louder than the knee toward full scale, so that a crowded moment does not crackle.
void Limit(void*, Uint8* stream, int bytes) {
    constexpr float kKnee = 0.7f;
    constexpr float kRoom = 1.f - kKnee;
    // The device is opened as AUDIO_F32SYS with no changes allowed, so the bytes are floats.
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        // The curve leaves the knee without a step and stays within 1: a sample of 1.0 gives 0.7 +
        // 0.3 * tanh(1), about 0.93.
        if (excess > 0.f) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

}  // namespace

std::unique_ptr<AudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("There is no audio device, so the game is silent ({})", SDL_GetError());
        return std::make_unique<AudioOutput>();
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(&Limit, nullptr);
    return std::make_unique<SdlAudioOutput>();
}

SdlAudioOutput::~SdlAudioOutput() {
    // Both must go while the mixer is open; left to the members' own destruction, they would be
    // freed after Mix_CloseAudio.
    m_Music.reset();
    m_Decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start(int channel, const AudioClip& clip, float volume, bool loop) {
    const int repeats = loop ? -1 : 0;
    // Halted first, so that the old sound is not heard at the new volume.
    Stop(channel);
    SetVolume(channel, volume);
    if (channel != kMusicChannel) {
        if (Mix_Chunk* chunk = Decoded(clip)) Mix_PlayChannel(channel, chunk, repeats);
    } else if (Mix_Music* music = Mix_LoadMUS(clip.File().c_str())) {
        m_Music.reset(music, &Mix_FreeMusic);
        Mix_PlayMusic(music, repeats);
    } else {
        Log::Error("{}: {}", clip.File(), Mix_GetError());
    }
}

void SdlAudioOutput::Stop(int channel) {
    channel == kMusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel);
}

void SdlAudioOutput::SetPaused(int channel, bool paused) {
    if (channel == kMusicChannel) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlAudioOutput::SetVolume(int channel, float volume) {
    // Rounded up, so that a faint sound does not become silent: 0.001 of 128 gives 1.
    const int level = static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME));
    channel == kMusicChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

Mix_Chunk* SdlAudioOutput::Decoded(const AudioClip& clip) {
    // A failed load stays in the map as null, so it is logged once and not tried again.
    const auto [entry, isNew] = m_Decoded.try_emplace(clip.File());
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.File().c_str()), &Mix_FreeChunk);
        if (!entry->second) Log::Error("{}: {}", clip.File(), Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace engine
