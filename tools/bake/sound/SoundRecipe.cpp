/*
 * Bakes a sound recipe to a mono effect by playing its voices over one another. A loop is closed
 * before the effects run, so that their tails wrap round the seam. Levelling comes last, since
 * everything before it changes the loudness.
 */
#include "bake/sound/SoundRecipe.h"

#include "bake/sound/Voice.h"

namespace bake {
namespace {

/// A loop's voices run this much too long, and the surplus fades out over the start as that fades in.
constexpr float kLoopOverlap = 0.1f;

// Expects voices played for `length` plus the overlap. The square roots keep the summed power
// even: halfway, both gains are 0.71.
void CloseLoop(Track& track, float length) {
    const int size = Samples(length), overlap = std::min(Samples(kLoopOverlap), size);
    track.samples.resize(size + overlap);
    for (int i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / overlap;
        track.samples[i] = track.samples[i] * std::sqrt(in) + track.samples[size + i] * std::sqrt(1.f - in);
    }
    track.samples.resize(size);
    track.loops = true;
}

}  // namespace

Track Synthesise(const DataNode& recipe) {
    recipe.AllowOnly({"layers", "length", "pitch", "level", "loop", "echo", "reverb"});
    const float length = Positive(recipe, "length", 0.3f);
    if (length > 60.f) recipe.At("length").Fail("must be at most 60 seconds");
    const bool loops = Flag(recipe, "loop");

    Track track;
    for (const Voice& voice : ReadVoices(recipe))
        voice.Play(track, Positive(recipe, "pitch", 440.f), loops ? length + kLoopOverlap : length);
    if (loops) CloseLoop(track, length);
    if (const DataNode* echo = recipe.Find("echo"))
        track.Add(track.Echoes(Positive(Exactly(*echo, 2)[0]), 0.4f), 0, Vec2(echo->Items()[1].AsFloat()));
    // Works on the track with its echoes already added, so they reverberate too.
    if (const DataNode* reverb = recipe.Find("reverb"))
        track.Add(track.Reverberation(Positive(Exactly(*reverb, 2)[0])), 0, Vec2(reverb->Items()[1].AsFloat()));
    // Both sides get the mean, so the level is measured on the same signal that EncodeWav writes.
    for (Vec2& sample : track.samples) sample = Vec2((sample.x + sample.y) / 2.f);
    track.Trim();
    track.Master(Number(recipe, "level", -18.f), 0.1f);
    return track;
}

void BakeSounds(Job& job) {
    ForEachRecipe(job.Recipes(),
                  [&](const Recipe& recipe) { job.Write(recipe.path + ".wav", Synthesise(recipe.node).EncodeWav()); });
}

}  // namespace bake
