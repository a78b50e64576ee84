/*
 * Synthesises the layers of a sound or an instrument. Play repeats a layer once for each of its
 * steps, and Render makes the samples: oscillators, then filters and drive, then the envelope.
 * Curves steer pitch, filters and modulation as the note proceeds, and are read once every few
 * samples to save work. Noise and starting phases come from a seed, so a recipe gives the same
 * sound at every bake.
 */
#include "bake/sound/Voice.h"

#include "engine/math/Random.h"

using namespace engine;

namespace bake {
namespace {

constexpr float kTurn = 2.f * kPi;
constexpr float kLongestSeconds = 60.f;
/// Samples between two settings of the pitch and the filters.
constexpr int kControlStep = 16;

/// A two-pole state-variable filter, which stays stable under fast sweeps.
struct Filter {
    struct Outputs {
        Vec2 low, band, high;
    };

    // The frequency is capped below half the sample rate, where the tangent would run to infinity.
    // Resonance from 0 to 1 lowers the damping from 1.4 to 0.1, short of zero, so that ringing
    // still dies out.
    void Tune(float hertz, float resonance) {
        g = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
        damping = 1.4f - 1.3f * Clamp01(resonance);
    }
    // Solves for `high` with the feedback of this same sample included, then moves both
    // integrators on. `first` and `second` carry the state between samples, so a filter serves one
    // signal only.
    Outputs Run(Vec2 in) {
        const Vec2 high = (in - (damping + g) * first - second) / (1.f + g * (damping + g));
        const Vec2 band = g * high + first, low = g * band + second;
        first = g * high + band;
        second = g * band + low;
        return {low, band, high};
    }

    float g = 0.f, damping = 1.f;
    Vec2 first, second;
};

/// A rising ramp with its jump rounded over one sample each side, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    // `step` is the phase covered in one sample and must be above zero. At phase 0 the ramp gives
    // -1 and the correction +1, so the jump passes through 0.
    const float after = std::max(1.f - phase / step, 0.f), before = std::max(1.f - (1.f - phase) / step, 0.f);
    return 2.f * phase - 1.f + after * after - before * before;
}

// Rounds down for negative values too, so -0.25 gives 0.75. Modulation can push a phase below
// zero.
float Fraction(float value) {
    return value - std::floor(value);
}

float Seconds(const DataNode& layer, std::string_view key, float fallback) {
    const float seconds = Number(layer, key, fallback);
    if (seconds < 0.f || seconds > kLongestSeconds) layer.At(key).Fail("must be from 0 to 60 seconds");
    return seconds;
}

}  // namespace

// A lone number counts as a list of one. A missing key leaves the curve empty, which tests as
// false.
Voice::Curve::Curve(const DataNode& layer, std::string_view key) {
    if (const DataNode* values = layer.Find(key))
        for (const DataNode& value : values->IsList() ? values->Items() : std::vector{*values})
            logs.push_back(std::log(Positive(value)));
}

// An empty curve gives 1, a neutral factor for pitch and ratio. Going evenly through logarithms, a
// curve from 200 to 800 gives 400 halfway. Past the end it holds its last value.
float Voice::Curve::At(float progress) const {
    if (logs.empty()) return 1.f;
    const float place = Clamp01(progress) * (logs.size() - 1);
    const std::size_t before = static_cast<std::size_t>(place);
    return std::exp(Lerp(logs[before], logs[std::min(before + 1, logs.size() - 1)], place - before));
}

Voice::Voice(const DataNode& layer)
    : m_Wave(layer.At("wave").AsEnum<Wave>()),
      m_Pitch(layer, "pitch"),
      m_Ratio(layer, "ratio"),
      m_Lowpass(layer, "lowpass"),
      m_Highpass(layer, "highpass"),
      m_Bandpass(layer, "bandpass"),
      m_FmDepth(layer, "fm"),
      m_Length(Seconds(layer, "length", 0.f)),
      m_Sweep(Seconds(layer, "sweep", 0.f)),
      m_Delay(Seconds(layer, "delay", 0.f)),
      m_Gap(Seconds(layer, "gap", 0.1f)),
      m_Fading(Number(layer, "fading", 1.f)),
      m_Volume(Number(layer, "volume", 1.f)),
      m_Attack(Seconds(layer, "attack", 0.002f)),
      m_Decay(Seconds(layer, "decay", 0.f)),
      m_Sustain(Number(layer, "sustain", 0.f)),
      m_Release(Seconds(layer, "release", 0.02f)),
      m_FmRatio(Positive(layer, "fmRatio", 1.f)),
      m_Resonance(Number(layer, "resonance", 0.f)),
      m_Drive(Number(layer, "drive", 0.f)),
      m_Detune(Number(layer, "detune", 12.f)),
      m_Unison(Count(layer, "unison", 1, 1, 9)),
      m_Vibrato(Pair(layer, "vibrato", {})),
      m_Tremolo(Pair(layer, "tremolo", {})) {
    layer.AllowOnly({"wave",    "pitch",  "ratio",  "lowpass",   "highpass", "bandpass", "fm",     "length",  "sweep",
                     "delay",   "gap",    "fading", "volume",    "attack",   "decay",    "steps",  "sustain", "release",
                     "fmRatio", "unison", "detune", "resonance", "drive",    "vibrato",  "tremolo"});
    if (const DataNode* steps = layer.Find("steps"))
        for (const DataNode& step : steps->Items()) m_Steps.push_back(step.AsFloat());
    // One step of zero semitones makes a plain voice sound once.
    if (m_Steps.empty()) m_Steps.push_back(0.f);
}

