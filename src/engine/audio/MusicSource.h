#pragma once

#include "engine/audio/AudioSource.h"

namespace engine {

/// A source that streams its clip. One sounds at a time: playing it stops any other.
class MusicSource : public AudioSource {
public:
    static void Describe(Description<MusicSource>& type);

private:
    bool IsMusic() const override { return true; }
};

}  // namespace engine
