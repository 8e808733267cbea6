/*
 * Runs one GET or SOAP POST to a printer entirely inside a constructor, then lets the caller read
 * the body and ask what went wrong. Each constructor sets the deadline, fills in default
 * time-outs, connects, adds headers and sends, recording how far it got in m_connectOk and
 * m_answered. GetStream hands out the body only after an answer. GetFailure combines those flags
 * with the socket's failures, and its result can change while the body is being read.
 */
#include "device/host_check_http.h"

#include "device/device_trust.h"
#include "device/port_map.h"
#include "util/net/wx/http_input_stream_wx.h"

HostManager::HostCheckHttp::Target HostManager::HostCheckHttp::PreInit(const std::string& host, const std::string& path,
                                                                      unsigned int connectTimeOut,
                                                                      unsigned int sendReceiveTimeOut)
{
    // sc_defaultTimeOut is a marker, not a duration; it is swapped for the real default here,
    // before anything reaches the socket.
    return {HostManager::ConnectHost(host), HostManager::RequestPath(path),
            connectTimeOut == sc_defaultTimeOut ? sc_defaultConnectTimeOutInMilliSecs : connectTimeOut,
            sendReceiveTimeOut == sc_defaultTimeOut ? sc_defaultSendReceiveTimeOutInMilliSecs : sendReceiveTimeOut};
}

namespace {

PdDeviceFailure_e FailureOf(TlSocket::Failure_e failure)
{
    switch (failure) {
    case TlSocket::Failure_None: return PdDeviceFailure_e::None;
    case TlSocket::Failure_NameNotFound: return PdDeviceFailure_e::NameNotFound;
    case TlSocket::Failure_Refused: return PdDeviceFailure_e::Refused;
    case TlSocket::Failure_TlsHandshake: return PdDeviceFailure_e::NotProtocol;
    case TlSocket::Failure_CertificateNotTrusted: return PdDeviceFailure_e::UntrustedCertificate;
    case TlSocket::Failure_Deadline: return PdDeviceFailure_e::Deadline;
    case TlSocket::Failure_TlsLibrary: return PdDeviceFailure_e::TlsLibraryMissing;
    case TlSocket::Failure_TimedOut:
    // A time-out and a closed connection leave the switch and share the general result below.
    case TlSocket::Failure_Closed: break;
    }
    return PdDeviceFailure_e::NoAnswer;
}

// The overall deadline of a SOAP request by its receive time-out: a Login's is longer.
std::chrono::milliseconds SoapDeadline(unsigned int sendReceiveTimeOut)
{
    // The marker is excluded first, so its own numeric value is never compared as a time. A
    // receive time-out of 20000 ms gets the 25 s deadline, 19999 ms gets 10 s.
    return sendReceiveTimeOut != HostManager::HostCheckHttp::sc_defaultTimeOut &&
                   std::chrono::milliseconds(sendReceiveTimeOut) >= PdDeviceDeadlines::sc_soapLoginReceive
               ? PdDeviceDeadlines::sc_soapLogin
               : PdDeviceDeadlines::sc_soapRequest;
}

}  // namespace

void HostManager::HostCheckHttp::StartDeadline(std::chrono::milliseconds overall)
{
    // The earlier of the two deadlines wins: with 4 s left of the enclosing stretch, a 10 s
    // request gets 4 s.
    std::optional<TlSocket::Clock_t::time_point> deadline = TlSocket::Clock_t::now() + overall;
    const std::optional<PdDeviceAccess::Clock_t::time_point> enclosing = PdDeviceAccess::Deadline();
    if (enclosing && *enclosing < *deadline)
        deadline = *enclosing;
    SetDeadline(deadline);
}

HostManager::HostCheckHttp::HostCheckHttp(const std::string& host, const std::string& path,
                                          Credentials_e credentials)
    : HostCheck(host)
{
    // Set before connecting, so that the connect and the TLS handshake use up the same time as the
    // transfer.
    StartDeadline(PdDeviceDeadlines::sc_httpRequest);
    const Target target = PreInit(host, path, sc_defaultTimeOut, sc_defaultTimeOut);
    // The client itself refuses the request on the plain fall-back.
    SetRequestCarriesCredentials(credentials == Credentials_e::Carried);
    m_connectOk = Connect(target.host, target.connectTimeOut, target.sendReceiveTimeOut);
    SetHeader("User-Agent", GetCustomUserAgent());
    m_answered = m_connectOk && DoGetRequest(target.path);
}

HostManager::HostCheckHttp::HostCheckHttp(const std::string& host, const std::string& path, unsigned short port,
                                          bool tls, Credentials_e credentials)
    : HostCheck(host)
{
    // Returning here means that no connection is opened and no header or path leaves the machine;
    // GetFailure tests the refusal before the other state.
    if (RefusesPlainCredentials(tls, credentials))
        return;
    StartDeadline(PdDeviceDeadlines::sc_httpRequest);
    const Target target = PreInit(host, path, sc_defaultTimeOut, sc_defaultTimeOut);
    m_connectOk = Connect(target.host, port, tls, target.connectTimeOut, target.sendReceiveTimeOut);
    SetHeader("User-Agent", GetCustomUserAgent());
    m_answered = m_connectOk && DoGetRequest(target.path);
}

