#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SharedCode {

/// Cuts at every separator, and keeps the empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// Malformed input gives the replacement character.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);

/// Wraps a caption for a text mesh. Blanks and the word that opens a line are not counted, so lines run over.
std::string FormatCaption(std::string_view caption, int maxCharsPerLine);

/// -1, 0 or 1, comparing dotted numbers part by part. A missing or unreadable part counts as 0.
int CompareVersion(std::string_view v1, std::string_view v2);

}  // namespace SharedCode
