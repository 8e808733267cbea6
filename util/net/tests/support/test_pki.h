#pragma once
// Certificate authorities and server certificates made at test time with the OpenSSL API, so no
// key material is stored and no tool is needed.

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

struct SslCtxDeleter {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
using SslCtxPtr = std::unique_ptr<SSL_CTX, SslCtxDeleter>;

class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const std::string& name);
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    bool IsValid() const { return m_key != nullptr && m_certificate != nullptr; }
    std::string CertificatePem() const;
    // A TLS server context whose certificate this authority signed, for the subject alternative
    // names given in OpenSSL's form ("IP:127.0.0.1,DNS:localhost").
    SslCtxPtr NewServerContext(const std::string& subjectAltNames) const;

private:
    EVP_PKEY* m_key = nullptr;
    X509* m_certificate = nullptr;
};
