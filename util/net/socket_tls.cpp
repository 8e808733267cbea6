// TLS client side of the socket layer: per-connection context and connection over the socket's
// descriptor, chain and host-name verification, a handshake bounded by a monotonic measurer, and
// the version text.

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/opensslv.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>

#include <cerrno>
#include <climits>
#include <string>

#include "platform/library_on_demand.h"
#include "util/conversions/string_conversions.h"
#include "util/net/broken_pipe_guard.h"
#include "util/net/socket.h"
#include "util/net/tls_state.h"
#include "util/threading/critical_section.h"
#include "util/time/measurer.h"

namespace {
TL_STATIC_CRITICAL_SECTION(TrustedCertificates);
std::string s_trustedCertificates;     // PEM; empty: the system store
std::string s_additionalCertificates;  // PEM added to the system store

std::string GetTrustedCertificates(std::string& additional)
{
    TlCriticalSectionLocker lock(s_csTrustedCertificates);
    additional = s_additionalCertificates;
    return s_trustedCertificates;
}

// The number of certificates of `pem` added to the context's store.
int AddCertificates(SSL_CTX* context, const std::string& pem)
{
    BIO* source = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (source == nullptr)
        return 0;
    X509_STORE* store = SSL_CTX_get_cert_store(context);
    int added = 0;
    while (X509* certificate = PEM_read_bio_X509(source, nullptr, nullptr, nullptr)) {
        if (X509_STORE_add_cert(store, certificate) == 1)
            ++added;
        X509_free(certificate);
    }
    BIO_free(source);
    ERR_clear_error();  // the end of the PEM text leaves a "no start line" entry
    return added;
}

bool LoadTrustAnchors(SSL_CTX* context)
{
    std::string additional;
    const std::string pem = GetTrustedCertificates(additional);
    if (!pem.empty())
        return AddCertificates(context, pem) > 0;
    if (SSL_CTX_set_default_verify_paths(context) != 1)
        return false;
    if (!additional.empty())
        AddCertificates(context, additional);
    return true;
}

bool IsIpAddressText(const std::string& host)
{
    unsigned char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), bytes) == 1 || inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

bool SetExpectedPeer(SSL* connection, const std::string& host)
{
    if (IsIpAddressText(host))
        return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection), host.c_str()) == 1;
    SSL_set_hostflags(connection, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    return SSL_set1_host(connection, host.c_str()) == 1 && SSL_set_tlsext_host_name(connection, host.c_str()) == 1;
}

// OpenSSL's context and connection of one socket, owned together.
class OpenSslState final : public TlSocket::SslDataImpl {
public:
    // Takes ownership of both; either may be null (the state is then not valid).
    OpenSslState(SSL_CTX* context, SSL* connection) : m_context(context), m_connection(connection) {}
    ~OpenSslState() override
    {
        if (m_connection != nullptr) {
            if (SSL_is_init_finished(m_connection)) {
                TlBrokenPipeGuard guard;
                SSL_shutdown(m_connection);
            }
            SSL_free(m_connection);
        }
        if (m_context != nullptr)
            SSL_CTX_free(m_context);
        ERR_clear_error();
    }

    bool IsValid() const override { return m_context != nullptr && m_connection != nullptr; }

    long Write(const unsigned char* bytes, int length) override
    {
        ERR_clear_error();
        TlBrokenPipeGuard guard;
        return SSL_write(m_connection, bytes, length);
    }

    long Read(unsigned char* bytes, int length, bool peek, bool& orderlyEnd) override
    {
        ERR_clear_error();
        TlBrokenPipeGuard guard;  // a read may have to answer the peer
        const int result = peek ? SSL_peek(m_connection, bytes, length) : SSL_read(m_connection, bytes, length);
        orderlyEnd = result <= 0 && SSL_get_error(m_connection, result) == SSL_ERROR_ZERO_RETURN;
        return result;
    }

private:
    SSL_CTX* m_context;
    SSL* m_connection;
};

// Before each read and write of the TLS library on the socket: the wait for the socket's deadline,
// which a read that the library makes of many small pieces would otherwise never see.
long WaitForTransferDeadline(BIO* bio, int operation, const char*, size_t, int, long, int result, size_t*)
{
    if (operation != BIO_CB_READ && operation != BIO_CB_WRITE)
        return result;
    const auto* deadline = reinterpret_cast<const TlSocket::TransferDeadline*>(BIO_get_callback_arg(bio));
    if (deadline == nullptr)
        return result;
    return deadline->WaitFor(operation == BIO_CB_READ ? POLLIN : POLLOUT) ? result : -1;
}

