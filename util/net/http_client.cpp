#include "util/net/http_client.h"

#include <cctype>
#include <cstring>

#include "util/conversions/string_conversions.h"
#include "util/net/http_header_table.h"
#include "util/net/http_response_head.h"
#include "util/text/text_helpers.h"
#include "util/threading/critical_section.h"

namespace {
// Connection set-ups (name lookup, connect, TLS handshake) run one at a time in the process, so
// clients on several threads never dial the device side by side.
TL_STATIC_CRITICAL_SECTION(GetRevision);

const char* const sc_leadingHeaders[] = {"Host", "User-Agent", "Content-Length"};

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool IsValidHeaderName(const std::string& name)
{
    return !name.empty() && name.find_first_of(std::string(":\r\n\0 \t", 6)) == std::string::npos;
}

bool IsLeadingHeader(const std::string& name)
{
    for (const char* leading : sc_leadingHeaders) {
        if (TlStricmp(name.c_str(), leading) == 0)
            return true;
    }
    return false;
}

// Only a text that starts with a digit declares a length, so "-1" does not wrap to a huge one.
unsigned long long DeclaredLength(const TlHttpHeaderTable_t& headers)
{
    const TlHttpHeaderTable_t::const_iterator entry = headers.find("Content-Length");
    if (entry == headers.end())
        return TlHttpInputStream::sc_unknownLength;
    std::string text = entry->second;
    TlTrim(text);
    unsigned long long length = 0;
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || !TlConvertFromString(text, length))
        return TlHttpInputStream::sc_unknownLength;
    return length;
}
}  // namespace

class TlHttp::TlHttpImpl {
public:
    TlSharedPointer<TlSocket> socket;
    TlHttpHeaderTable_t requestHeaders;
    TlHttpHeaderTable_t responseHeaders;
    bool haveResponseHead = false;  // the status line of the last request was accepted
    int statusCode = 0;
    std::string statusText;
    TlSharedPointer<TlHttpInputStream> bodyStream;
    bool tls = false;
    bool plainFallback = false;
    bool requestCarriesCredentials = false;
    Error_e lastError = Error_None;
    std::optional<TlSocket::Clock_t::time_point> deadline;
    TlSocket::Failure_e connectFailure = TlSocket::Failure_None;
    TlSocket::Failure_e tlsConnectFailure = TlSocket::Failure_None;

    const TlHttpHeaderTable_t& VisibleHeaders() const { return haveResponseHead ? responseHeaders : requestHeaders; }
};

TlHttp::TlHttp() : m_impl(new TlHttpImpl())
{
}

TlHttp::~TlHttp() = default;

bool TlHttp::Connect(const std::string& host, unsigned short port, bool ssl, unsigned long connectTimeOutInMilliSecs,
                     unsigned long sendReceiveTimeOutInMilliSecs)
{
    TlCriticalSectionLocker lock(s_csGetRevision);
    TlHttpImpl& impl = *m_impl;
    impl.socket.reset();
    impl.statusCode = 0;
    impl.statusText.clear();
    impl.requestHeaders.clear();
    impl.responseHeaders.clear();
    impl.haveResponseHead = false;
    impl.tls = false;
    impl.plainFallback = false;
    impl.connectFailure = TlSocket::Failure_None;
    if (ssl)
        impl.tlsConnectFailure = TlSocket::Failure_None;
    if (HasLineBreak(host)) {
        impl.lastError = Error_LineBreakInText;
        return false;
    }
    if (impl.deadline) {
        const long long left =
            std::chrono::ceil<std::chrono::milliseconds>(*impl.deadline - TlSocket::Clock_t::now()).count();
        if (left <= 0) {
            impl.connectFailure = TlSocket::Failure_Deadline;
            if (ssl)
                impl.tlsConnectFailure = impl.connectFailure;
            impl.lastError = Error_ConnectFailed;
            return false;
        }
        if (static_cast<unsigned long long>(left) < connectTimeOutInMilliSecs)
            connectTimeOutInMilliSecs = static_cast<unsigned long>(left);
    }

    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket(host.c_str(), port, ssl, connectTimeOutInMilliSecs,
                                                                 sendReceiveTimeOutInMilliSecs);
    if (!socket || (socket->GetAddressSize() != 16 && socket->GetAddressSize() != 28)) {
        impl.connectFailure = socket ? TlSocket::Failure_Closed : TlSocket::GetLastConnectFailure();
        if (impl.connectFailure == TlSocket::Failure_None)
            impl.connectFailure = TlSocket::Failure_Closed;
        // A connect cut short by the deadline is the deadline's doing.
        if (impl.connectFailure == TlSocket::Failure_TimedOut && impl.deadline &&
            TlSocket::Clock_t::now() >= *impl.deadline)
            impl.connectFailure = TlSocket::Failure_Deadline;
        if (ssl)
            impl.tlsConnectFailure = impl.connectFailure;
        impl.lastError = Error_ConnectFailed;
        return false;
    }
    socket->SetDeadline(impl.deadline);
    impl.socket = socket;
    std::string sslVersion;
    impl.tls = socket->GetSslVersion(&sslVersion);

    std::string hostValue = host;
    if (socket->GetAddressSize() == 28 && host.find(':') != std::string::npos)
        hostValue = "[" + host + "]";
    if (port != 80 || ssl)
        hostValue += ":" + TlConvertToString(static_cast<unsigned int>(port));
    SetHeader("Host", hostValue);

    std::string userAgent = "TALMOhttpLibrary";
    if (impl.tls)
        userAgent += " (" + sslVersion + ")";
    SetHeader("User-Agent", userAgent);
    impl.lastError = Error_None;
    return true;
}

