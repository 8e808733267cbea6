#pragma once
// How the device layer reaches a printer over SNMP: the host and its SNMP settings, filled by the
// model from the queue's host data. It holds the secrets of the printer's SNMP access; nothing in
// the device layer logs or shows them.

#include <string>

struct PdSnmpHost {
    enum class Version_e { V1 = 0, V3 = 1 };
    enum class AuthMethod_e { Md5 = 0, Sha1 = 1 };
    enum class PrivMethod_e { Des = 0, Aes128 = 1 };
    enum class Level_e { NoAuth = 0, Auth = 1, AuthPriv = 2 };

    // The effective host: a name, an IPv4 address or an IPv6 address with or without brackets.
    std::string host;
    // As stored; a value that is neither version makes every query fail.
    int version = static_cast<int>(Version_e::V1);
    std::string community;
    std::string v3User;
    std::string authPassword;
    std::string privPassword;
    AuthMethod_e authMethod = AuthMethod_e::Md5;
    PrivMethod_e privMethod = PrivMethod_e::Des;
    Level_e level = Level_e::NoAuth;
    std::string contextName;
};
