/*
 * Turns strings into Base64 cipher text and back. Both directions read the key setting anew on
 * each call and pass it as key and IV, so a string can be read back only under the setting it was
 * written with. Decrypted bytes are then brought to UTF-8 according to the byte order mark they
 * start with.
 */
#include "core/shared/Encryption.h"

#include "core/shared/Text.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Settings.h"

using namespace engine;
using namespace std::string_view_literals;

namespace {

struct WideEncoding {
    std::string_view mark;
    bool bigEndian;
};

// A mark is as long as its encoding's units. The longer ones come first, as one starts like a shorter one.
constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};

std::string ToUtf8(std::string_view bytes, const WideEncoding& encoding) {
    const std::size_t size = encoding.mark.size();
    // Gives 0 for a unit that would run past the end, so the look-ahead for a second surrogate
    // needs no check of its own.
    const auto unitAt = [&](std::size_t at) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < size && at + size <= bytes.size(); ++i)
            unit = unit << 8 | static_cast<unsigned char>(bytes[at + (encoding.bigEndian ? i : size - 1 - i)]);
        return unit;
    };
    std::string text;
    // Starts behind the mark. Leftover bytes too few for a whole unit are dropped.
    for (std::size_t at = size; at + size <= bytes.size(); at += size) {
        char32_t character = unitAt(at);
        const bool surrogatePair = character >> 10 == 0xD800 >> 10 && unitAt(at + size) >> 10 == 0xDC00 >> 10;
        // Moving `at` here makes the loop skip the second half. D83D and DE00 give 0x10000 + (0x3D
        // << 10 | 0x200), which is 0x1F600.
        if (surrogatePair) character = 0x10000 + ((character & 0x3FF) << 10 | (unitAt(at += size) & 0x3FF));
        SharedCode::AppendUtf8(text, character);
    }
    return text;
}

std::string ReadText(std::string_view bytes) {
    for (const WideEncoding& encoding : kWideEncodings)
        if (bytes.starts_with(encoding.mark)) return ToUtf8(bytes, encoding);
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    return std::string(bytes.substr(bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0));
}

}  // namespace

std::string Encryption::Key() {
    return Settings::Get("cipherKey").AsString();
}

void Encryption::CheckKey() {
    const DataNode& key = Settings::Get("cipherKey");
    // The conversions below don't call this, so a key of another length reaches the cipher
    // unchecked by them.
    if (key.AsString().size() != 8) key.Fail("must have 8 characters");
}

std::string Encryption::EncryptStringToString(std::string_view data) {
    if (data.empty()) return {};
    const auto cipher = Cipher::Encrypt(data, Key(), Key());
    return cipher ? Cipher::ToBase64(*cipher) : "";
}

std::string Encryption::DecryptStringToString(std::string_view data) {
    if (data.empty()) return {};
    const auto cipher = Cipher::FromBase64(data);
    // Bad Base64 skips the cipher and ends in the same empty string as a failed decryption.
    const auto plain = cipher ? Cipher::Decrypt(*cipher, Key(), Key()) : std::nullopt;
    return plain ? ReadText(*plain) : "";
}
