#pragma once

#include <functional>
#include <vector>

/// The game keeps process-wide state, so each run of it gets a process of its own. The caller must not have started an
/// engine or a thread.
namespace drive {

/// Gives whether it succeeded. An exception is written to the standard error stream, and is a failure.
using Job = std::function<bool()>;

bool RunInChild(const Job& job);
/// At most `limit` at a time, or one for each core. Gives the number of jobs that failed.
int RunInChildren(const std::vector<Job>& jobs, int limit = 0);
/// In this process.
bool RunAndReport(const Job& job);

}  // namespace drive
