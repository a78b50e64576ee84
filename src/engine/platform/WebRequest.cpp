#include "engine/platform/WebRequest.h"

#include <system_error>

namespace engine {

WebRequest::WebRequest(HttpRequest request) {
    try {
        m_Worker = std::jthread([this, request = std::move(request)](std::stop_token stop) {
            m_Reply = Http::Send(request, std::move(stop));
            m_Done = true;
        });
    } catch (const std::system_error& error) {
        // A machine out of threads fails the request as the network would.
        m_Reply = {.error = error.what()};
        m_Done = true;
    }
}

Routine WebRequest::Done() const {
    // Always at least a frame, however quickly the worker finishes.
    do co_await WaitFrames{};
    while (!IsDone());
}

}  // namespace engine
