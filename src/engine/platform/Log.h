#pragma once

#include <fmt/core.h>

#include <string_view>

/// The log, on the standard error stream. An error is a fault of the game or its data: tests and scripted runs fail on
/// one. What the outside world may do at any time (a dead peer, a damaged save) is a warning.
namespace engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);
/// Lines below this level are dropped. Info at first.
void SetLevel(Level level);
/// The errors written since the program started.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
