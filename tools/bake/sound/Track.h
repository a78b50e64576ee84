#pragma once

#include <string>
#include <vector>

#include "bake/Fields.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

inline int Samples(float seconds) {
    return engine::RoundToInt(seconds * kSampleRate);
}

/// Stereo sound under construction. On a looping track, whatever runs past the end comes in again at the start, the
/// tails of effects too, so the seam is like any other place.
struct Track {
    std::vector<Vec2> samples;
    bool loops = false;

    /// A track that does not loop grows to hold what is added.
    void Add(const Track& other, int start, Vec2 gain);
    /// Only the echoes, bouncing between left and right.
    Track Echoes(float seconds, float feedback) const;
    /// Only the reverberation, which dies away in `seconds`.
    Track Reverberation(float seconds) const;
    /// Drops the silence at the end.
    void Trim();
    /// Brings the mean power to `decibels`, as measured over the loudest `window` seconds, and rounds off the peaks.
    void Master(float decibels, float window);

    /// Mono.
    std::string EncodeWav() const;
    std::string EncodeOgg() const;
};

}  // namespace bake
