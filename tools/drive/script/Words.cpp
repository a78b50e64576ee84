/*
 * Splits a script line into words once, in the constructor, and then hands them out through an
 * index that only moves forward. Each word remembers whether it was quoted, so that text in quotes
 * is not taken for a keyword or a number by the methods that look ahead.
 */
#include "drive/script/Words.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>

#include "drive/Session.h"

namespace drive {
namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12" gives 12, but "12x", "1.5" as an int and an empty
    // text give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    // Skipping blanks at the end of the line ends the loop. A # counts only where a word would
    // start, so a#b stays one word.
    while ((in >> std::ws).good() && in.peek() != '#') {
        Word& word = m_Words.emplace_back(Word{.quoted = in.peek() == '"'});
        if (!(in >> std::quoted(word.text))) throw Failure("a quote is not closed");
    }
}

bool Words::NextIsNumber() const {
    // Reads as a float, so it also holds for words such as 2.5, which TakeInt refuses.
    return !IsEmpty() && !m_Words[m_Next].quoted && ParseNumber<float>(m_Words[m_Next].text);
}

bool Words::TakeIf(std::string_view keyword) {
    const bool found = !IsEmpty() && !m_Words[m_Next].quoted && m_Words[m_Next].text == keyword;
    if (found) ++m_Next;
    return found;
}

std::string Words::Take() {
    if (IsEmpty()) throw Failure("the line ends too early");
    return m_Words[m_Next++].text;
}

int Words::TakeInt() {
    const std::string word = Take();
    if (const auto number = ParseNumber<int>(word)) return *number;
    throw Failure(fmt::format("'{}' is not a whole number", word));
}

float Words::TakeFloat() {
    const std::string word = Take();
    if (const auto number = ParseNumber<float>(word)) return *number;
    throw Failure(fmt::format("'{}' is not a number", word));
}

int Words::TakeMember(const std::vector<engine::EnumMember>& members) {
    const std::string word = Take();
    std::string names;
    for (const engine::EnumMember& member : members) {
        // Length is neither accepted nor listed in the message.
        if (member.name == "Length") continue;
        if (member.name == word) return member.value;
        names += fmt::format(" {}", member.name);
    }
    throw Failure(fmt::format("'{}' is none of{}", word, names));
}

void Words::RequireEnd() const {
    if (!IsEmpty()) throw Failure(fmt::format("'{}' is one word too many", m_Words[m_Next].text));
}

}  // namespace drive