// The context and connection for one descriptor (`connection` names the latter), or an empty
// pointer.
TlSharedPointer<TlSocket::SslDataImpl> CreateTlsState(int descriptor, const std::string& host, SSL*& connection,
                                                      const TlSocket::TransferDeadline* deadline)
{
    SSL_CTX* context = SSL_CTX_new(TLS_method());
    if (context == nullptr)
        return TlSharedPointer<TlSocket::SslDataImpl>();
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    // HTTP/1.0 bodies end when the server closes, often without a TLS close notification.
    SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    if (!LoadTrustAnchors(context)) {
        SSL_CTX_free(context);
        return TlSharedPointer<TlSocket::SslDataImpl>();
    }
    connection = SSL_new(context);
    TlSharedPointer<TlSocket::SslDataImpl> state(new OpenSslState(context, connection));
    if (!state->IsValid() || !SetExpectedPeer(connection, host))
        return TlSharedPointer<TlSocket::SslDataImpl>();
    BIO* bio = BIO_new_socket(descriptor, BIO_NOCLOSE);
    if (bio == nullptr)
        return TlSharedPointer<TlSocket::SslDataImpl>();
    BIO_set_callback_ex(bio, &WaitForTransferDeadline);
    BIO_set_callback_arg(bio, reinterpret_cast<char*>(const_cast<TlSocket::TransferDeadline*>(deadline)));
    SSL_set_bio(connection, bio, bio);
    return state;
}

int RemainingMilliSecs(unsigned long timeOut, const TlMeasurer& measurer)
{
    const long long elapsed = measurer.GetTotalDurationInMilliSecs();
    const unsigned long long limit = timeOut;
    if (elapsed < 0 || static_cast<unsigned long long>(elapsed) >= limit)
        return 0;
    const unsigned long long remaining = limit - static_cast<unsigned long long>(elapsed);
    return remaining > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(remaining);
}

// Drives the handshake without blocking, waiting for the descriptor between steps, so that the
// whole handshake ends within the time-out whatever the socket's receive time-out is.
bool RunHandshake(SSL* connection, int descriptor, unsigned long timeOut, bool& timedOut)
{
    timedOut = false;
    TlMeasurer measurer(TlMeasurer::StartMode_Started);
    for (;;) {
        ERR_clear_error();
        int result = 0;
        {
            TlBrokenPipeGuard guard;
            result = SSL_connect(connection);
        }
        if (result > 0)
            return true;
        const int error = SSL_get_error(connection, result);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            return false;
        const int remaining = RemainingMilliSecs(timeOut, measurer);
        if (remaining == 0) {
            timedOut = true;
            return false;
        }
        pollfd waitFor{descriptor, static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
        if (poll(&waitFor, 1, remaining) < 0 && errno != EINTR)
            return false;
    }
}
}  // namespace

void TlSocket::SetTrustedCertificates(const std::string& pemCertificates)
{
    TlCriticalSectionLocker lock(s_csTrustedCertificates);
    s_trustedCertificates = pemCertificates;
}

void TlSocket::SetAdditionalTrustedCertificates(const std::string& pemCertificates)
{
    TlCriticalSectionLocker lock(s_csTrustedCertificates);
    s_additionalCertificates = pemCertificates;
}

bool TlSocket::PrepareOpenSsl(TlSharedPointer<TlSocket>& socket, unsigned long timeOutInMilliSecs)
{
    return PrepareOpenSsl(socket, timeOutInMilliSecs, nullptr);
}

bool TlSocket::PrepareOpenSsl(TlSharedPointer<TlSocket>& socket, unsigned long timeOutInMilliSecs,
                              const char* verifyHost)
{
    if (!IsValid(socket) || socket->HasSsl())
        return false;
    const std::string host = verifyHost != nullptr
                                 ? std::string(verifyHost)
                                 : TlSockAddr::ToString(socket->GetAddress(), socket->GetAddressSize());
    SetLastConnectFailure(Failure_TlsHandshake);
    if (host.empty())
        return false;  // nothing to check the certificate against
    if (PdOpenLibrary<PdLibrary_e::Tls>() != PdLibraryFailure_e::None) {
        SetLastConnectFailure(Failure_TlsLibrary);
        return false;
    }
    SSL* connection = nullptr;
    TlSharedPointer<SslDataImpl> state = CreateTlsState(socket->m_descriptor, host, connection, &socket->m_transfer);
    if (!state) {
        ERR_clear_error();
        return false;
    }
    socket->m_ssl = state;
    socket->SetSocketBlockingMode(SocketBlockingMode_NonBlocking);
    bool timedOut = false;
    const bool connected = RunHandshake(connection, socket->m_descriptor, timeOutInMilliSecs, timedOut);
    socket->SetSocketBlockingMode(SocketBlockingMode_Blocking);
    if (!connected) {
        // A certificate that was looked at and refused, as against a peer that spoke no TLS or
        // fell silent.
        if (SSL_get_verify_result(connection) != X509_V_OK)
            SetLastConnectFailure(Failure_CertificateNotTrusted);
        else if (timedOut)
            SetLastConnectFailure(Failure_TimedOut);
        socket->m_ssl.reset();
        ERR_clear_error();
    } else {
        SetLastConnectFailure(Failure_None);
    }
    return connected;
}

bool TlSocket::GetSslVersion(std::string* version) const
{
    if (!HasSsl())
        return false;
    if (version != nullptr) {
        *version = "OpenSSL v" + TlConvertToString(static_cast<unsigned int>(OPENSSL_VERSION_MAJOR)) + "." +
                   TlConvertToString(static_cast<unsigned int>(OPENSSL_VERSION_MINOR)) + "." +
                   TlConvertToString(static_cast<unsigned int>(OPENSSL_VERSION_PATCH));
    }
    return true;
}
