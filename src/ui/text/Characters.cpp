/*
 * Counts and cuts UTF-8 text at the bytes that start a character.
 */
#include "ui/text/Characters.h"

#include <algorithm>

namespace Characters {
namespace {

// Continuation bytes have the form 10xxxxxx; all others start a character.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

int Count(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view First(std::string_view text, int count) {
    // For "aéb" and a count of 2, the b at byte 3 is one start too many, so the first 3 bytes are
    // returned. A count of zero or less gives an empty view.
    for (std::size_t end = 0; end < text.size(); ++end)
        if (StartsCharacter(text[end]) && count-- <= 0) return text.substr(0, end);
    return text;
}

}  // namespace Characters
