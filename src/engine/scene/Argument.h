#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// What a message or a call by name carries.
using Argument = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>>;

/// The name of a message, in data. Loading checks that some component type has a method of that name.
struct MessageName {
    std::string name;
};

/// Each gives a method its parameter, or false when the argument does not fit. A text, or the first entry of a list of
/// texts, converts to a bool, an int or a float.
bool ConvertArgument(const Argument& argument, bool& parameter);
bool ConvertArgument(const Argument& argument, int& parameter);
bool ConvertArgument(const Argument& argument, float& parameter);
bool ConvertArgument(const Argument& argument, std::string& parameter);
bool ConvertArgument(const Argument& argument, std::vector<std::string>& parameter);

}  // namespace engine
