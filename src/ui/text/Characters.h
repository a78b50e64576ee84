#pragma once

#include <string_view>

/// Counting in characters, for texts in UTF-8.
namespace Characters {

int Count(std::string_view text);
/// The first `count` characters.
std::string_view First(std::string_view text, int count);

}  // namespace Characters