// With a pitch of its own the voice starts from 1, and the pitch curve supplies the hertz. Without
// one, the curve gives 1 and `frequency` counts. The gap runs from start to start, so long repeats
// overlap. A volume of 1 and a fading of 0.5 give gains of 1, 0.5 and 0.25.
void Voice::Play(Track& track, float frequency, float length) const {
    float gain = m_Volume;
    for (std::size_t i = 0; i < m_Steps.size(); ++i, gain *= m_Fading) {
        const float base = (m_Pitch ? 1.f : frequency) * std::exp2(m_Steps[i] / 12.f);
        const int start = Samples(m_Delay + m_Gap * i);
        // The seed depends on start and frequency, so repeats at different times get different
        // noise.
        track.Add(Render(base, m_Length > 0.f ? m_Length : length, start + RoundToInt(frequency)), start, Vec2(gain));
    }
}

// Without a decay the level stays full and the sustain is unused. With one, the level nears the
// sustain exponentially: for a sustain of 0.5, it is about 0.68 one decay time after the attack.
// The release is squared, so halfway through a quarter is left. An attack of zero is not divided
// by, as no time is below it.
float Voice::Envelope(float time, float length) const {
    float level = time < m_Attack ? time / m_Attack : 1.f;
    if (m_Decay > 0.f && time > m_Attack) level = Lerp(m_Sustain, 1.f, std::exp((m_Attack - time) / m_Decay));
    const float left = time > length ? InverseLerp(length + m_Release, length, time) : 1.f;
    if (m_Tremolo.y != 0.f) level *= 1.f - m_Tremolo.y * (0.5f - 0.5f * std::cos(kTurn * m_Tremolo.x * time));
    return level * left * left;
}

Track Voice::Render(float frequency, float length, int seed) const {
    struct Oscillator {
        float phase, ratio;
        Vec2 pan;
    };
    RandomStream random(seed);
    std::vector<Oscillator> oscillators;
    for (int i = 0; i < m_Unison; ++i) {
        // Spreads the oscillators evenly from -1 to 1 in both detune, in cents, and pan: three get
        // -1, 0 and 1. The root of their number keeps the power about equal however many there
        // are.
        const float spread = m_Unison == 1 ? 0.f : 2.f * i / (m_Unison - 1) - 1.f;
        oscillators.push_back({m_Unison == 1 ? 0.f : random.Value(), std::exp2(spread * m_Detune / 1200.f),
                               Vec2(1.f - 0.7f * spread, 1.f + 0.7f * spread) / std::sqrt(1.f * m_Unison)});
    }

    Track track{std::vector<Vec2>(Samples(length + m_Release))};
    Filter lowpass, highpass, bandpass;
    float step = 0.f, fmDepth = 0.f, fmPhase = 0.f, held = 0.f;
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        if (i % kControlStep == 0) {
            const float progress = time / (m_Sweep > 0.f ? m_Sweep : length);
            const float wobble = std::exp2(m_Vibrato.y / 12.f * std::sin(kTurn * m_Vibrato.x * time));
            // At most 0.45 of a cycle per sample, which stays below half the sample rate.
            step = std::min(frequency * m_Pitch.At(progress) * m_Ratio.At(progress) * wobble / kSampleRate, 0.45f);
            // The depth is in radians, and phases here count whole cycles.
            fmDepth = m_FmDepth.At(progress) / kTurn;
            if (m_Lowpass) lowpass.Tune(m_Lowpass.At(progress), m_Resonance);
            if (m_Highpass) highpass.Tune(m_Highpass.At(progress), 0.f);
            if (m_Bandpass) bandpass.Tune(m_Bandpass.At(progress), m_Resonance);
        }
        fmPhase = Fraction(fmPhase + step * m_FmRatio);
        const float bend = m_FmDepth ? fmDepth * std::sin(kTurn * fmPhase) : 0.f;

        Vec2 sample;
        for (Oscillator& oscillator : oscillators) {
            // The bend shifts the phase that is read but not the one that is stored, so modulation
            // does not make the pitch drift.
            const float phase = Fraction(oscillator.phase + bend);
            oscillator.phase += step * oscillator.ratio;
            if (oscillator.phase >= 1.f) {
                oscillator.phase -= 1.f;
                // Crackle holds a random value until a cycle ends, so the pitch sets how often it
                // jumps. It is silent before the first jump.
                if (m_Wave == Wave::crackle) held = random.Range(-1.f, 1.f);
            }
            switch (m_Wave) {
                case Wave::sine: sample += oscillator.pan * std::sin(kTurn * phase); break;
                case Wave::triangle:
                    sample += oscillator.pan * (4.f * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1.f);
                    break;
                case Wave::saw: sample += oscillator.pan * Saw(phase, step); break;
                case Wave::square:
                    // The difference of two saws half a cycle apart, so both jumps of the square
                    // are rounded.
                    sample += oscillator.pan * (Saw(phase, step) - Saw(Fraction(phase + 0.5f), step));
                    break;
                case Wave::noise: sample += oscillator.pan * random.Range(-1.f, 1.f); break;
                case Wave::crackle: sample += oscillator.pan * held; break;
            }
        }
        if (m_Lowpass) sample = lowpass.Run(sample).low;
        if (m_Bandpass) sample = bandpass.Run(sample).band;
        if (m_Drive > 0.f) sample = {std::tanh(sample.x * m_Drive), std::tanh(sample.y * m_Drive)};
        // Comes after the drive, so it also filters the overtones that the drive adds.
        if (m_Highpass) sample = highpass.Run(sample).high;
        track.samples[i] = sample * Envelope(time, length);
    }
    return track;
}

std::vector<Voice> ReadVoices(const DataNode& recipe) {
    std::vector<Voice> voices;
    for (const DataNode& layer : AtLeast(recipe.At("layers"), 1)) voices.emplace_back(layer);
    return voices;
}

}  // namespace bake
