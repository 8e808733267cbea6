/*
 * Builds a certificate authority and server certificates in memory through OpenSSL. The
 * constructor makes a P-256 key and a certificate signed with that same key; each later server
 * context gets a fresh key and a certificate signed by the authority. A client that trusts the
 * authority's PEM text can then verify a server using such a context. Failures show as null
 * pointers, an empty context or an empty string.
 */
#include "util/net/tests/support/test_pki.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {
long s_serial = 1;

bool AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The value "hash" is computed from the subject's public key and "keyid" is taken from the
    // issuer's key identifier, so each must be set before the call that needs it.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}

// Signed by `issuerKey`; `issuer` null makes it self-signed.
X509* MakeCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool authority,
                      const std::string& subjectAltNames)
{
    X509* certificate = X509_new();
    if (certificate == nullptr)
        return nullptr;
    // The field counts from zero: 2 means X.509 version 3, which is needed for extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), s_serial++);
    // Starting an hour back keeps a small clock difference from making the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    // This is the certificate's own name object, so the entry added below changes the certificate
    // directly.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, issuer != nullptr ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer != nullptr ? issuer : certificate;
    bool ok = AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    if (authority) {
        ok = ok && AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && AddExtension(certificate, signer, NID_basic_constraints, "CA:FALSE") &&
             AddExtension(certificate, signer, NID_authority_key_identifier, "keyid") &&
             AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth") &&
             AddExtension(certificate, signer, NID_subject_alt_name, subjectAltNames.c_str());
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    if (!ok || X509_sign(certificate, issuerKey, EVP_sha256()) == 0) {
        X509_free(certificate);
        return nullptr;
    }
    return certificate;
}
}  // namespace

TestCertificateAuthority::TestCertificateAuthority(const std::string& name)
{
    m_key = EVP_EC_gen("P-256");
    if (m_key != nullptr)
        m_certificate = MakeCertificate(name, m_key, nullptr, m_key, true, std::string());
}

TestCertificateAuthority::~TestCertificateAuthority()
{
    X509_free(m_certificate);
    EVP_PKEY_free(m_key);
}

std::string TestCertificateAuthority::CertificatePem() const
{
    BIO* sink = BIO_new(BIO_s_mem());
    if (sink == nullptr || m_certificate == nullptr)
        return std::string();
    PEM_write_bio_X509(sink, m_certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(sink, &data);
    // The bytes belong to the BIO, so they are copied before it is freed.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(sink);
    return pem;
}

SslCtxPtr TestCertificateAuthority::NewServerContext(const std::string& subjectAltNames) const
{
    if (!IsValid())
        return SslCtxPtr();
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate =
        key != nullptr ? MakeCertificate("test server", key, m_certificate, m_key, false, subjectAltNames) : nullptr;
    SslCtxPtr context(SSL_CTX_new(TLS_server_method()));
    const bool ok = context && certificate != nullptr && SSL_CTX_use_certificate(context.get(), certificate) == 1 &&
                    SSL_CTX_use_PrivateKey(context.get(), key) == 1;
    // The context holds its own references by now, and both free functions accept null, so one
    // clean-up serves success and failure.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!ok)
        return SslCtxPtr();
    return context;
}
