#include "engine/platform/WebRequest.h"

namespace engine {

WebRequest::WebRequest(HttpRequest request)
    : m_Worker([this, request = std::move(request)](std::stop_token stop) {
          m_Reply = Http::Send(request, std::move(stop));
          m_Done = true;
      }) {}

Routine WebRequest::Done() const {
    // Always at least a frame, however quickly the worker finishes.
    do co_await WaitFrames{};
    while (!IsDone());
}

}  // namespace engine
