#pragma once
// HTTP/1.0 client: one GET or POST request per connection, plain or over TLS, with a header
// table whose names ignore case; the response head is parsed and the body handed out as text,
// through raw reads or as a stream. The device queries derive from it.

#include <chrono>
#include <optional>
#include <string>

#include "util/base/shared_pointer.h"
#include "util/net/http_input_stream.h"
#include "util/net/socket.h"

class TlHttp {
public:
    enum Error_e {
        Error_None = 0,
        Error_NotConnected,
        Error_ConnectFailed,
        Error_LineBreakInText,        // CR, LF or NUL in a host, path, header name or value
        Error_CredentialsNeedTls,     // the connection fell back to plain HTTP
        Error_SendFailed,
        Error_StatusLineUnreadable,
        Error_StatusLineInvalid,
        Error_HeadIncomplete
    };

    TlHttp();
    virtual ~TlHttp();
    TlHttp(const TlHttp&) = delete;
    TlHttp& operator=(const TlHttp&) = delete;

    // Opens a new connection (the previous one is closed) and starts a fresh set of request
    // headers holding Host and User-Agent. Connects of all clients in the process take turns, so
    // one that waits for its time-outs holds up the others.
    virtual bool Connect(const std::string& host, unsigned short port, bool ssl,
                         unsigned long connectTimeOutInMilliSecs, unsigned long sendReceiveTimeOutInMilliSecs);
    // Stores a request header; an existing name in any case keeps its spelling and gets the new
    // value. False, with nothing stored, for an empty name or a line break in either text.
    virtual bool SetHeader(const std::string& name, const std::string& value);
    // The response headers once a response head has been read, else the request headers.
    virtual bool GetHeader(const std::string& name, std::string* value) const;
    virtual bool DoGetRequest(const std::string& path);
    // A body of length 0 sends the head and then fails.
    virtual bool DoPostRequest(const std::string& path, const unsigned char* data, unsigned long length);
    virtual bool Read(void* buffer, unsigned long length, unsigned long* bytesRead) const;
    // Appends the rest of the body, up to the end of the connection, NUL bytes included.
    virtual bool GetResponse(std::string& text) const;
    virtual int GetHttpStatusCode() const;
    // The rest of the status line after the code, line end included.
    virtual std::string GetHttpStatusText() const;
    virtual bool HttpGet(const std::string& path, std::string& text);

    // Port 443 with TLS first; when that fails, port 80 without (see IsPlainFallback).
    bool Connect(const std::string& host, unsigned long connectTimeOutInMilliSecs,
                 unsigned long sendReceiveTimeOutInMilliSecs);
    std::string GetHeader(const std::string& name) const;
    // A null text sends a GET.
    bool DoPostRequest(const std::string& path, const char* text);
    // A new stream over the current response's body; it belongs to the client and stays valid
    // until the next call or the client's end.
    TlHttpInputStream* GetInputStream();

    // A time by which the whole request must be done: each connect's time-out is cut to what is
    // left, and the connection's sends and receives (the body's among them) end then. Applies to
    // the current connection and the following ones; none lifts it.
    void SetDeadline(const std::optional<TlSocket::Clock_t::time_point>& deadline);
    // Why the last Connect failed (with the 443-then-80 form: the plain attempt's reason), and why
    // its TLS attempt failed; None when it connected, or for no TLS attempt.
    TlSocket::Failure_e GetConnectFailure() const;
    TlSocket::Failure_e GetTlsConnectFailure() const;
    // Why the connection's last send or receive failed; None after one that went through.
    TlSocket::Failure_e GetTransferFailure() const;

    bool IsTls() const;
    // The current connection is the plain one that Connect chose after TLS failed.
    bool IsPlainFallback() const;
    // Tells the client that the following requests carry credentials; they are then refused on a
    // fall-back connection.
    void SetRequestCarriesCredentials(bool carriesCredentials);
    Error_e GetLastError() const;
    static const char* GetErrorText(Error_e error);

private:
    class TlHttpImpl;

    bool DoRequest(const std::string& path, const unsigned char* body, unsigned long length);

    TlSharedPointer<TlHttpImpl> m_impl;
};
