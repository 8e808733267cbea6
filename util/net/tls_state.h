#pragma once
// The TLS state of one connection as the socket layer sees it: the transfers a TLS library makes in
// place of send and recv. The plain socket layer links no TLS library; the state is made by the TLS
// side of the layer (socket_tls.cpp) when a connection asks for TLS. Internal to the socket layer.

#include "util/net/socket.h"

class TlSocket::SslDataImpl {
public:
    SslDataImpl() = default;
    // Ends the TLS connection; never closes the descriptor.
    virtual ~SslDataImpl() = default;
    SslDataImpl(const SslDataImpl&) = delete;
    SslDataImpl& operator=(const SslDataImpl&) = delete;

    virtual bool IsValid() const = 0;
    // Bytes written (above 0); 0 or less when the connection failed.
    virtual long Write(const unsigned char* bytes, int length) = 0;
    // Bytes read (above 0); 0 or less ends the read, with `orderlyEnd` telling whether the peer
    // closed the stream in order.
    virtual long Read(unsigned char* bytes, int length, bool peek, bool& orderlyEnd) = 0;
};
