#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioOutput.h"
#include "engine/platform/Service.h"

namespace engine {

/// Shares the output's channels among the sounds. It tells by the clock when one ends, so the game hears the same
/// answers with or without a device.
class Mixer : public Service<Mixer> {
public:
    /// Names one playing of a clip, and nothing once that has ended. 0 is never one.
    using VoiceId = std::uint64_t;

    static constexpr int kVoicesPerClip = 4;
    /// Starts of one clip within this many seconds are heard as one.
    static constexpr float kMergeSeconds = 0.03f;

    explicit Mixer(std::unique_ptr<AudioOutput> output) : m_Output(std::move(output)) {}

    VoiceId PlaySound(const Ref<AudioClip>& clip, float volume, bool loop);
    VoiceId PlayMusic(const Ref<AudioClip>& clip, float volume, bool loop);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetVolume(VoiceId id, float volume);
    void SetLooping(VoiceId id, bool loop);
    bool IsPlaying(VoiceId id);
    bool IsPaused(VoiceId id);

    /// Once a frame.
    void Update();

private:
    struct Voice {
        VoiceId id = 0;        ///< Stays when the voice has ended, as the order of use.
        Ref<AudioClip> clip;   ///< Null when the channel is free.
        float position = 0.f;  ///< Seconds into the clip.
        float volume = 0.f;
        bool loop = false;
        bool outputLoops = false;  ///< What the output was told at the start, which cannot be changed.
        bool paused = false;
    };

    Voice* Find(VoiceId id);
    int Channel(const Voice& voice) const { return static_cast<int>(&voice - m_Voices.data()); }
    Voice& ChooseVoice(const Ref<AudioClip>& clip);
    VoiceId Start(Voice& voice, const Ref<AudioClip>& clip, float volume, bool loop);
    void FinishPass(Voice& voice);

    std::unique_ptr<AudioOutput> m_Output;
    std::array<Voice, AudioOutput::kChannels> m_Voices;
    VoiceId m_LastId = 0;
    float m_LastUpdate = 0.f;
};

}  // namespace engine
