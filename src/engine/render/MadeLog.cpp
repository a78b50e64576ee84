#include "engine/render/MadeLog.h"

#include <atomic>
#include <thread>
#include <utility>

namespace engine {
namespace {

std::atomic<std::thread::id> gDrawingThread{};
std::vector<std::string> gMade;  ///< Only the drawing thread touches it.

bool OnDrawingThread() {
    return gDrawingThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

}  // namespace

void MadeLog::Start() {
    gDrawingThread = std::this_thread::get_id();
}

void MadeLog::Stop() {
    if (!OnDrawingThread()) return;
    gDrawingThread = std::thread::id();
    gMade.clear();
}

void MadeLog::Note(std::string_view kind, std::string_view name) {
    if (!OnDrawingThread()) return;
    gMade.push_back(std::string(kind).append(" ").append(name.empty() ? "(made in memory)" : name));
}

std::vector<std::string> MadeLog::Take() {
    if (!OnDrawingThread()) return {};
    return std::exchange(gMade, {});
}

}  // namespace engine
