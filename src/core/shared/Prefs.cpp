/*
 * Keeps text in the preferences store in enciphered form and reads it back. Writing enciphers
 * before it stores, and reading gives the caller's default only when the key is absent. The XML
 * reader first tries the stored text as a plain document, and deciphers it only if that fails.
 */
#include "core/shared/Prefs.h"

#include "core/shared/Encryption.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Xml.h"

using namespace engine;

namespace SharedCode {

void Prefs_WriteString(std::string_view prefKey, std::string_view value) {
    std::string cipher = Encryption::EncryptStringToString(value);
    // An empty cipher for a text that is not empty means that enciphering failed. Returning here
    // leaves the earlier value under the key untouched.
    if (cipher.empty() && !value.empty())
        return Log::Error("{} was not stored: the setting cipherKey must have 8 characters", prefKey);
    Prefs().SetString(prefKey, std::move(cipher));
}

std::string Prefs_ReadString(std::string_view prefKey, std::string_view strDefault) {
    if (!Prefs().HasKey(prefKey)) return std::string(strDefault);
    return Encryption::DecryptStringToString(Prefs().GetString(prefKey));
}

std::string Prefs_ReadXml(std::string_view prefKey, std::string_view defaultValue, bool allowUnencrypted) {
    if (!Prefs().HasKey(prefKey)) return std::string(defaultValue);
    const std::string stored = Prefs().GetString(prefKey);
    // A key that holds an empty text gives an empty text, not the default.
    if (stored.empty()) return {};

    if (const XmlNode plain = XmlNode::Parse(stored)) {
        if (allowUnencrypted) return plain.OuterXml();
        // With the key gone, later reads give the default as well.
        Prefs().DeleteKey(prefKey);
        return std::string(defaultValue);
    }

    std::string text = Encryption::DecryptStringToString(stored);
    std::string error;
    if (const XmlNode document = XmlNode::Parse(text, &error)) return document.OuterXml();
    Log::Debug("the stored value {} is no document: {}", prefKey, error);
    return text;
}

}  // namespace SharedCode
