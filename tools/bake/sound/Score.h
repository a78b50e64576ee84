#pragma once

#include <vector>

#include "bake/Fields.h"

/// The notation of songs. Time is in sixteenth notes, pitch in MIDI numbers (A4 is 69).
namespace bake {

inline constexpr int kStepsPerBar = 16;

struct Note {
    int step;
    int length;
    int pitch;
    float force;

    bool operator==(const Note&) const = default;
};

/// The notes of one line through a section that has one chord to a bar. The pattern repeats until the bars are full.
/// A chord's root is taken from the octave that starts at `lowestRoot`.
std::vector<Note> ReadLine(const DataNode& pattern, const DataNode& chords, int lowestRoot);
/// A pitch written as "C4", "F#2" or "Bb5".
int ReadPitch(const DataNode& name);

}  // namespace bake
