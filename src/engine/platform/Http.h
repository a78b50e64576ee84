#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::optional<std::string> form;  ///< The URL-encoded body of a post; none for a get.
    std::chrono::milliseconds timeout{60000};
};

struct HttpReply {
    std::string text;   ///< Without a byte-order mark; empty after a failure.
    std::string error;  ///< Why it failed: no connection, a refused certificate, an error status, an abort.

    bool Succeeded() const { return error.empty(); }
};

/// What carries requests: the network, or a test. It is called from several threads at once.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpReply Send(const HttpRequest& request, std::stop_token stop) = 0;
};

namespace Http {

/// Blocks, so it is for a worker thread; returns at once when `stop` is requested. Certificates are always checked.
/// An address without a host ("https:///path") fails at once, and nothing leaves the machine.
HttpReply Send(const HttpRequest& request, std::stop_token stop = {});

/// True for "http://" or "https://" followed by a host.
bool IsWebAddress(const std::string& url);
/// The engine sets this. Without one, every request fails.
void SetTransport(std::shared_ptr<HttpTransport> transport);
/// How many calls of Send are waiting for a reply.
int PendingCount();

}  // namespace Http
}  // namespace engine
