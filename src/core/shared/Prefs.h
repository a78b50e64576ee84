#pragma once

#include <string>
#include <string_view>

/// Enciphered values in the preferences store.
namespace SharedCode {

void Prefs_WriteString(std::string_view prefKey, std::string_view value);
/// The default when the key is absent; empty when the value cannot be deciphered.
std::string Prefs_ReadString(std::string_view prefKey, std::string_view strDefault = {});
/// The text of a stored document, or the default when the key is absent. A value stored as plain XML was not written by
/// the game, and is deleted unless it is allowed. A damaged value gives a text that does not parse.
std::string Prefs_ReadXml(std::string_view prefKey, std::string_view defaultValue = {}, bool allowUnencrypted = false);

}  // namespace SharedCode
