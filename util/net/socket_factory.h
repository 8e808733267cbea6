#pragma once
// Socket objects of either family behind the base pointer, for the creation paths of the layer.
// Internal to the socket layer.

#include "util/net/socket.h"

// AF_INET gives a TlSocket4, AF_INET6 a TlSocket6 (with a descriptor only when the address,
// its length and the socket type fit), any other family an empty pointer.
TlSharedPointer<TlSocket> TlNewSocket(int family, int socketType, unsigned long addressLength,
                                      const sockaddr* address, unsigned short port);
