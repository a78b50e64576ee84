/*
 * Makes a P-256 key and a version 3 certificate that the same key signs, then writes the
 * certificate alone to a PEM file.
 */
#include "service/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace service {

Certificate::Certificate(const std::string& hostName)
    : m_Key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_Certificate(X509_new(), X509_free) {
    constexpr long kDay = 24 * 60 * 60;
    X509* made = Get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Starting a day in the past keeps a client whose clock runs somewhat behind from finding the
    // certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(made), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(made), 365 * kDay);
    X509_set_pubkey(made, Key());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(hostName.c_str()), -1, -1, 0);
    // The issuer is copied from the subject, so the subject has to be complete by now.
    X509_set_issuer_name(made, X509_get_subject_name(made));
    const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + hostName).c_str()), X509_EXTENSION_free);
    X509_add_ext(made, names.get(), -1);
    // Signing comes last because the signature covers every field and extension set above.
    if (X509_sign(made, Key(), EVP_sha256()) == 0) throw std::runtime_error("no certificate could be made");
}

void Certificate::Write(const std::filesystem::path& file) const {
    const std::unique_ptr<BIO, void (*)(BIO*)> out(BIO_new_file(file.c_str(), "w"), BIO_free_all);
    if (!out || !PEM_write_bio_X509(out.get(), Get())) throw std::runtime_error(file.native() + " cannot be written");
}

}  // namespace service
