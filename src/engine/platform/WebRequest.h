#pragma once

#include <atomic>
#include <thread>

#include "engine/platform/Http.h"
#include "engine/scene/Routine.h"

namespace engine {

/// A request that runs beside the game, for a routine to wait on. Destroying it aborts it.
///
///     WebRequest request({.url = address, .form = body});
///     co_await request.Done();
///     Show(request.Reply().text);
class WebRequest {
public:
    explicit WebRequest(HttpRequest request);

    bool IsDone() const { return m_Done; }
    Routine Done() const;
    /// Only once it is done.
    const HttpReply& Reply() const { return m_Reply; }

private:
    HttpReply m_Reply;
    std::atomic<bool> m_Done = false;
    std::jthread m_Worker;
};

}  // namespace engine
