/*
 * Cuts a text at delimiter characters without losing any, so the pieces joined together give the
 * text again.
 */
#include "devtools/StringExtensionMethods.h"

#include "engine/platform/Log.h"

using namespace engine;

namespace StringExtensionMethods {

std::vector<std::string> SplitAndKeep(std::string_view strTargetString, std::string_view delims,
                                      SplitOptions splSplitOptions) {
    constexpr std::size_t kMostCuts = 9000;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; (at = strTargetString.find_first_of(delims, at)) != std::string_view::npos; ++at) {
        if (pieces.size() == kMostCuts) {
            Log::Error("infinite loop detected");
            break;
        }
        // The delimiter ends its piece or opens the next: "a,b" gives "a," and "b", or "a" and
        // ",b".
        const std::size_t cut = splSplitOptions == SplitOptions::AFTER_DELIMITER ? at + 1 : at;
        pieces.emplace_back(strTargetString.substr(start, cut - start));
        start = cut;
    }
    // After the limit is hit, this last piece holds the whole uncut rest.
    pieces.emplace_back(strTargetString.substr(start));
    return pieces;
}

}  // namespace StringExtensionMethods
