/*
 * Tests the queue that posts requests and hands the replies to their handlers, over real HTTPS to
 * local servers or through a fake transport. A case first picks its transport, then queues posts
 * whose replies gather in m_Replies, and pumps the queue from its own thread until a condition
 * holds. A failed request still gives a reply, an empty one, whereas an aborted request gives
 * none.
 */
#include "online/service/HttpQueue.h"

#include <gmock/gmock.h>

#include <future>
#include <optional>
#include <thread>

#include "engine/platform/CurlTransport.h"
#include "engine/platform/FakeTransport.h"
#include "support/HttpsServer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class HttpQueueTest : public testing::Test {
protected:
    // Queued handlers point at this object, so the jobs are dropped before m_Replies goes. The
    // transport is then reset so that the next test does not inherit it.
    ~HttpQueueTest() override {
        HttpQueue::AbortAll();
        Http::SetTransport(nullptr);
    }

    static void Trust(const HttpsServer& server) {
        Http::SetTransport(std::make_shared<CurlTransport>(server.CertificateFile()));
    }

    // The local pointer ends with this function, so the reference is good as long as Http holds
    // the transport. Setting another one may end it.
    static FakeTransport& UseFakeNetwork() {
        const auto network = std::make_shared<FakeTransport>();
        Http::SetTransport(network);
        return *network;
    }

    void Queue(const std::string& host, std::string body = "a=1") {
        HttpQueue::QueueBody(
            "https://" + host + "/post", [this](const std::string& reply) { m_Replies.push_back(reply); },
            std::move(body));
    }

    // Pumps once before the first look at the condition. It has no time limit, so the condition
    // must be one that pumping will bring about.
    static void PumpUntil(const std::function<bool()>& done) {
        for (HttpQueue::UpdateQueue(); !done(); HttpQueue::UpdateQueue())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static void PumpUntilEmpty() {
        PumpUntil([] { return HttpQueue::JobCount() == 0; });
    }

    std::vector<std::string> m_Replies;
};

// An answer that must never reach m_Replies: seeing it would mean that a refused peer had been
// heard.
HttpsServer::Reply Secret(const HttpsServer::Request&) {
    return {"secret"};
}

TEST_F(HttpQueueTest, PostsTheBodyAndHandsOverTheReplyWithoutItsByteOrderMark) {
    HttpsServer server;
    server.SetResponder(
        [](const HttpsServer::Request& request) { return HttpsServer::Reply{"\xEF\xBB\xBF" + request.body}; });
    Trust(server);
    const std::string large = "data=" + std::string(100'000, 'x');
    Queue(server.Host(), large);
    PumpUntilEmpty();
    EXPECT_THAT(m_Replies, ElementsAre(large));
}

TEST_F(HttpQueueTest, APeerThatIsNotTrustedOrHasAnotherNameIsToldNothing) {
    HttpsServer stranger, impostor("elsewhere.example");
    stranger.SetResponder(Secret);
    impostor.SetResponder(Secret);
    // Trusting the impostor's certificate separates the two refusals: the stranger fails on its
    // certificate, the impostor on its name alone.
    Trust(impostor);
    Queue(stranger.Host());
    Queue(impostor.Host());
    PumpUntilEmpty();
    EXPECT_THAT(m_Replies, ElementsAre("", ""));
    // Neither server saw a request, so the connection was refused before the body was sent.
    EXPECT_TRUE(stranger.Requests().empty());
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(HttpQueueTest, AnErrorPageADeadPeerAndAMissingHostEachGiveAnEmptyReply) {
    HttpsServer server;
    server.SetResponder([](const HttpsServer::Request&) { return HttpsServer::Reply{"<html>Oops</html>", 500}; });
    Trust(server);
    Queue(server.Host());
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    Queue(HttpsServer().Host());
    Queue("");
    PumpUntilEmpty();
    EXPECT_THAT(m_Replies, ElementsAre("", "", ""));
    // The error page did arrive, so its empty reply comes from the status 500 and not from a lost
    // connection.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpQueueTest, AbortingDoesNotWaitForAPeerThatNeverAnswers) {
    HttpsServer server;
    server.Hang();
    Trust(server);
    for (int i = 0; i < 3; ++i) Queue(server.Host());
    // Wait until three requests have reached the server, so that the abort meets open connections
    // as well as the job queued next.
    PumpUntil([&] { return server.Requests().size() == 3; });
    Queue(server.Host());

    HttpQueue::AbortAll();
    EXPECT_EQ(Http::PendingCount(), 0);
    EXPECT_EQ(HttpQueue::JobCount(), 0u);
    // One more pump would deliver a late reply if the abort had left one behind.
    HttpQueue::UpdateQueue();
    EXPECT_TRUE(m_Replies.empty());
}

TEST_F(HttpQueueTest, AtMostFiftyRequestsAreUnderWay) {
    std::promise<void> gate;
    FakeTransport& network = UseFakeNetwork();
    // The future is shared because many requests wait on the same gate, each holding its place
    // until it opens.
    network.SetResponder([open = gate.get_future().share()](const HttpRequest& request, std::stop_token) {
        open.wait();
        return HttpReply{.text = *request.form};
    });
    std::vector<std::string> bodies;
    for (int i = 0; i < 60; ++i) Queue("service.example", bodies.emplace_back(std::to_string(i)));
    PumpUntil([&] { return network.Requests().size() >= 50; });
    // Fifty are already held at the gate, so these extra pumps are the chance for a fifty-first to
    // slip through. Bodies below 50 show that jobs start in the order queued.
    for (int i = 0; i < 100; ++i) HttpQueue::UpdateQueue();
    EXPECT_EQ(network.Requests().size(), 50u);
    for (const HttpRequest& request : network.Requests()) EXPECT_LT(std::stoi(*request.form), 50);

    // The gate has to open before the next wait, which would otherwise never end. Replies may then
    // finish in any order, so they are compared unordered.
    gate.set_value();
    PumpUntilEmpty();
    EXPECT_THAT(m_Replies, testing::UnorderedElementsAreArray(bodies));
}

TEST_F(HttpQueueTest, HandlersMayQueueAndFailWithoutStoppingThePump) {
    UseFakeNetwork().SetReply("ok");
    const auto main = std::this_thread::get_id();
    HttpQueue::QueueBody(
        "https://service.example/",
        [&](const std::string&) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            // Queueing from inside a handler makes the queue grow while it is being pumped. The
            // exception that follows must lose neither these 200 jobs nor the pump itself.
            for (int i = 0; i < 200; ++i) Queue("service.example");
            throw std::runtime_error("a faulty handler");
        },
        "");
    // An empty handler is allowed: the job runs and leaves the queue with nobody to call.
    HttpQueue::QueueBody("https://service.example/", {}, "");
    PumpUntilEmpty();
    EXPECT_EQ(m_Replies, std::vector<std::string>(200, "ok"));
}

}  // namespace
