/*
 * Converts the loosely typed value of a message or call to the type of a method's parameter. Each
 * overload first looks for a held value that fits and for text that can be read as one, and
 * returns false when neither is there.
 */
#include "engine/scene/Argument.h"

#include <charconv>

namespace engine {
namespace {

// The result points into the argument and lives no longer than it. An empty list gives null, like
// an argument without text.
const std::string* FirstText(const Argument& argument) {
    if (const auto* texts = std::get_if<std::vector<std::string>>(&argument))
        return texts->empty() ? nullptr : &texts->front();
    return std::get_if<std::string>(&argument);
}

template <class Held, class T>
bool Take(const Argument& argument, T& parameter) {
    const Held* held = std::get_if<Held>(&argument);
    if (held) parameter = static_cast<T>(*held);
    return held != nullptr;
}

// The whole text must be the number: "12px" fails, and so does "1.5" for an int. The parameter may
// still have changed, as "12px" stores 12 before the check of the end.
template <class T>
bool ParseNumber(const Argument& argument, T& parameter) {
    const std::string* text = FirstText(argument);
    if (!text) return false;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parameter);
    return error == std::errc() && end == text->data() + text->size();
}

}  // namespace

bool ConvertArgument(const Argument& argument, bool& parameter) {
    const std::string* text = FirstText(argument);
    if (!text) return Take<bool>(argument, parameter);
    // Text that is neither true nor false leaves the parameter false and fails.
    parameter = *text == "true" || *text == "True";
    return parameter || *text == "false" || *text == "False";
}

bool ConvertArgument(const Argument& argument, int& parameter) {
    return Take<int>(argument, parameter) || ParseNumber(argument, parameter);
}

bool ConvertArgument(const Argument& argument, float& parameter) {
    // An int widens to a float, but a held float does not fit an int parameter.
    return Take<float>(argument, parameter) || Take<int>(argument, parameter) || ParseNumber(argument, parameter);
}

bool ConvertArgument(const Argument& argument, std::string& parameter) {
    const std::string* text = FirstText(argument);
    if (text) parameter = *text;
    return text != nullptr;
}

bool ConvertArgument(const Argument& argument, std::vector<std::string>& parameter) {
    const auto* text = std::get_if<std::string>(&argument);
    if (text) parameter = {*text};
    return text || Take<std::vector<std::string>>(argument, parameter);
}

}  // namespace engine
