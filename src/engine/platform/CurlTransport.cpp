/*
 * Carries HTTP requests over libcurl, blocking the calling thread until the reply, a failure or a
 * stop request. Send makes fresh handles for each request, so calls on several threads share no
 * transfer. Perform drives the transfer, while AppendToReply gathers the body in the reply that
 * Send returns.
 */
#include "engine/platform/CurlTransport.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::size_t kMaxReplySize = 32 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

// The library passes the byte count as the third argument; the second is always 1. Returning less
// than was given makes it fail the transfer, which is how an oversized reply ends.
std::size_t AppendToReply(char* data, std::size_t, std::size_t size, void* reply) {
    std::string& text = *static_cast<std::string*>(reply);
    if (text.size() + size > kMaxReplySize) return 0;
    text.append(data, size);
    return size;
}

/// Runs the transfer so that another thread can end it in the middle of any wait.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    // Declared after the multi handle and so destroyed before it: a wakeup cannot reach a freed
    // handle. If the stop was requested already, the callback runs right here.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int left = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &left);
    // A stopped transfer has left no message, so it is reported as aborted. The result is copied
    // before the handle is removed, because the message does not outlive that.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

}  // namespace

CurlTransport::CurlTransport(std::string trustedRoot) : m_TrustedRoot(std::move(trustedRoot)) {
    // A static local, so the library is set up once however many transports are made, even from
    // several threads.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpReply CurlTransport::Send(const HttpRequest& request, std::stop_token stop) {
    HttpReply reply;
    // An empty header takes away one that the library would add.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Accept:"), "Expect:"), &curl_slist_free_all);
    // Declared after the headers and the reply, so it is freed first; it holds bare pointers to
    // both.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), &curl_easy_cleanup);
    // The option function is variadic and does not convert its arguments, so numbers must be
    // passed as long.
    const auto set = [&transfer](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name lookup.
    set(CURLOPT_WRITEFUNCTION, &AppendToReply);
    set(CURLOPT_WRITEDATA, &reply.text);
    // This replaces the system's bundle; its folder of roots still counts.
    if (!m_TrustedRoot.empty()) set(CURLOPT_CAINFO, m_TrustedRoot.c_str());
    // The body is not copied, which works because the request outlives this blocking call. A post
    // does not follow redirects, so a 302 ends as an error below.
    if (request.form) {
        set(CURLOPT_POSTFIELDS, request.form->data());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any status from 200 to 299 passes. For others a new reply is returned, without the body
    // received so far.
    if (status / 100 != 2) return {.error = fmt::format("status {}", status)};
    return reply;
}

}  // namespace engine
