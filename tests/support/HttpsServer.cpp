#include "support/HttpsServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "drive/TemporaryFolder.h"

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSign(EVP_PKEY& key, const std::string& name) {
    constexpr long kDay = 24 * 60 * 60;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    X509_gmtime_adj(X509_getm_notBefore(made), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(made), kDay);
    X509_set_pubkey(made, &key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + name).c_str()), X509_EXTENSION_free);
    X509_add_ext(made, names.get(), -1);
    X509_sign(made, &key, EVP_sha256());
    return certificate;
}

}  // namespace

struct HttpsServer::State {
    drive::TemporaryFolder folder;
    std::optional<httplib::SSLServer> server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable released;
    bool hanging = false;
    Responder responder = [](const Request&) { return Reply(); };
    std::vector<Request> requests;

    void Serve(const httplib::Request& in, std::string body, httplib::Response& out) {
        const Request request{in.method, in.target, in.get_header_value("Content-Type"), std::move(body)};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        released.wait(lock, [this] { return !hanging; });
        const Reply reply = responder(request);
        out.status = reply.status;
        out.set_content(reply.body, "text/plain");
    }
};

HttpsServer::HttpsServer(const std::string& certifiedName) : m_State(std::make_unique<State>()) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = SelfSign(*key, certifiedName);
    PEM_write_bio_X509(Owned<BIO>(BIO_new_file(CertificateFile().c_str(), "w"), BIO_free_all).get(), certificate.get());

    State& state = *m_State;
    httplib::SSLServer& server = state.server.emplace(certificate.get(), key.get());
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
    if (state.port <= 0) throw std::runtime_error("no port for the test server");
    state.listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    {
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
