/*
 * Builds the body of a request before it is queued. QueueRequest takes the standard fields first,
 * adds the caller's after them, encodes them all into one string and gives that to QueueBody. The
 * standard fields are read at the moment of the call, so a waiting request keeps the values it was
 * queued with.
 */
#include <fmt/core.h>

#include "core/AppGlobal.h"
#include "core/shared/Formats.h"
#include "core/shared/Service.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/service/HttpQueue.h"

using namespace engine;
using namespace SharedCode;

HttpQueue::UrlParam::UrlParam(std::string key, float value) : Key(std::move(key)), Value(FormatFloat(value)) {}

void HttpQueue::QueueRequest(std::string url, CallBack cb, std::span<const UrlParam> queryParams) {
    std::vector<UrlParam> fields = StandardParams();
    fields.insert(fields.end(), queryParams.begin(), queryParams.end());
    QueueBody(std::move(url), std::move(cb), EncodeForm(fields));
}

std::vector<HttpQueue::UrlParam> HttpQueue::StandardParams() {
    // The time is read once and serves both the text behind newhash and the timestamp field, so
    // the two agree even if the clock moves on between them.
    const std::string timestamp = FormatLongTime(LocalNow());
    return StandardParams(fmt::format("{}-{}-{}", timestamp, Device::Model(), mGameID), timestamp);
}

std::vector<HttpQueue::UrlParam> HttpQueue::StandardParams(std::string_view checkInput, std::string_view timestamp) {
    // What is escaped here is escaped again in the form: the service decodes these fields twice.
    return {
        {"did", EscapeUrl(Device::UniqueId())},
        {"gid", mGameID},
        {"dm", EscapeUrl(Device::Model())},
        {"os", EscapeUrl(Device::OperatingSystem())},
        {"pf", EscapeUrl(Device::PlatformName())},
        {"ver", EscapeUrl(AppGlobal::mVersion)},
        {"installid", AppGlobal::InstallID()},
        {"timestamp", std::string(timestamp)},
        {"newhash", EscapeUrl(CreateSerial(checkInput))},
        {"isDebugBuild", Settings::IsDebugBuild()},
        {"uaid", LeaderBoardStats::UserID()},
    };
}

std::string HttpQueue::EncodeForm(std::span<const UrlParam> fields) {
    std::string body;
    // An empty body marks the first pair, which gets no separator: the fields a=1 and b=2 give
    // a=1&b=2. No fields give an empty body.
    for (const UrlParam& field : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(field.Key), EscapeUrl(field.Value));
    return body;
}
