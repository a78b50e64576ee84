/*
 * Compares the cipher with the openssl command as an independent reference, in both directions,
 * and checks which keys, cipher texts and Base64 texts are refused.
 */
#include "engine/platform/Cipher.h"

#include <gmock/gmock.h>

#include <cstdio>

using namespace engine;

namespace {

std::string OutputOf(const std::string& command) {
    std::string output(4096, '\0');
    FILE* pipe = popen(command.c_str(), "r");
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

}  // namespace

TEST(Cipher, AgreesWithSingleDesOfTheOpensslCommand) {
    for (const std::string plain : {"", "1", "8 bytes!", "<Profiles Name=\"\xC3\xA9\xE2\x82\xAC\" />"}) {
        // The key and the initial vector are the hexadecimal bytes of the two strings used below.
        // The text goes through %s, so printf adds no newline and reads no format in it. It stands
        // in single quotes and so must not contain one.
        const std::string expected = OutputOf("printf %s '" + plain +
                                              "' | openssl enc -des-cbc -provider legacy -provider default -a -A"
                                              " -K 6162636465666768 -iv 3132333435363738");
        EXPECT_EQ(Cipher::ToBase64(Cipher::Encrypt(plain, "abcdefgh", "12345678").value()), expected);
        EXPECT_EQ(Cipher::Decrypt(Cipher::FromBase64(expected).value(), "abcdefgh", "12345678"), plain);
    }
}

TEST(Cipher, RefusesAWrongKeyLengthOrPadding) {
    const std::string cipher = Cipher::Encrypt("some plain text", "abcdefgh", "abcdefgh").value();
    EXPECT_FALSE(Cipher::Encrypt("x", "short", "abcdefgh"));
    // Lengths 0, 7 and 15 are not one or more whole blocks. Length 8 is, but it decrypts to "some
    // pla", whose last byte is no valid padding.
    for (const std::size_t length : {0, 7, 8, 15})
        EXPECT_FALSE(Cipher::Decrypt(cipher.substr(0, length), "abcdefgh", "abcdefgh")) << length;
}

TEST(Cipher, Base64IsStrictExceptForWhiteSpace) {
    EXPECT_EQ(Cipher::FromBase64(" Zm9v\r\nYg== "), "foob");
    EXPECT_EQ(Cipher::FromBase64(""), "");
    for (const char* text : {"Zm9", "Zm9v!A==", "Z===", "====", "Zg==Zg==", "<a/>"})
        EXPECT_FALSE(Cipher::FromBase64(text)) << text;
}
