#pragma once

#include <optional>
#include <string>
#include <string_view>

/// DES in CBC mode with PKCS#7 padding, and Base64. The strings hold raw bytes.
namespace engine::Cipher {

/// Nothing when the key or the vector is not 8 bytes long.
std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// Nothing, also, for a wrong length or wrong padding.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view vector);

std::string ToBase64(std::string_view bytes);
/// White space is passed over. Nothing for any other text that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine::Cipher
