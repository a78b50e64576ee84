/*
 * Answers requests from a function in memory and keeps a copy of each. One mutex guards both the
 * function and the record, since requests may come from several threads while a test changes or
 * reads them.
 */
#include "engine/platform/FakeTransport.h"

namespace engine {

void FakeTransport::SetResponder(Responder responder) {
    const std::lock_guard lock(m_Mutex);
    m_Responder = std::move(responder);
}

void FakeTransport::SetReply(std::string text) {
    SetResponder([text = std::move(text)](const HttpRequest&, std::stop_token) { return HttpReply{text}; });
}

std::vector<HttpRequest> FakeTransport::Requests() const {
    const std::lock_guard lock(m_Mutex);
    return m_Requests;
}

HttpReply FakeTransport::Send(const HttpRequest& request, std::stop_token stop) {
    std::unique_lock lock(m_Mutex);
    m_Requests.push_back(request);
    const Responder responder = m_Responder;
    // Unlocked before the answer, so a responder that blocks holds up no other thread and may
    // itself call this object's methods.
    lock.unlock();
    return responder ? responder(request, std::move(stop)) : HttpReply{.error = "nobody answers"};
}

}  // namespace engine
