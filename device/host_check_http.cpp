#include "device/host_check_http.h"

#include "device/device_trust.h"
#include "device/port_map.h"
#include "util/net/wx/http_input_stream_wx.h"

HostManager::HostCheckHttp::Target HostManager::HostCheckHttp::PreInit(const std::string& host, const std::string& path,
                                                                      unsigned int connectTimeOut,
                                                                      unsigned int sendReceiveTimeOut)
{
    return {HostManager::ConnectHost(host), HostManager::RequestPath(path),
            connectTimeOut == sc_defaultTimeOut ? sc_defaultConnectTimeOutInMilliSecs : connectTimeOut,
            sendReceiveTimeOut == sc_defaultTimeOut ? sc_defaultSendReceiveTimeOutInMilliSecs : sendReceiveTimeOut};
}

HostManager::HostCheckHttp::HostCheckHttp(const std::string& host, const std::string& path,
                                          Credentials_e credentials)
    : HostCheck(host)
{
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
    if (RefusesPlainCredentials(tls, credentials))
        return;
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
    const Target target = PreInit(host, path, connectTimeOutInMilliSecs, sendReceiveTimeOutInMilliSecs);
    m_connectOk = Connect(target.host, port, tls, target.connectTimeOut, target.sendReceiveTimeOut);
    SetHeader("User-Agent", GetCustomUserAgent());
    SetHeader("Content-Type", "text/xml; charset=\"utf-8\"");
    SetHeader("SOAPAction", "\"" + serviceNamespace + "#" + soapAction + "\"");
    // An empty body would send the head alone and fail; nothing is sent for it.
    m_answered = m_connectOk && !body.empty() &&
                 DoPostRequest(target.path, reinterpret_cast<const unsigned char*>(body.data()), body.size());
}

HostManager::HostCheckHttp::~HostCheckHttp() = default;

bool HostManager::HostCheckHttp::RefusesPlainCredentials(bool tls, Credentials_e credentials)
{
    m_credentialsRefused = !tls && credentials == Credentials_e::Carried;
    return m_credentialsRefused;
}

TlHttp::Error_e HostManager::HostCheckHttp::GetRequestError() const
{
    return m_credentialsRefused ? Error_CredentialsNeedTls : GetLastError();
}

wxInputStream* HostManager::HostCheckHttp::GetStream()
{
    if (!m_answered)
        return nullptr;
    if (!m_stream)
        m_stream = std::make_unique<TlHttpWxInputStream>(GetInputStream());
    return m_stream.get();
}

bool HostManager::HostCheckHttp::Connect(const std::string& host, unsigned short port, bool ssl,
                                         unsigned long connectTimeOutInMilliSecs,
                                         unsigned long sendReceiveTimeOutInMilliSecs)
{
    // The trust setting is read for each connection, so a change applies without a restart.
    if (ssl)
        PdApplyDeviceCertificateSetting();
    return TlHttp::Connect(host, PdMapDevicePort(port), ssl, connectTimeOutInMilliSecs, sendReceiveTimeOutInMilliSecs);
}
