/*
 * Runs the HTTP client against a socket that the test itself serves, on the same thread. A
 * WebRequest starts in the background, ReceiveUpTo then accepts its connection and reads what was
 * sent, and Answer writes the reply and waits for the request to finish. They have to be called in
 * that order, since Answer writes to the connection that ReceiveUpTo accepted. The last test swaps
 * in a transport that records requests.
 */
#include "engine/platform/Http.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include "engine/platform/CurlTransport.h"
#include "engine/platform/FakeTransport.h"
#include "engine/platform/WebRequest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// A peer on loopback that says only what the test tells it to.
class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // The port stays 0, so the system picks a free one, and getsockname has to read it back
        // before the address can be built.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_Listener, 1);
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_Url = fmt::format("http://127.0.0.1:{}/data", ntohs(address.sin_port));
        // A proxy set in the environment would otherwise be asked for the loopback address.
        setenv("no_proxy", "127.0.0.1", 1);
        Http::SetTransport(std::make_shared<CurlTransport>());
    }
    ~HttpTest() override {
        Http::SetTransport(nullptr);
        close(m_Connection);
        close(m_Listener);
    }

    std::string ReceiveUpTo(std::string_view ending) {
        m_Connection = accept(m_Listener, nullptr, nullptr);
        std::string text;
        // Reads byte by byte and stops at the ending, because the client keeps the connection open
        // for the reply and waiting for its end would block.
        for (char byte; !text.ends_with(ending) && read(m_Connection, &byte, 1) == 1;) text += byte;
        return text;
    }
    HttpReply Answer(const WebRequest& request, int status, std::string_view body) {
        // The length tells the client where the body ends, as the connection is not closed after
        // it.
        const std::string text =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        EXPECT_EQ(write(m_Connection, text.data(), text.size()), std::ssize(text));
        while (!request.IsDone()) std::this_thread::yield();
        return request.Reply();
    }

    int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_Connection = -1;
    std::string m_Url;
};

}  // namespace

TEST_F(HttpTest, PostsAFormAndDropsTheByteOrderMarkOfTheReply) {
    const WebRequest request({.url = m_Url, .form = "a=1&b=2"});
    EXPECT_THAT(ReceiveUpTo("\r\n\r\na=1&b=2"),
                testing::AllOf(testing::StartsWith("POST /data "), HasSubstr("application/x-www-form-urlencoded")));
    EXPECT_EQ(Answer(request, 200, "\xEF\xBB\xBFhello").text, "hello");
}

TEST_F(HttpTest, AnErrorPageIsNoReply) {
    const WebRequest request({.url = m_Url});
    EXPECT_THAT(ReceiveUpTo("\r\n\r\n"), testing::StartsWith("GET /data "));
    const HttpReply reply = Answer(request, 500, "<html/>");
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_EQ(reply.text, "");
}

TEST_F(HttpTest, ARequestToASilentPeerCanBeAborted) {
    {
        // With an hour's timeout, only the destructor at the end of this block can bring the
        // pending count back to 0.
        const WebRequest request({.url = m_Url, .timeout = std::chrono::hours(1)});
        ReceiveUpTo("\r\n\r\n");
        EXPECT_EQ(Http::PendingCount(), 1);
    }
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, AnAddressWithoutAHostNeverReachesTheNetwork) {
    const auto network = std::make_shared<FakeTransport>();
    Http::SetTransport(network);
    for (const char* url : {"https:///DataRequest.aspx", "https://", "file:///etc/passwd", ""})
        EXPECT_FALSE(Http::Send({.url = url}).Succeeded()) << url;
    EXPECT_THAT(network->Requests(), testing::IsEmpty());
}