bool TlHttp::Connect(const std::string& host, unsigned long connectTimeOutInMilliSecs,
                     unsigned long sendReceiveTimeOutInMilliSecs)
{
    if (Connect(host, 443, true, connectTimeOutInMilliSecs, sendReceiveTimeOutInMilliSecs))
        return true;
    const bool connected = Connect(host, 80, false, connectTimeOutInMilliSecs, sendReceiveTimeOutInMilliSecs);
    m_impl->plainFallback = connected;
    return connected;
}

bool TlHttp::SetHeader(const std::string& name, const std::string& value)
{
    if (!IsValidHeaderName(name) || HasLineBreak(value)) {
        m_impl->lastError = Error_LineBreakInText;
        return false;
    }
    m_impl->requestHeaders[name] = value;
    return true;
}

bool TlHttp::GetHeader(const std::string& name, std::string* value) const
{
    const TlHttpHeaderTable_t& headers = m_impl->VisibleHeaders();
    const TlHttpHeaderTable_t::const_iterator entry = headers.find(name);
    if (entry == headers.end())
        return false;
    if (value != nullptr)
        *value = entry->second;
    return true;
}

std::string TlHttp::GetHeader(const std::string& name) const
{
    std::string value;
    GetHeader(name, &value);
    return value;
}

bool TlHttp::DoGetRequest(const std::string& path)
{
    return DoRequest(path, nullptr, 0);
}

bool TlHttp::DoPostRequest(const std::string& path, const unsigned char* data, unsigned long length)
{
    return DoRequest(path, data, length);
}

