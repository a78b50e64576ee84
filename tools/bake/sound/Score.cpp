/*
 * Turns written patterns and chord names into timed notes. ReadLine splits the chords into bars,
 * has ReadTokens cut the pattern into symbols with lengths, and repeats these until the bars are
 * full. Pitches resolves each symbol against the chord of its bar. Note and chord names share
 * TakeLetter, and text that cannot be read fails on the node it came from.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace bake {
namespace {

/// Takes a letter and its sharp or flat off the front of the text, and answers its semitones above C.
std::optional<int> TakeLetter(std::string_view& text) {
    // The position in this string is the number of semitones: C is 0, E is 4, F is 5 and B is 11.
    constexpr std::string_view kLetters = "C D EF G A B";
    if (text.empty() || kLetters.find(text.front()) == text.npos) return std::nullopt;
    // The result is not wrapped into an octave: Cb gives -1 and B# gives 12.
    const int shift = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    const int semitones = static_cast<int>(kLetters.find(text.front())) + shift;
    text.remove_prefix(shift ? 2 : 1);
    return semitones;
}

bool IsDigit(std::string_view text) {
    return text.size() == 1 && std::isdigit(static_cast<unsigned char>(text.front()));
}

std::optional<int> ParsePitch(std::string_view text) {
    const std::optional<int> letter = TakeLetter(text);
    if (!letter || !IsDigit(text)) return std::nullopt;
    // Octaves are a single digit, and the numbers are those of MIDI: A4 is 9 + 12 * 5 = 69.
    return *letter + 12 * (text.front() - '0' + 1);
}

std::vector<int> ChordPitches(std::string_view name, int lowestRoot, const DataNode& place) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},     {"5", {0, 7}},         {"dim", {0, 3, 6}},     {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::string_view quality = name;
    const std::optional<int> letter = TakeLetter(quality);
    if (!letter || !kQualities.contains(quality)) place.Fail(fmt::format("'{}' is not a chord", name));
    std::vector<int> pitches = kQualities.at(quality);
    // Puts the root at the first pitch of that name at or above `lowestRoot`: for C above 40 that
    // is 48. The remainder can be negative, hence the added 12.
    for (int& pitch : pitches) pitch += lowestRoot + ((*letter - lowestRoot) % 12 + 12) % 12;
    return pitches;
}

struct Token {
    std::string symbol;
    int length = 1;
};

std::vector<Token> ReadTokens(const DataNode& pattern) {
    std::vector<Token> tokens;
    int steps = 0;
    for (const std::string& word : Words(pattern.AsString())) {
        if (word == "|") {
            // Bar lines are optional and only check that the steps so far fill whole bars.
            if (steps % kStepsPerBar != 0) pattern.Fail(fmt::format("bar {} is not full", steps / kStepsPerBar + 1));
        } else if (word.find_first_not_of("xo.") == word.npos) {
            for (char hit : word) tokens.push_back({{hit}});
            steps += static_cast<int>(word.size());
        } else {
            const std::size_t colon = word.find(':');
            // With a colon the length starts at 0, so a word with no number after it keeps 0 and
            // is refused below. Lengths of at least 1 also ensure that ReadLine moves on.
            Token token{word.substr(0, colon), colon == word.npos ? 1 : 0};
            if (colon != word.npos) std::from_chars(&word[colon + 1], word.data() + word.size(), token.length);
            if (token.length < 1 || token.length > 1024) pattern.Fail(fmt::format("'{}' has no proper length", word));
            steps += token.length;
            tokens.push_back(std::move(token));
        }
    }
    // ReadLine takes a remainder by the number of tokens, which must not be 0.
    if (tokens.empty()) pattern.Fail("the pattern is empty");
    return tokens;
}

std::vector<int> Pitches(const std::string& symbol, const std::vector<int>& chord, const DataNode& place) {
    // A rest gives no pitches, but its length still passes.
    if (symbol == ".") return {};
    if (symbol == "c") return chord;
    if (symbol == "x" || symbol == "o") return {chord.front()};
    if (IsDigit(symbol) && symbol != "0") {
        // Digits count the chord's notes from 1 and go on an octave higher. On the triad 48, 52,
        // 55, a 5 is its second note plus 12, so 64.
        const int degree = symbol.front() - '1', size = static_cast<int>(chord.size());
        return {chord[degree % size] + degree / size * 12};
    }
    const std::optional<int> pitch = ParsePitch(symbol);
    if (!pitch) place.Fail(fmt::format("'{}' is not a note", symbol));
    return {*pitch};
}

}  // namespace

int ReadPitch(const DataNode& name) {
    const std::optional<int> pitch = ParsePitch(name.AsString());
    if (!pitch) name.Fail(fmt::format("'{}' is not a note", name.AsString()));
    return *pitch;
}

std::vector<Note> ReadLine(const DataNode& pattern, const DataNode& chords, int lowestRoot) {
    const std::vector<std::string> bars = Words(chords.AsString());
    const std::vector<Token> tokens = ReadTokens(pattern);
    const int end = static_cast<int>(bars.size()) * kStepsPerBar;
    std::vector<Note> notes;
    for (int step = 0, i = 0; step < end; ++i) {
        const Token& token = tokens[i % tokens.size()];
        // The chord is that of the bar where the token starts, and a note held over the bar line
        // keeps it.
        for (int pitch : Pitches(token.symbol, ChordPitches(bars[step / kStepsPerBar], lowestRoot, chords), pattern))
            notes.push_back({step, std::min(token.length, end - step), pitch, token.symbol == "o" ? 0.45f : 1.f});
        step += token.length;
    }
    return notes;
}

}  // namespace bake
