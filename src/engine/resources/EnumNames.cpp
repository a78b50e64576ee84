#include "engine/resources/EnumNames.h"

#include <cctype>

namespace engine::detail {

// The spelling ends in a list such as "{(Kind)-1, Kind::First, (Kind)1}]"; a value without a name ends in a number.
std::vector<EnumMember> ParseEnumSpelling(std::string_view spelling) {
    std::vector<EnumMember> members;
    std::string_view rest = spelling.substr(spelling.find("= ") + 3);
    rest.remove_suffix(2);
    for (int value = kFirstEnumValue; value < kFirstEnumValue + kEnumValueCount; ++value) {
        const std::size_t comma = rest.find(", ");
        const std::string_view item = rest.substr(0, comma);
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front())) || name.front() == '_')
            members.push_back({value, name});
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 2);
    }
    return members;
}

}  // namespace engine::detail