bool TlHttp::DoPostRequest(const std::string& path, const char* text)
{
    if (text == nullptr)
        return DoGetRequest(path);
    return DoPostRequest(path, reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

bool TlHttp::DoRequest(const std::string& path, const unsigned char* body, unsigned long length)
{
    TlHttpImpl& impl = *m_impl;
    if (!impl.socket) {
        impl.lastError = Error_NotConnected;
        return false;
    }
    impl.statusCode = 0;
    impl.statusText.clear();
    impl.haveResponseHead = false;
    impl.responseHeaders.clear();
    if (HasLineBreak(path)) {
        impl.lastError = Error_LineBreakInText;
        return false;
    }
    if (impl.requestCarriesCredentials && impl.plainFallback) {
        impl.lastError = Error_CredentialsNeedTls;
        return false;
    }

    if (body != nullptr)
        impl.requestHeaders["Content-Length"] = TlConvertToString(length);
    else
        impl.requestHeaders.erase("Content-Length");

    std::string head = (body != nullptr ? "POST " : "GET ") + path + " HTTP/1.0\r\n";
    for (const char* leading : sc_leadingHeaders) {
        const TlHttpHeaderTable_t::const_iterator entry = impl.requestHeaders.find(leading);
        if (entry != impl.requestHeaders.end())
            head += std::string(leading) + ": " + entry->second + "\r\n";
    }
    for (const TlHttpHeaderTable_t::value_type& entry : impl.requestHeaders) {
        if (!IsLeadingHeader(entry.first))
            head += entry.first + ": " + entry.second + "\r\n";
    }
    head += "\r\n";
    if (!impl.socket->Send(head.data(), head.size(), nullptr) ||
        (body != nullptr && !impl.socket->Send(body, length, nullptr))) {
        impl.lastError = Error_SendFailed;
        return false;
    }

    if (!TlHttpReadLine(*impl.socket, impl.statusText)) {
        impl.lastError = Error_StatusLineUnreadable;
        return false;
    }
    int code = 0;
    std::string text;
    if (!TlHttpParseStatusLine(impl.statusText, code, text)) {
        impl.lastError = Error_StatusLineInvalid;
        return false;
    }
    impl.statusCode = code;
    impl.statusText = text;
    impl.haveResponseHead = true;
    if (!TlHttpReadHeaders(*impl.socket, impl.responseHeaders)) {
        impl.lastError = Error_HeadIncomplete;
        return false;
    }
    impl.lastError = Error_None;
    return true;
}

bool TlHttp::Read(void* buffer, unsigned long length, unsigned long* bytesRead) const
{
    return m_impl->socket && m_impl->socket->Read(buffer, length, bytesRead);
}

namespace {
// The client's own Read, which a derived client may replace, as a byte source.
class ClientReads : public TlByteSource {
public:
    explicit ClientReads(const TlHttp& client) : m_client(client) {}
    bool Read(void* buffer, unsigned long length, unsigned long* counter) const override
    {
        return m_client.Read(buffer, length, counter);
    }

private:
    const TlHttp& m_client;
};
}  // namespace

bool TlHttp::GetResponse(std::string& text) const
{
    if (!m_impl->socket)
        return false;
    return TlHttpReadToEnd(ClientReads(*this), text);
}

bool TlHttp::HttpGet(const std::string& path, std::string& text)
{
    return DoGetRequest(path) && GetResponse(text);
}

int TlHttp::GetHttpStatusCode() const
{
    return m_impl->statusCode;
}

std::string TlHttp::GetHttpStatusText() const
{
    return m_impl->statusText;
}

TlHttpInputStream* TlHttp::GetInputStream()
{
    const unsigned long long declared = m_impl->haveResponseHead ? DeclaredLength(m_impl->responseHeaders)
                                                                 : TlHttpInputStream::sc_unknownLength;
    m_impl->bodyStream.reset(new TlHttpInputStream(&m_impl->socket, declared));
    return m_impl->bodyStream.get();
}

void TlHttp::SetDeadline(const std::optional<TlSocket::Clock_t::time_point>& deadline)
{
    m_impl->deadline = deadline;
    if (m_impl->socket)
        m_impl->socket->SetDeadline(deadline);
}

TlSocket::Failure_e TlHttp::GetConnectFailure() const
{
    return m_impl->connectFailure;
}

TlSocket::Failure_e TlHttp::GetTlsConnectFailure() const
{
    return m_impl->tlsConnectFailure;
}

TlSocket::Failure_e TlHttp::GetTransferFailure() const
{
    return m_impl->socket ? m_impl->socket->GetLastTransferFailure() : TlSocket::Failure_None;
}

bool TlHttp::IsTls() const
{
    return m_impl->socket && m_impl->tls;
}

bool TlHttp::IsPlainFallback() const
{
    return m_impl->socket && m_impl->plainFallback;
}

void TlHttp::SetRequestCarriesCredentials(bool carriesCredentials)
{
    m_impl->requestCarriesCredentials = carriesCredentials;
}

TlHttp::Error_e TlHttp::GetLastError() const
{
    return m_impl->lastError;
}

const char* TlHttp::GetErrorText(Error_e error)
{
    switch (error) {
    case Error_None:
        return "no error";
    case Error_NotConnected:
        return "not connected";
    case Error_ConnectFailed:
        return "the connection could not be opened";
    case Error_LineBreakInText:
        return "a host, path or header holds a line break or NUL";
    case Error_CredentialsNeedTls:
        return "the request carries credentials, but the connection fell back to plain HTTP";
    case Error_SendFailed:
        return "the request could not be sent";
    case Error_StatusLineUnreadable:
        return "the status line could not be read";
    case Error_StatusLineInvalid:
        return "the status line is not an HTTP status line";
    case Error_HeadIncomplete:
        return "the response head is incomplete";
    }
    return "unknown error";
}
