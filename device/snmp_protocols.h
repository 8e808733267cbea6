#pragma once
// The user-based security model's protocol identifiers, as the SNMP layer hands them to net-snmp.
// They are fixed by the protocol; the library exports its own copies as data, which a program
// could only reach with the library loaded at its start. Include after net-snmp's headers.

inline constexpr oid sc_snmpMd5AuthProtocol[] = {1, 3, 6, 1, 6, 3, 10, 1, 1, 2};
inline constexpr oid sc_snmpSha1AuthProtocol[] = {1, 3, 6, 1, 6, 3, 10, 1, 1, 3};
inline constexpr oid sc_snmpDesPrivProtocol[] = {1, 3, 6, 1, 6, 3, 10, 1, 2, 2};
inline constexpr oid sc_snmpAes128PrivProtocol[] = {1, 3, 6, 1, 6, 3, 10, 1, 2, 4};
