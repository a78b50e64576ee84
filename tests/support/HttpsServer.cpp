/*
 * Runs a real TLS server on a thread of its own, for tests of the game's HTTP client. The
 * constructor makes a certificate, binds a free port and waits until the server runs; GET and POST
 * requests then all go through State::Serve, which records them and asks the responder for the
 * answer. One mutex guards what the test's thread and the server's threads share. The destructor
 * has to release hanging requests before it stops the server.
 */
#include "support/HttpsServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "service/Certificate.h"

namespace {

// The library files the peer's and its own address among the headers.
const std::set<std::string> kAddedByTheServer{"LOCAL_ADDR", "LOCAL_PORT", "REMOTE_ADDR", "REMOTE_PORT"};

}  // namespace

struct HttpsServer::State {
    drive::TemporaryFolder folder;
    std::optional<httplib::SSLServer> server;
    int port = 0;
    std::thread listener;

    // Guards hanging, responder and requests.
    std::mutex mutex;
    std::condition_variable released;
    bool hanging = false;
    Responder responder = [](const Request&) { return Reply(); };
    std::vector<Request> requests;

    void Serve(const httplib::Request& in, std::string body, httplib::Response& out) {
        std::vector<std::string> headers;
        for (const auto& [name, value] : in.headers)
            if (!kAddedByTheServer.contains(name)) headers.push_back(fmt::format("{}: {}", name, value));
        const Request request{in.method, in.target, std::move(headers), std::move(body)};
        // Held while the responder runs, so answers are made one at a time, and a responder must
        // not call the server's own methods, which would wait for the same mutex.
        std::unique_lock lock(mutex);
        // Recorded before the wait, so Requests() also shows a request that is left hanging. The
        // wait gives up the mutex meanwhile.
        requests.push_back(request);
        released.wait(lock, [this] { return !hanging; });
        const Reply reply = responder(request);
        out.status = reply.status;
        out.set_content(reply.body, "text/plain");
    }
};

HttpsServer::HttpsServer(const std::string& certifiedName) : m_State(std::make_unique<State>()) {
    const service::Certificate certificate(certifiedName);
    certificate.Write(CertificateFile());

    State& state = *m_State;
    httplib::SSLServer& server = state.server.emplace(certificate.Get(), certificate.Key());
    server.Get(".*", [&state](const httplib::Request& in, httplib::Response& out) { state.Serve(in, "", out); });
    // Read by hand, since the library refuses a form of more than 8 KB.
    server.Post(".*", [&state](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return true;
        });
        state.Serve(in, std::move(body), out);
    });
    state.port = server.bind_to_any_port("127.0.0.1");
    // Thrown before the thread exists, since destroying a thread that was started but not joined
    // ends the program.
    if (state.port <= 0) throw std::runtime_error("no port for the test server");
    state.listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    {
        // A request still waiting in Serve would keep its worker busy, and the join below would
        // then never return.
        const std::lock_guard lock(m_State->mutex);
        m_State->hanging = false;
    }
    m_State->released.notify_all();
    m_State->server->stop();
    m_State->listener.join();
}

std::string HttpsServer::Host() const {
    return "localhost:" + std::to_string(m_State->port);
}

std::string HttpsServer::CertificateFile() const {
    return m_State->folder.Path() / "certificate.pem";
}

void HttpsServer::SetResponder(Responder responder) {
    const std::lock_guard lock(m_State->mutex);
    m_State->responder = std::move(responder);
}

void HttpsServer::Hang() {
    const std::lock_guard lock(m_State->mutex);
    m_State->hanging = true;
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}
