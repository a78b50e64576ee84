#pragma once

#include "drive/subcommands/Subcommand.h"

namespace drive {

/// Lets an option take the names of an enumeration.
template <class E>
CLI::CheckedTransformer ChoicesOf() {
    std::vector<std::pair<std::string, E>> choices;
    for (const auto& [number, name] : engine::EnumMembers<E>())
        if (name != "Length") choices.emplace_back(name, static_cast<E>(number));
    return CLI::CheckedTransformer(choices, CLI::ignore_case);
}

}  // namespace drive
