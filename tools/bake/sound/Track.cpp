/*
 * Mixes, treats, levels and encodes stereo samples in memory. Add is the base of the effects:
 * Processed runs a dry track and some silence through a filter, then adds the result to an empty
 * track of the old length, which wraps or grows as its loop flag says. The effects return the wet
 * signal alone, for the caller to mix in. Encoding goes through libsndfile into a string.
 */
#include "bake/sound/Track.h"

#include <sndfile.h>

#include <array>
#include <cstring>
#include <memory>

using namespace engine;

namespace bake {
namespace {

// A ring buffer that gives back what went in `length` samples ago. Within a sample, Out comes
// before In, because In overwrites the slot that Out reads and moves on.
class Delay {
public:
    explicit Delay(int length) : m_Line(std::max(length, 1)) {}
    float Out() const { return m_Line[m_Place]; }
    void In(float sample) {
        m_Line[m_Place] = std::abs(sample) < 1e-12f ? 0.f : sample;  // Denormal numbers are slow.
        if (++m_Place == m_Line.size()) m_Place = 0;
    }

private:
    std::vector<float> m_Line;
    std::size_t m_Place = 0;
};

/// Runs a track and `tail` seconds of silence through an effect.
template <class Effect>
Track Processed(const Track& dry, float tail, Effect effect) {
    // The wet copy does not loop, so it can hold the whole tail. Adding it to a looping result
    // folds the tail over the start, several times round if it is longer than the loop.
    Track wet{dry.samples};
    wet.samples.resize(dry.samples.size() + Samples(tail));
    for (Vec2& sample : wet.samples) sample = effect(sample);
    Track result{std::vector<Vec2>(dry.samples.size()), dry.loops};
    result.Add(wet, 0, Vec2(1.f));
    return result;
}

// The callbacks through which libsndfile writes into a string. It may seek back to fill in a
// header, so a write can land on bytes already there. Read gives nothing, as the file is opened
// for writing alone.
struct MemoryFile {
    std::string bytes;
    sf_count_t place = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return Of(self).bytes.size(); }
    static sf_count_t Tell(void* self) { return Of(self).place; }
    static sf_count_t Read(void*, sf_count_t, void*) { return 0; }
    static sf_count_t Seek(sf_count_t offset, int from, void* self) {
        return Of(self).place = offset + (from == SEEK_CUR ? Tell(self) : from == SEEK_END ? Length(self) : 0);
    }
    static sf_count_t Write(const void* data, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // Grows the string only when the write passes its end, so rewriting a header does not cut
        // off what follows.
        file.bytes.resize(std::max(Length(self), file.place + count));
        std::memcpy(file.bytes.data() + file.place, data, count);
        file.place += count;
        return count;
    }
};

std::string Encode(const std::vector<float>& samples, int channels, int format) {
    constexpr std::size_t kBlock = 8192;  // The Vorbis encoder keeps a whole block on the stack.
    MemoryFile memory;
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write, MemoryFile::Tell};
    SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = format};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_WRITE, &info, &memory), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    // The block size is even, so a block holds whole frames in stereo as in mono.
    for (std::size_t i = 0; i < samples.size(); i += kBlock)
        sf_write_float(file.get(), &samples[i], std::min(kBlock, samples.size() - i));
    // Closing writes what the encoder still holds, so it must come before the bytes are taken.
    file.reset();
    return std::move(memory.bytes);
}

/// The encoder numbers its stream at random. A fixed number makes the file the same at every bake.
void FixStreamNumber(std::string& ogg) {
    constexpr std::size_t kNumberAt = 14, kChecksumAt = 22, kHeaderSize = 27;
    const auto byte = [&](std::size_t at) -> std::uint32_t { return static_cast<std::uint8_t>(ogg[at]); };
    // Walks the Ogg pages. The last header byte counts the segments, and a table of their sizes
    // follows: two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
    for (std::size_t page = 0, end = 0; page + kHeaderSize <= ogg.size(); page = end) {
        const std::size_t segments = byte(page + kHeaderSize - 1);
        end = page + kHeaderSize + segments;
        for (std::size_t i = 0; i < segments; ++i) end += byte(page + kHeaderSize + i);
        ogg.replace(page + kNumberAt, 4, 4, '\1');
        // The checksum is reckoned with its own field at zero, and must be renewed because the
        // stream number is part of it.
        ogg.replace(page + kChecksumAt, 4, 4, '\0');
        std::uint32_t checksum = 0;
        for (std::size_t i = page; i < end; ++i) {
            checksum ^= byte(i) << 24;
            for (int bit = 0; bit < 8; ++bit) checksum = checksum << 1 ^ (checksum >> 31 ? 0x04c11db7 : 0);
        }
        for (int i = 0; i < 4; ++i) ogg[page + kChecksumAt + i] = static_cast<char>(checksum >> 8 * i);
    }
}

}  // namespace

// `start` must not be negative. On a loop of 100 samples, 30 samples added at 90 fill 90 to 99 and
// then 0 to 19. The early return for an empty track also avoids a division by zero below.
void Track::Add(const Track& other, int start, Vec2 gain) {
    if (!loops) samples.resize(std::max(samples.size(), start + other.samples.size()));
    if (samples.empty()) return;
    std::size_t place = start % samples.size();
    for (const Vec2& sample : other.samples) {
        samples[place] += sample * gain;
        if (++place == samples.size()) place = 0;
    }
}

