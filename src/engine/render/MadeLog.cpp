/*
 * Collects the names of what one thread makes, in lists that need no lock because each function
 * first checks that it runs on that thread. Start chooses the thread, Note fills the lists, and
 * the two Take functions empty them independently of each other.
 */
#include "engine/render/MadeLog.h"

#include <atomic>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The default id belongs to no running thread, so the check fails everywhere before Start and
// after Stop.
std::atomic<std::thread::id> gDrawingThread{};
// Only the drawing thread touches them.
std::vector<std::string> gMade;
std::vector<std::string> gMadeAhead;
bool gAhead = false;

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
    gMadeAhead.clear();
}

void MadeLog::Note(std::string_view kind, std::string_view name) {
    if (!OnDrawingThread()) return;
    gMade.push_back(std::string(kind).append(" ").append(name.empty() ? "(made in memory)" : name));
    // What is made ahead stands in both lists, so gMadeAhead repeats a part of gMade.
    if (gAhead) gMadeAhead.push_back(gMade.back());
}

std::vector<std::string> MadeLog::Take() {
    if (!OnDrawingThread()) return {};
    return std::exchange(gMade, {});
}

std::vector<std::string> MadeLog::TakeAhead() {
    if (!OnDrawingThread()) return {};
    return std::exchange(gMadeAhead, {});
}

MadeLog::Ahead::Ahead() {
    if (OnDrawingThread()) gAhead = true;
}

MadeLog::Ahead::~Ahead() {
    if (OnDrawingThread()) gAhead = false;
}

}  // namespace engine
