/*
 * Sends the lines through one stderr logger, built on first use, and counts the errors on the way.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>

namespace engine::Log {
namespace {

// Indexed by the number of a Level, so the order must follow that enum: Level::Warning is 2 and
// picks spdlog's warn.
constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

std::atomic<int> errorCount;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("log", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errorCount;
    Logger().log(kLevels[static_cast<std::size_t>(level)], text);
}

void SetLevel(Level level) {
    Logger().set_level(kLevels[static_cast<std::size_t>(level)]);
}

int ErrorCount() {
    return errorCount;
}

}  // namespace engine::Log
