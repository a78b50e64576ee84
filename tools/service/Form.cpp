/*
 * Decodes URL-encoded fields and parses the numbers and lists inside them. The constructor splits
 * the text into fields and unescapes them once; the getters then look them up, and malformed input
 * ends in a BadRequest. CheckString is the counterpart to the hashes that requests carry.
 */
#include "service/Form.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace service {
namespace {

// The whole text must be the number: an empty text, "12a", "+5" or a value too large for the type
// is refused.
template <class Number, class... Base>
Number Parse(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number, base...);
    if (result.ec != std::errc() || result.ptr != end) throw BadRequest("a number is malformed");
    return number;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // With "%4" at the start, i + 2 equals the size of 2 and is refused; "%41" passes and
        // gives "A".
        if (i + 2 >= text.size()) throw BadRequest("an escape is cut short");
        plain += static_cast<char>(Parse<unsigned char>(text.substr(i + 1, 2), 16));
        i += 2;
    }
    return plain;
}

std::uint32_t SumOfCodeUnits(std::string_view utf8) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        const int length = std::countl_one(lead);
        // The leading ones of the first byte give the sequence's length, and the mask drops them.
        // For C3 A9 the length is 2, the lead leaves 3, and one more byte makes it E9.
        std::uint32_t code = lead & (0x7Fu >> length);
        for (int more = length - 1; more > 0 && i < utf8.size(); --more) code = (code << 6) | (utf8[i++] & 0x3F);
        // A code beyond 0xFFFF counts as its two surrogates: 0x1F600 adds 0xD83D and 0xDE00.
        sum += code < 0x10000 ? code : 0xD800 + ((code - 0x10000) >> 10) + 0xDC00 + (code & 0x3FF);
    }
    return sum;
}

}  // namespace

Form::Form(std::string_view encoded) {
    for (const std::string_view field : Split(encoded, '&')) {
        const std::size_t equals = field.find('=');
        if (equals == field.npos) throw BadRequest("a field has no value");
        // Unescaped only after the splitting, so an escaped "&" or "=" stays part of its text. A
        // repeated key keeps its last value.
        m_Fields[Unescape(field.substr(0, equals))] = Unescape(field.substr(equals + 1));
    }
}

const std::string& Form::Text(const std::string& key) const {
    if (!Has(key)) throw BadRequest("the field " + key + " is missing");
    return m_Fields.at(key);
}

std::string Form::EscapedText(const std::string& key) const {
    // The second pass, after the constructor's: "%2525" was stored as "%25" and comes out as "%".
    return Unescape(Text(key));
}

std::int64_t Form::Number(const std::string& key) const {
    return ParseNumber(Text(key));
}

// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(separator), text.size());
        if (length > 0) pieces.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

std::int64_t ParseNumber(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::int64_t ParseCounter(std::string_view text) {
    // Far enough below the largest integer that the sums of the board stay within it.
    constexpr double kLargest = 1e12;
    const double counter = Parse<double>(text);
    // Phrased as a negation so that NaN, which from_chars accepts, fails too. The cast below drops
    // a fraction: 2.9 becomes 2.
    if (!(counter >= 0. && counter <= kLargest)) throw BadRequest("a counter is out of range");
    return static_cast<std::int64_t>(counter);
}

std::string CheckString(std::string_view text) {
    const std::string digits = std::to_string(SumOfCodeUnits(text));
    std::string check;
    // For "A" the sum is 65: the digit 5 has code 53 and 6 has code 54, which gives "535546".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) check += std::to_string(*digit) + *digit;
    return check;
}

}  // namespace service
