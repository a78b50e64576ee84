#pragma once

#include <map>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

/// The machine's audio device.
class SdlAudioOutput : public AudioOutput {
public:
    /// A silent output, and a line in the log, when there is no device.
    static std::unique_ptr<AudioOutput> Open();
    ~SdlAudioOutput() override;

    void Start(int channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void SetPaused(int channel, bool paused) override;
    void SetVolume(int channel, float volume) override;

private:
    Mix_Chunk* Decoded(const AudioClip& clip);

    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_Decoded;
    std::shared_ptr<void> m_Music;
};

}  // namespace engine
