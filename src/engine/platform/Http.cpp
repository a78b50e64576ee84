/*
 * Checks each request, hands it to the current transport and tidies the reply. The transport is
 * shared state behind a mutex, and an atomic counter tracks the calls in progress.
 */
#include "engine/platform/Http.h"

#include <atomic>
#include <cctype>
#include <mutex>
#include <string_view>

namespace engine::Http {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::mutex transportMutex;
std::shared_ptr<HttpTransport> currentTransport;
std::atomic<int> pendingCount;

std::shared_ptr<HttpTransport> Transport() {
    const std::lock_guard lock(transportMutex);
    return currentTransport;
}

}  // namespace

HttpReply Send(const HttpRequest& request, std::stop_token stop) {
    if (!IsWebAddress(request.url)) return {.error = "the address names no host"};
    // This copy keeps the transport alive until the call ends, even if SetTransport replaces it
    // meanwhile.
    const std::shared_ptr<HttpTransport> transport = Transport();
    if (!transport) return {.error = "there is no network"};

    ++pendingCount;
    HttpReply reply = transport->Send(request, std::move(stop));
    --pendingCount;
    if (!reply.Succeeded()) reply.text.clear();
    if (reply.text.starts_with(kByteOrderMark)) reply.text.erase(0, kByteOrderMark.size());
    return reply;
}

bool IsWebAddress(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    const unsigned char hostStart = url[url.find("//") + 2];
    return std::isalnum(hostStart) || hostStart == '[';
}

void SetTransport(std::shared_ptr<HttpTransport> transport) {
    const std::lock_guard lock(transportMutex);
    currentTransport = std::move(transport);
}

int PendingCount() {
    return pendingCount;
}

}  // namespace engine::Http
