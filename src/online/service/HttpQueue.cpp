#include "online/service/HttpQueue.h"

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/platform/Http.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

/// One request. Its worker reads the request, writes the reply, and then the status; the rest is the main thread's.
class HttpJob {
public:
    enum class InterfaceStatus { Queued, Started, Completed, ResponseSent };

    HttpJob(HttpRequest request, HttpQueue::CallBack callBack) : m_CallBack(std::move(callBack)) {
        m_Exchange->request = std::move(request);
    }

    InterfaceStatus Status() const { return m_Exchange->status.load(std::memory_order_acquire); }

    void StartPost() {
        // Failing without a thread keeps a run without a service the same from frame to frame.
        if (!Http::IsWebAddress(m_Exchange->request.url)) return m_Exchange->Complete({.error = "no service is set"});
        m_Exchange->status = InterfaceStatus::Started;
        try {
            m_Thread = std::jthread([exchange = m_Exchange](std::stop_token stop) {
                exchange->Complete(Http::Send(exchange->request, stop));
            });
        } catch (const std::system_error& error) {
            m_Exchange->Complete({.error = error.what()});
        }
    }

    void SendResponse() {
        m_Exchange->status = InterfaceStatus::ResponseSent;
        const HttpReply& reply = m_Exchange->reply;
        if (!reply.Succeeded()) Log::Debug("a request to the service failed: {}", reply.error);
        try {
            if (m_CallBack) m_CallBack(reply.Succeeded() ? reply.text : "");
        } catch (const std::exception& error) {
            Log::Error("the handler of a reply failed: {}", error.what());
        }
    }

    /// Asks the worker to stop. Destroying the job waits for that.
    void Abort() { m_Thread.request_stop(); }

private:
    struct Exchange {
        void Complete(HttpReply result) {
            reply = std::move(result);
            status.store(InterfaceStatus::Completed, std::memory_order_release);
        }

        HttpRequest request;
        HttpReply reply;
        std::atomic<InterfaceStatus> status = InterfaceStatus::Queued;
    };

    std::shared_ptr<Exchange> m_Exchange = std::make_shared<Exchange>();
    HttpQueue::CallBack m_CallBack;
    std::jthread m_Thread;
};

using enum HttpJob::InterfaceStatus;

std::vector<std::shared_ptr<HttpJob>> mHttpJobs;

}  // namespace

void HttpQueue::QueueBody(std::string url, CallBack cb, std::string body) {
    mHttpJobs.push_back(
        std::make_shared<HttpJob>(HttpRequest{.url = std::move(url), .form = std::move(body)}, std::move(cb)));
}

void HttpQueue::UpdateQueue() {
    // Handlers may add to the list or empty it. What they add waits for the next pump.
    const std::size_t count = mHttpJobs.size();
    int posting = 0;
    for (std::size_t i = 0; i < count && i < mHttpJobs.size() && posting < mMaxSimultaneousJobs; ++i) {
        const std::shared_ptr<HttpJob> job = mHttpJobs[i];
        switch (job->Status()) {
            case Queued: job->StartPost(); [[fallthrough]];
            case Started: ++posting; break;
            case Completed: job->SendResponse(); break;
            case ResponseSent: break;
        }
    }
    std::erase_if(mHttpJobs, [](const auto& job) { return job->Status() == ResponseSent; });
}

void HttpQueue::AbortAll() {
    for (const auto& job : mHttpJobs) job->Abort();
    mHttpJobs.clear();
}

std::size_t HttpQueue::JobCount() {
    return mHttpJobs.size();
}
