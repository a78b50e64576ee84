#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/platform/Http.h"

namespace engine {

/// The network of a test: it writes down each request and answers from a function. Without one, requests fail.
class FakeTransport : public HttpTransport {
public:
    /// Runs on the thread that sends, so it may block.
    using Responder = std::function<HttpReply(const HttpRequest& request, std::stop_token stop)>;

    void SetResponder(Responder responder);
    /// Answers every request with this text.
    void SetReply(std::string text);
    std::vector<HttpRequest> Requests() const;

    HttpReply Send(const HttpRequest& request, std::stop_token stop) override;

private:
    mutable std::mutex m_Mutex;
    Responder m_Responder;
    std::vector<HttpRequest> m_Requests;
};

}  // namespace engine
