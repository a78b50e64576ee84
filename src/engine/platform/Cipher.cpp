/*
 * Encrypts and decrypts strings through OpenSSL and turns bytes into Base64 text and back. Encrypt
 * and Decrypt share Transform and differ in one flag. Failures come back as an empty optional, not
 * as an exception or a partial result.
 */
#include "engine/platform/Cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::Cipher {
namespace {

constexpr std::size_t kBlockSize = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> Transform(std::string_view input, std::string_view key, std::string_view vector,
                                     bool encrypt) {
    // The library reads 24 key bytes and 8 vector bytes through bare pointers, without knowing the
    // lengths, so they are checked here.
    if (key.size() != kBlockSize || vector.size() != kBlockSize) return std::nullopt;
    // Triple DES with one key three times is single DES, which the library offers only through an optional module.
    const std::string tripleKey = std::string(key).append(key).append(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so the output can outgrow the input by a whole block: 8 bytes of
    // plain text become 16.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // Final writes the last block behind what Update wrote, hence the offset. When decrypting,
    // this is also where wrong padding shows.
    if (!EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Transform(plain, key, vector, true);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Transform(cipher, key, vector, false);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one more for the terminating zero that the
    // library writes. 5 bytes need 9 places, and the resize to the returned length leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // A foreign character is allowed just in the closing padding; when there is none, the search
    // gives npos, which passes. "TQ==" has its first at 2, which is not below 4 - 2, while "A==="
    // has it at 1 and is refused. Empty text passes and gives empty bytes.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(kAlphabet) < digits.size() - padding) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Room(bytes), Bytes(digits), static_cast<int>(digits.size()));
    // The library decodes padding as zero bytes, which are cut off here: "TQ==" gives 3 bytes, of
    // which 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine::Cipher
