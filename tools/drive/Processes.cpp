/*
 * Runs jobs in forked children and counts the failures. A job's result travels back as the exit
 * status of its child.
 */
#include "drive/Processes.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace drive {
namespace {

void Start(const Job& job) {
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // The child exits here and so does not go on into the caller's loop.
    if (child == 0) std::exit(RunAndReport(job) ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Waits for whichever child ends first. A crash or a failing exit leaves a status other than zero.
bool NextToEndSucceeded() {
    int status = 0;
    if (wait(&status) < 0) return false;
    if (WIFSIGNALED(status)) fmt::print(stderr, "the game crashed: {}\n", strsignal(WTERMSIG(status)));
    return status == 0;
}

}  // namespace

bool RunInChild(const Job& job) {
    return RunInChildren({job}) == 0;
}

int RunInChildren(const std::vector<Job>& jobs, int limit) {
    if (limit <= 0) limit = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    int running = 0;
    int failed = 0;
    // Starts jobs up to the limit, then waits for one to end before starting another.
    for (auto next = jobs.begin(); next != jobs.end() || running > 0;) {
        if (next != jobs.end() && running < limit) {
            Start(*next++);
            ++running;
        } else {
            failed += NextToEndSucceeded() ? 0 : 1;
            --running;
        }
    }
    return failed;
}

bool RunAndReport(const Job& job) {
    try {
        return job();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

}  // namespace drive
