#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace service {

/// A new key, which never leaves memory, and a self-signed certificate for one host name.
class Certificate {
public:
    explicit Certificate(const std::string& hostName);

    /// Writes the certificate as PEM, for the game's setting trustedRoot.
    void Write(const std::filesystem::path& file) const;
    X509* Get() const { return m_Certificate.get(); }
    EVP_PKEY* Key() const { return m_Key.get(); }

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> m_Key;
    std::unique_ptr<X509, void (*)(X509*)> m_Certificate;
};

}  // namespace service
