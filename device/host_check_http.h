#pragma once
// One HTTP request to a printer: the connection (port 443 with TLS, then 80 without, or a port of
// the caller's), the driver's User-Agent, a GET or a SOAP POST, and the answer's body as a
// wxWidgets stream. The object is also the access's `HostCheck`: the caller stores the outcome and
// the object records it in the failure memory when it ends.

#include <memory>
#include <optional>
#include <string>

#include "device/device_access.h"
#include "device/device_deadlines.h"
#include "device/host_manager.h"
#include "util/net/http_client.h"

class wxInputStream;
class TlHttpWxInputStream;

class HostManager::HostCheckHttp : public TlHttp, public HostManager::HostCheck {
public:
    // A time-out of this value stands for the default one.
    static constexpr unsigned int sc_defaultTimeOut = 0xFFFFFFFF;
    static constexpr unsigned int sc_defaultConnectTimeOutInMilliSecs =
        static_cast<unsigned int>(PdDeviceDeadlines::sc_httpConnect.count());
    static constexpr unsigned int sc_defaultSendReceiveTimeOutInMilliSecs =
        static_cast<unsigned int>(PdDeviceDeadlines::sc_httpSendReceive.count());

    // Whether the request carries credentials (a user's password, a key of the web service). Such
    // a request goes only on a TLS connection: the 443-then-80 form refuses it on the plain
    // fall-back, and a request for a given port without TLS is not sent at all. Either way nothing
    // reaches the printer and GetRequestError says Error_CredentialsNeedTls.
    enum class Credentials_e { None, Carried };

    // Every request ends by its deadline (device_deadlines.h: a GET's, a SOAP request's, a
    // Login's), or by the open scopes' earlier one (device_access.h): the connects, the answer's
    // head and the reads of its body.

    // GET on port 443 with TLS, else on port 80 without (IsPlainFallback tells which).
    HostCheckHttp(const std::string& host, const std::string& path, Credentials_e credentials = Credentials_e::None);
    // GET on the given port.
    HostCheckHttp(const std::string& host, const std::string& path, unsigned short port, bool tls,
                  Credentials_e credentials = Credentials_e::None);
    // SOAP POST of `body` (UTF-8) on the given port, with the SOAPAction "<namespace>#<action>";
    // `serviceNamespace` is the web service's namespace identifier without quotes.
    HostCheckHttp(const std::string& host, const std::string& path, unsigned short port, bool tls,
                  const std::string& soapAction, const std::string& serviceNamespace, const std::string& body,
                  unsigned int sendReceiveTimeOutInMilliSecs, unsigned int connectTimeOutInMilliSecs,
                  Credentials_e credentials = Credentials_e::None);
    ~HostCheckHttp() override;

    // Whether the connection to the printer was made.
    bool IsConnectOk() const { return m_connectOk; }
    // The answer's body; null when no answer head came. It belongs to this object.
    wxInputStream* GetStream();
    // Why the request got no answer head: the client's error, or Error_CredentialsNeedTls for a
    // request with credentials that was kept off a plain connection.
    Error_e GetRequestError() const;
    // Why the request failed, as the user is told: why it could not connect or got no answer
    // head, or why the body's last read stopped (a trickle cut at the deadline, a receive that
    // timed out). None while nothing failed.
    PdDeviceFailure_e GetFailure() const;
    // Whether a read of the body stopped before its end: a read that failed, or a connection
    // that ended before the announced Content-Length.
    bool IsBodyCut() const;

    // Connects to the printer's port as the test port map says (the 443-then-80 form comes here
    // too), so that the device tests reach their loopback servers on the production path.
    bool Connect(const std::string& host, unsigned short port, bool ssl, unsigned long connectTimeOutInMilliSecs,
                 unsigned long sendReceiveTimeOutInMilliSecs) override;
    using TlHttp::Connect;
    using TlHttp::GetHeader;

private:
    struct Target {
        std::string host;
        std::string path;
        unsigned long connectTimeOut;
        unsigned long sendReceiveTimeOut;
    };
    static Target PreInit(const std::string& host, const std::string& path, unsigned int connectTimeOut,
                          unsigned int sendReceiveTimeOut);

    // A request with credentials for a given port without TLS: nothing is connected.
    bool RefusesPlainCredentials(bool tls, Credentials_e credentials);
    // The request's deadline: `overall` from now, or the open scopes' earlier one.
    void StartDeadline(std::chrono::milliseconds overall);

    bool m_connectOk = false;
    bool m_answered = false;
    bool m_credentialsRefused = false;
    TlHttpInputStream* m_body = nullptr;  // the client's
    std::unique_ptr<TlHttpWxInputStream> m_stream;
};
