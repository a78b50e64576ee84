/*
 * Renders a song recipe to one stereo track. The seats of the band become players first, because
 * Arrange then hands the notes to them and answers the length that sizes the silence under all
 * lines. The players' lines are rendered in parallel, then summed one after another with two
 * shared sends, echo and hall. Trimming and mastering come last, on the whole mix.
 */
#include "bake/sound/Song.h"

#include <fmt/format.h>

#include "bake/Parallel.h"
#include "bake/sound/Score.h"
#include "bake/sound/SoundRecipe.h"
#include "bake/sound/Voice.h"

using namespace engine;

namespace bake {
namespace {

constexpr float kLoudness = -19.f;  ///< Decibels, over the loudest few seconds.
constexpr float kLoudnessWindow = 4.f;
constexpr float kHeldShare = 0.9f;  ///< Of its last step, so that repeated notes are heard apart.

/// One instrument of the band, with its line through the whole song and its place in the mix.
struct Player {
    std::vector<Voice> voices;
    int lowestRoot;
    float level, pan, reverb, echo, pump;
    std::vector<Note> notes;
};

// A seat without a root takes its chords from 48 upwards, which is the C two octaves below the one
// above A4.
Player ReadPlayer(Job& job, const Recipe& song, const DataNode& seat) {
    seat.AllowOnly({"use", "root", "level", "pan", "reverb", "echo", "pump"});
    const DataNode* root = seat.Find("root");
    return {ReadVoices(job.Use(seat.At("use"), song, kSoundEnding).node),
            root ? ReadPitch(*root) : 48,
            Number(seat, "level", 0.f),
            Number(seat, "pan", 0.f),
            Number(seat, "reverb", 0.f),
            Number(seat, "echo", 0.f),
            Number(seat, "pump", 0.f)};
}

/// Hands out the sections' notes in playing order, and answers the song's length in steps.
int Arrange(const DataNode& song, std::map<std::string, Player>& band) {
    const DataNode& sections = song.At("sections");
    int start = 0;
    for (const DataNode& name : AtLeast(song.At("order"), 1)) {
        const DataNode* written = sections.Find(name.AsString());
        if (!written) name.Fail(fmt::format("there is no section '{}'", name.AsString()));
        const DataNode section = WithLikeness(sections, *written);
        const DataNode& chords = section.At("chords");
        for (const DataNode& line : section.Entries()) {
            if (line.Key() == "chords") continue;
            const auto player = band.find(line.Key());
            if (player == band.end()) line.Fail("the band has nobody of this name");
            // ReadLine counts steps from the section's own start, so a copy of each note is
            // shifted to its place in the song.
            for (Note note : ReadLine(line, chords, player->second.lowestRoot)) {
                note.step += start;
                player->second.notes.push_back(note);
            }
        }
        // Each word of the chords stands for one bar: four chords move the next section on by 64
        // steps.
        start += static_cast<int>(Words(chords.AsString()).size()) * kStepsPerBar;
    }
    return start;
}

/// Plays a player's notes at the player's level: a mean power over its loudest bar, so that any instrument mixes alike.
void PlayLine(const Player& player, float stepSeconds, Track& track) {
    // Notes of equal pitch and length share one rendering. Force and position are left out of the
    // key because they are applied as the rendering is added.
    std::map<std::pair<int, int>, Track> played;
    for (const Note& note : player.notes) {
        const auto [sound, isNew] = played.try_emplace({note.pitch, note.length});
        if (isNew)
            for (const Voice& voice : player.voices)
                voice.Play(sound->second, 440.f * std::exp2((note.pitch - 69) / 12.f),
                           (note.length - 1 + kHeldShare) * stepSeconds);
        track.Add(sound->second, Samples(note.step * stepSeconds),
                  Vec2(1.f - player.pan, 1.f + player.pan) * note.force);
    }
    constexpr float kHeadroom = -36.f;
    // Levelled before the pump, so that the dips do not raise the measured gain.
    track.Master(kHeadroom + player.level, stepSeconds * kStepsPerBar);
    if (player.pump == 0.f) return;
    // Dips on every beat to make room for the kick drum.
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        // Position within a beat of four steps, from 0 to 1. The dip is full at 0.05, gone by 0.55
        // and returns from 0.97. With a pump of 0.4, the gain at 0.3 is 1 - 0.4 * 0.5 = 0.8.
        const float beat = std::fmod(i / (4. * stepSeconds * kSampleRate), 1.);
        track.samples[i] *=
            1.f - player.pump * std::max(InverseLerp(0.55f, 0.05f, beat), InverseLerp(0.97f, 1.f, beat));
    }
}

}  // namespace

Track Perform(Job& job, const Recipe& song) {
    const DataNode& node = song.node;
    node.AllowOnly({"tempo", "loop", "hall", "band", "sections", "order"});
    // A beat is four steps, so a step lasts 60 / 4 / tempo seconds: 0.125 at a tempo of 120.
    const float stepSeconds = 15.f / Count(node.At("tempo"), 30, 300);
    std::map<std::string, Player> band;
    for (const DataNode& seat : node.At("band").Entries()) band.emplace(seat.Key(), ReadPlayer(job, song, seat));
    const Track silence{std::vector<Vec2>(Samples(Arrange(node, band) * stepSeconds)), Flag(node, "loop", true)};

    // The pointers give the map's players an index for the parallel loop. They stay valid because
    // the band no longer changes.
    std::vector<const Player*> players;
    players.reserve(band.size());
    for (const auto& [name, player] : band) players.push_back(&player);
    std::vector<Track> lines(players.size(), silence);
    // A job writes to its own line alone, so no lock is needed.
    ParallelFor(static_cast<int>(players.size()), [&](int i) { PlayLine(*players[i], stepSeconds, lines[i]); });

    Track mix = silence, toEcho = silence, toHall = silence;
    for (std::size_t i = 0; i < players.size(); ++i) {
        mix.Add(lines[i], 0, Vec2(1.f));
        toEcho.Add(lines[i], 0, Vec2(players[i]->echo));
        toHall.Add(lines[i], 0, Vec2(players[i]->reverb));
    }
    // The echo falls three steps behind, across the beat, at any tempo.
    mix.Add(toEcho.Echoes(stepSeconds * 3.f, 0.45f), 0, Vec2(1.f));
    mix.Add(toHall.Reverberation(Positive(node, "hall", 2.2f)), 0, Vec2(1.f));
    // Leaves a looping song at its full length, so it still ends on a bar.
    mix.Trim();
    mix.Master(kLoudness, kLoudnessWindow);
    return mix;
}

void BakeSongs(Job& job) {
    ForEachRecipe(job.Recipes(),
                  [&](const Recipe& song) { job.Write(song.path + ".ogg", Perform(job, song).EncodeOgg()); });
}

}  // namespace bake
