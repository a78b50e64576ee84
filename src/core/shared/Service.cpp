/*
 * Builds the addresses of the web service and puts text into the forms that its requests use. The
 * endpoint addresses go through EndpointUrl, which chooses between the live host and a development
 * host, both read from the settings at each call.
 */
#include "core/shared/Service.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

#include "core/shared/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace SharedCode {

std::string ServiceUrl(std::string_view path) {
    const std::string& host = Settings::Get("serviceHost").AsString();
    return host.empty() ? "" : fmt::format("https://{}{}", host, path);
}

namespace {

std::string EndpointUrl(std::string_view path) {
    // The development host, over plain http, is used only in a development editor whose platform
    // name does not begin with "Mac".
    if (!Settings::IsDevelopmentEditor() || Device::PlatformName().starts_with("Mac")) return ServiceUrl(path);
    return fmt::format("http://{}{}", Settings::Get("developmentHost").AsString(), path);
}

}  // namespace

std::string ServiceUrl_Data() {
    return EndpointUrl("/DataRequest.aspx");
}

std::string ServiceUrl_Support() {
    return EndpointUrl("/AddInSupport.aspx");
}

// Sums the characters, then walks the decimal digits of the sum from last to first, writing each
// one's character code followed by the digit itself. "A" sums to 65, so the result is "535" for
// the 5 and "546" for the 6: "535546".
std::string CreateSerial(std::string_view data) {
    // The service sums UTF-16 code units, so a character beyond 16 bits counts as its two surrogates.
    std::uint32_t sum = 0;
    for (char32_t c : DecodeUtf8(data)) sum += c < 0x10000 ? c : 0xD800 + ((c - 0x10000) >> 10) + 0xDC00 + (c & 0x3FF);

    // The unsigned sum wraps at 32 bits without undefined behaviour. Read as signed it may be
    // negative, and the minus sign is then encoded like a digit, as "45-".
    const std::string digits = std::to_string(static_cast<std::int32_t>(sum));
    std::string serial;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) serial += std::to_string(*digit) + *digit;
    return serial;
}

// Works on bytes, so a character beyond ASCII becomes one escape for each of its UTF-8 bytes. A
// blank turns into a plus, and a real plus is escaped to keep the two apart: "a b+c" gives
// "a+b%2bc".
std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte > 0x7E || kReserved.find(character) != kReserved.npos) {
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
        } else {
            escaped += character == ' ' ? '+' : character;
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must lie inside the text and be hexadecimal; otherwise the percent sign is
        // kept as an ordinary character, as in "5%" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            // The byte is appended directly, so "%2b" gives a plus that is not then turned into a
            // blank.
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace SharedCode
