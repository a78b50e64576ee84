#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The transport under the requests to the web service. Each is a form post on a thread of its own; its reply reaches
/// the handler on the main thread in a later frame. Everything here is for the main thread.
class HttpQueue {
public:
    /// One field of a form.
    struct UrlParam {
        UrlParam(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
        UrlParam(std::string key, const char* value) : Key(std::move(key)), Value(value ? value : "") {}
        UrlParam(std::string key, int value) : Key(std::move(key)), Value(std::to_string(value)) {}
        UrlParam(std::string key, bool value) : Key(std::move(key)), Value(value ? "True" : "False") {}
        UrlParam(std::string key, float value);

        std::string Key;
        std::string Value;
    };

    /// Gets the reply, which is empty when the request failed.
    using CallBack = std::function<void(const std::string&)>;

    static constexpr int mMaxSimultaneousJobs = 50;

    /// Sends the standard fields, as they are now, and then the given ones. The handler may be empty.
    static void QueueRequest(std::string url, CallBack cb, std::span<const UrlParam> queryParams);
    /// Queues a body that is encoded already.
    static void QueueBody(std::string url, CallBack cb, std::string body);
    /// Starts waiting requests and hands over replies. A handler may queue further requests.
    static void UpdateQueue();
    /// Stops every request. No handler runs.
    static void AbortAll();
    /// The requests that are waiting, under way, or not handed over yet.
    static std::size_t JobCount();

    /// What the service is told about the device, the game and the member with every request.
    static std::vector<UrlParam> StandardParams();
    static std::vector<UrlParam> StandardParams(std::string_view checkInput, std::string_view timestamp);
    static std::string EncodeForm(std::span<const UrlParam> fields);
};
