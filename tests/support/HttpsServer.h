#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real HTTPS server on the loopback address, with a self-signed certificate that is made for it. It writes down each
/// request, and answers from a function.
class HttpsServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< The path and the query.
        /// Each header as "Name: value", in the order of their names, less those that the server adds itself.
        std::vector<std::string> headers;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
    };
    /// Runs on one of the server's threads.
    using Responder = std::function<Reply(const Request&)>;

    /// `certifiedName` is whom the certificate is for; the server is at "localhost" whatever it says.
    explicit HttpsServer(const std::string& certifiedName = "localhost");
    ~HttpsServer();

    /// "localhost:port", for the setting serviceHost.
    std::string Host() const;
    /// The certificate's PEM file, for the setting trustedRoot.
    std::string CertificateFile() const;

    void SetResponder(Responder responder);
    /// From now on requests are taken but get no answer for as long as the server lives.
    void Hang();
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};