HostManager::HostCheckHttp::HostCheckHttp(const std::string& host, const std::string& path, unsigned short port,
                                          bool tls, const std::string& soapAction,
                                          const std::string& serviceNamespace, const std::string& body,
                                          unsigned int sendReceiveTimeOutInMilliSecs,
                                          unsigned int connectTimeOutInMilliSecs, Credentials_e credentials)
    : HostCheck(host)
{
    if (RefusesPlainCredentials(tls, credentials))
        return;
    // Takes the time-out as the caller gave it, since SoapDeadline itself recognises the marker
    // that PreInit replaces on the next line.
    StartDeadline(SoapDeadline(sendReceiveTimeOutInMilliSecs));
    const Target target = PreInit(host, path, connectTimeOutInMilliSecs, sendReceiveTimeOutInMilliSecs);
    m_connectOk = Connect(target.host, port, tls, target.connectTimeOut, target.sendReceiveTimeOut);
    SetHeader("User-Agent", GetCustomUserAgent());
    SetHeader("Content-Type", "text/xml; charset=\"utf-8\"");
    // The value is sent in quotes: namespace "urn:x" and action "Login" give "urn:x#Login".
    SetHeader("SOAPAction", "\"" + serviceNamespace + "#" + soapAction + "\"");
    // An empty body would send the head alone and fail; nothing is sent for it.
    m_answered = m_connectOk && !body.empty() &&
                 DoPostRequest(target.path, reinterpret_cast<const unsigned char*>(body.data()), body.size());
}

HostManager::HostCheckHttp::~HostCheckHttp() = default;

bool HostManager::HostCheckHttp::RefusesPlainCredentials(bool tls, Credentials_e credentials)
{
    // The result is also kept in the member, because GetRequestError and GetFailure need it after
    // the constructor has returned early.
    m_credentialsRefused = !tls && credentials == Credentials_e::Carried;
    return m_credentialsRefused;
}

TlHttp::Error_e HostManager::HostCheckHttp::GetRequestError() const
{
    return m_credentialsRefused ? Error_CredentialsNeedTls : GetLastError();
}

PdDeviceFailure_e HostManager::HostCheckHttp::GetFailure() const
{
    // Kept off a plain connection: the TLS attempt's failure is what stood in the way.
    if (m_credentialsRefused || GetLastError() == Error_CredentialsNeedTls) {
        // No TLS failure is on record when the constructor refused before connecting; the
        // certificate reason then stands in, so a refusal never reads as None.
        const PdDeviceFailure_e tls = FailureOf(GetTlsConnectFailure());
        return tls != PdDeviceFailure_e::None ? tls : PdDeviceFailure_e::UntrustedCertificate;
    }
    if (!m_connectOk) {
        // The plain fall-back's refusal says less than a certificate that did not verify, or a TLS
        // library that is not there.
        if (GetTlsConnectFailure() == TlSocket::Failure_CertificateNotTrusted ||
            GetTlsConnectFailure() == TlSocket::Failure_TlsLibrary)
            return FailureOf(GetTlsConnectFailure());
        // A failed connect must not come out as None, so a missing socket reason becomes NoAnswer.
        const PdDeviceFailure_e connect = FailureOf(GetConnectFailure());
        return connect != PdDeviceFailure_e::None ? connect : PdDeviceFailure_e::NoAnswer;
    }
    // Tested before the missing answer below, so a deadline or time-out while waiting for the head
    // keeps its own reason and is not taken for a wrong protocol.
    const TlSocket::Failure_e transfer = GetTransferFailure();
    if (transfer != TlSocket::Failure_None)
        return FailureOf(transfer);
    if (IsBodyCut())
        return PdDeviceFailure_e::NoAnswer;
    // Connected, every read went through, and still no answer head: the bytes were no HTTP.
    if (!m_answered)
        return GetLastError() == Error_SendFailed ? PdDeviceFailure_e::NoAnswer : PdDeviceFailure_e::NotProtocol;
    return PdDeviceFailure_e::None;
}

bool HostManager::HostCheckHttp::IsBodyCut() const
{
    if (GetTransferFailure() != TlSocket::Failure_None)
        return true;
    // Meaningful once the caller has finished reading: with 1000 bytes announced and 600 read, the
    // body counts as cut, whoever stopped. A body of unknown length is judged by the transfer
    // failure alone.
    return m_body != nullptr && m_body->GetSize() != TlHttpInputStream::sc_unknownLength &&
           m_body->GetBytesRead() < m_body->GetSize();
}

wxInputStream* HostManager::HostCheckHttp::GetStream()
{
    if (!m_answered)
        return nullptr;
    // Created on the first call and kept; later calls return the same stream at its current
    // position. This object owns it, so the pointer must not outlive the request.
    if (!m_stream) {
        m_body = GetInputStream();
        m_stream = std::make_unique<TlHttpWxInputStream>(m_body);
    }
    return m_stream.get();
}

bool HostManager::HostCheckHttp::Connect(const std::string& host, unsigned short port, bool ssl,
                                         unsigned long connectTimeOutInMilliSecs,
                                         unsigned long sendReceiveTimeOutInMilliSecs)
{
    // The trust setting is read for each connection, so a change applies without a restart.
    if (ssl)
        PdApplyDeviceCertificateSetting();
    // The port is mapped here, at the last step, so callers pass the printer's own port number.
    // The result of the trust setting is not consulted: with an unusable file the connection is
    // still tried, against the system store alone.
    return TlHttp::Connect(host, PdMapDevicePort(port), ssl, connectTimeOutInMilliSecs, sendReceiveTimeOutInMilliSecs);
}
