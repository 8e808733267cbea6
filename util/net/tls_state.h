#pragma once
// The TLS state of one connection: the OpenSSL connection and its own context, owned together.
// Internal to the socket layer.

#include <openssl/ssl.h>

#include "util/net/socket.h"

class TlSocket::SslDataImpl {
public:
    // Takes ownership of both; either may be null (the state is then not valid).
    SslDataImpl(SSL_CTX* context, SSL* connection) : m_context(context), m_connection(connection) {}
    // Shuts the connection down, frees it and the context; never closes the descriptor.
    ~SslDataImpl();
    SslDataImpl(const SslDataImpl&) = delete;
    SslDataImpl& operator=(const SslDataImpl&) = delete;

    bool IsValid() const { return m_context != nullptr && m_connection != nullptr; }
    SSL* GetConnection() const { return m_connection; }

private:
    SSL_CTX* m_context;
    SSL* m_connection;
};
