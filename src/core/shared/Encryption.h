#pragma once

#include <string>
#include <string_view>

/// The cipher of stored strings: DES in CBC mode, with one 8-character setting as both key and IV, written in Base64.
/// It keeps saves from being edited by hand and is no protection for secrets. Existing saves rely on every detail.
class Encryption {
public:
    static std::string Key();
    /// Throws a DataError that names where the key was set unless it has the 8 characters that the cipher needs.
    static void CheckKey();

    /// Each gives the empty string for an empty one, and for any failure.
    static std::string EncryptStringToString(std::string_view data);
    static std::string DecryptStringToString(std::string_view data);
};
