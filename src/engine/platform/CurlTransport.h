#pragma once

#include "engine/platform/Http.h"

namespace engine {

/// The real network.
class CurlTransport : public HttpTransport {
public:
    /// `trustedRoot` is a PEM file that is trusted beside the system's roots, or empty.
    explicit CurlTransport(std::string trustedRoot = {});

    HttpReply Send(const HttpRequest& request, std::stop_token stop) override;

private:
    std::string m_TrustedRoot;
};

}  // namespace engine
