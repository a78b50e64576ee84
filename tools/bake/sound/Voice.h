#pragma once

#include <vector>

#include "bake/sound/Track.h"

namespace bake {

/// One layer of a sound or an instrument: an oscillator, its filters and its envelope.
class Voice {
public:
    explicit Voice(const DataNode& layer);

    /// Adds the voice to the start of a track. It sounds at `frequency` and is held for `length` seconds, unless it
    /// has a pitch or a length of its own.
    void Play(Track& track, float frequency, float length) const;

private:
    enum class Wave { sine, triangle, saw, square, noise, crackle };

    /// Values spread evenly over the sweep, passed through by ratio as the ear hears them.
    struct Curve {
        std::vector<float> logs;

        Curve(const DataNode& layer, std::string_view key);
        explicit operator bool() const { return !logs.empty(); }
        float At(float progress) const;
    };

    Track Render(float frequency, float length, int seed) const;
    float Envelope(float time, float length) const;

    Wave m_Wave;
    Curve m_Pitch, m_Ratio, m_Lowpass, m_Highpass, m_Bandpass, m_FmDepth;
    std::vector<float> m_Steps;  ///< Semitones of each repeat.
    float m_Length, m_Sweep, m_Delay, m_Gap, m_Fading, m_Volume;
    float m_Attack, m_Decay, m_Sustain, m_Release;
    float m_FmRatio, m_Resonance, m_Drive, m_Detune;
    int m_Unison;
    Vec2 m_Vibrato, m_Tremolo;  ///< Hertz and depth.
};

std::vector<Voice> ReadVoices(const DataNode& recipe);

}  // namespace bake
