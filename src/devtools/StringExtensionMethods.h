#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace StringExtensionMethods {

enum class SplitOptions { BEFORE_DELIMITER, AFTER_DELIMITER };

/// Cuts at each of the characters of `delims`, and keeps them in the pieces. After 9000 cuts it gives up, with an
/// error.
std::vector<std::string> SplitAndKeep(std::string_view strTargetString, std::string_view delims,
                                      SplitOptions splSplitOptions);

}  // namespace StringExtensionMethods
