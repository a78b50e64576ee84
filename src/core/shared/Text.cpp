/*
 * Cuts, trims, converts and compares text for the other helpers. Split and Trim copy nothing: they
 * return views into the caller's text, which must outlive them. FormatCaption and CompareVersion
 * are built on Split, the first counting decoded characters rather than bytes, the second reading
 * each part with ParseInt.
 */
#include "core/shared/Text.h"

#include <algorithm>
#include <bit>

#include "core/shared/Parsers.h"

namespace SharedCode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Empty parts are dropped, so "1..2" compares like "1.2".
std::vector<std::string_view> VersionParts(std::string_view version) {
    auto parts = Split(version, '.');
    std::erase(parts, std::string_view());
    return parts;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest after the last separator is always added, so an empty text gives one empty piece
    // and the result is never empty.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits of the first byte give the length of the sequence: 0 for ASCII, 2
        // to 4 for longer ones, and 1 for a stray continuation byte. For E2 82 AC the length is 3,
        // the mask leaves 2, and two more bytes make it 0x20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops at the first byte that is no continuation, without consuming it, so a cut-off
        // sequence does not swallow the character after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        const bool valid = missing == 0 && length != 1 && length <= 4 && character <= 0x10FFFF;
        characters += valid ? character : kReplacement;
    }
    return characters;
}

void AppendUtf8(std::string& text, char32_t character) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, so they are written as the
    // replacement character.
    if (character > 0x10FFFF || (character >= 0xD800 && character < 0xE000)) character = kReplacement;
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead, which also picks the lead's marker bits. 0x20AC needs two,
    // giving E2 82 AC.
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

std::string FormatCaption(std::string_view caption, int maxCharsPerLine) {
    std::string wrapped;
    int count = 0;
    for (std::string_view word : Split(caption, ' ')) {
        count += static_cast<int>(DecodeUtf8(word).size());
        const bool breaksItself = word.find('\n') != word.npos;
        // The word that reaches the limit moves to a new line and the count restarts without it.
        // With a limit of 6, "one two three" breaks before "two", and "three" stays on that line.
        // A word with its own line break restarts the count but gets no extra break.
        if (count >= maxCharsPerLine || breaksItself) {
            count = 0;
            if (!breaksItself) wrapped += '\n';
        }
        wrapped.append(word).append(" ");
    }
    return wrapped;
}

int CompareVersion(std::string_view v1, std::string_view v2) {
    const auto parts1 = VersionParts(v1), parts2 = VersionParts(v2);
    for (std::size_t i = 0; i < std::max(parts1.size(), parts2.size()); ++i) {
        // Parts compare as numbers, not as text, so "1.10" is later than "1.9", and "1.0" equals
        // "1".
        const int a = i < parts1.size() ? ParseInt(parts1[i]) : 0;
        const int b = i < parts2.size() ? ParseInt(parts2[i]) : 0;
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

}  // namespace SharedCode