// The input enters on the left, the left line feeds the right, and the right feeds the left again.
// With a feedback of 0.4 the echoes start at 1, 0.4 and 0.16, before the filter dulls them. Ten
// delays of tail are enough for the feedbacks in use: at 0.45 the tenth echo is below a
// thousandth.
Track Track::Echoes(float seconds, float feedback) const {
    Delay left(Samples(seconds)), right(Samples(seconds));
    float dull = 0.f;
    return Processed(*this, seconds * 10.f, [&](Vec2 in) {
        const Vec2 out(left.Out(), right.Out());
        dull += 0.4f * ((in.x + in.y) / 2.f + out.y * feedback - dull) + 1e-15f;
        left.In(dull);
        right.In(out.x * feedback);
        return out;
    });
}

Track Track::Reverberation(float seconds) const {
    // Delay lines of unrelated lengths that all feed one another, behind a few that smear the first attack.
    constexpr std::array kLengths{1123, 1499, 1783, 2129, 2539, 2903, 3389, 3907};
    std::vector<Delay> lines, smears{Delay(149), Delay(379), Delay(587)};
    std::array<float, kLengths.size()> gains{}, dull{};
    for (std::size_t i = 0; i < kLengths.size(); ++i) {
        lines.emplace_back(kLengths[i]);
        // The loss for one pass through a line, chosen so that any line falls to a thousandth
        // after `seconds`. For one second, the shortest line keeps about 0.84 a pass and the
        // longest 0.54.
        gains[i] = std::pow(0.001f, kLengths[i] / (seconds * kSampleRate));
    }
    float rumble = 0.f;
    return Processed(*this, seconds * 1.2f, [&](Vec2 stereo) {
        float in = (stereo.x + stereo.y) / 2.f;
        // Follows the lows, below about 180 Hz, and takes them out of the input so that the
        // reverberation does not boom.
        rumble += 0.025f * (in - rumble) + 1e-15f;
        in -= rumble;
        // All-pass filters: they spread an attack in time but leave the balance of frequencies as
        // it is.
        for (Delay& smear : smears) {
            const float held = in + 0.6f * smear.Out();
            in = smear.Out() - 0.6f * held;
            smear.In(held);
        }
        Vec2 out;
        float sum = 0.f;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A lowpass in the loop makes high tones die away sooner. The tiny constant keeps the
            // state out of the denormal range.
            dull[i] += 0.55f * (lines[i].Out() * gains[i] - dull[i]) + 1e-15f;
            sum += dull[i];
            out[i % 2] += dull[i];
        }
        // Taking a quarter of the sum from each of the eight lines mixes them without changing
        // their total energy, so the decay rests on the gains and the lowpass.
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i].In(dull[i] - sum * 2.f / lines.size() + (i & 2 ? in : -in));
        return out * 0.35f;
    });
}

// Cuts the end below 0.002 of the peak and fades the last 5 ms to zero against a click. A loop is
// left alone, since its length is its period. A track of pure silence also keeps its length, as
// nothing is below a peak of zero.
void Track::Trim() {
    if (loops) return;
    float peak = 0.f;
    for (const Vec2& sample : samples) peak = std::max(peak, Length(sample));
    while (!samples.empty() && Length(samples.back()) < peak * 0.002f) samples.pop_back();
    const std::size_t fade = std::min<std::size_t>(Samples(0.005f), samples.size());
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

// A running sum finds the loudest window: each sample enters and the one `span` earlier leaves.
// The sum covers both sides, hence the 2 in the mean. Silent and empty tracks return before the
// division.
void Track::Master(float decibels, float window) {
    constexpr float kKnee = 0.5f, kCeiling = 0.85f;
    const std::size_t span = std::min<std::size_t>(Samples(window), samples.size());
    double power = 0., most = 0.;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        power += glm::dot(samples[i], samples[i]);
        if (i >= span) power -= glm::dot(samples[i - span], samples[i - span]);
        most = std::max(most, power);
    }
    if (most == 0.) return;
    const float gain = std::pow(10.f, decibels / 20.f) / std::sqrt(most / (2. * span));
    for (Vec2& sample : samples) {
        for (int side = 0; side < 2; ++side) {
            const float size = std::abs(sample[side]) * gain, room = kCeiling - kKnee;
            // Linear up to the knee, then bent smoothly towards the ceiling, which it does not
            // pass: a size of 1 comes out near 0.81.
            sample[side] = Sign(sample[side]) * (size < kKnee ? size : kKnee + room * std::tanh((size - kKnee) / room));
        }
    }
}

std::string Track::EncodeWav() const {
    std::vector<float> mono;
    mono.reserve(samples.size());
    for (const Vec2& sample : samples) mono.push_back((sample.x + sample.y) / 2.f);
    return Encode(mono, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::string Track::EncodeOgg() const {
    std::vector<float> interleaved;
    for (const Vec2& sample : samples) interleaved.insert(interleaved.end(), {sample.x, sample.y});
    std::string ogg = Encode(interleaved, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    FixStreamNumber(ogg);
    return ogg;
}

}  // namespace bake
