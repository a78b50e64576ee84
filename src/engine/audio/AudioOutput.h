#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// Where sound goes: numbered channels that each play one clip. This base class is silent.
class AudioOutput {
public:
    static constexpr int kChannels = 48;
    /// Streams its clip, where the others decode theirs whole.
    static constexpr int kMusicChannel = 0;

    virtual ~AudioOutput() = default;

    virtual void Start(int /*channel*/, const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) {}
    virtual void Stop(int /*channel*/) {}
    virtual void SetPaused(int /*channel*/, bool /*paused*/) {}
    virtual void SetVolume(int /*channel*/, float /*volume*/) {}
};

}  // namespace engine
