// The SNMP library's functions through the forwarders that load it on first use, in a program
// that also links the library: the forwarders are the program's own and pass on to the library's;
// and the protocol identifiers the SNMP layer hands the library are the library's own.

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <dlfcn.h>

#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/snmp_protocols.h"

namespace {

TEST(SnmpOnDemand, TheProtocolIdentifiersAreTheLibrarysOwn)
{
    const struct {
        const char* name;
        std::vector<oid> ours;
        std::vector<oid> library;
    } cases[] = {
        {"MD5", {std::begin(sc_snmpMd5AuthProtocol), std::end(sc_snmpMd5AuthProtocol)},
         {usmHMACMD5AuthProtocol, usmHMACMD5AuthProtocol + USM_AUTH_PROTO_MD5_LEN}},
        {"SHA-1", {std::begin(sc_snmpSha1AuthProtocol), std::end(sc_snmpSha1AuthProtocol)},
         {usmHMACSHA1AuthProtocol, usmHMACSHA1AuthProtocol + USM_AUTH_PROTO_SHA_LEN}},
        {"DES", {std::begin(sc_snmpDesPrivProtocol), std::end(sc_snmpDesPrivProtocol)},
         {usmDESPrivProtocol, usmDESPrivProtocol + USM_PRIV_PROTO_DES_LEN}},
        {"AES-128", {std::begin(sc_snmpAes128PrivProtocol), std::end(sc_snmpAes128PrivProtocol)},
         {usmAESPrivProtocol, usmAESPrivProtocol + USM_PRIV_PROTO_AES_LEN}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ours, c.library) << c.name;
}

// A user's password made into a key by the forwarder and by the library's own function, with
// each authentication protocol: the protocol's published example password and keys.
TEST(SnmpOnDemand, TheProgramsForwardersPassOnToTheLinkedLibrary)
{
    const auto own = reinterpret_cast<decltype(&generate_Ku)>(dlsym(RTLD_NEXT, "generate_Ku"));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(reinterpret_cast<void*>(&generate_Ku), reinterpret_cast<void*>(own))
        << "the program calls the library directly: nothing here tests the forwarders";
    const std::string password = "maplesyrup";
    const struct {
        const oid* protocol;
        u_int length;
        std::vector<u_char> key;
    } cases[] = {
        {sc_snmpMd5AuthProtocol,
         static_cast<u_int>(std::size(sc_snmpMd5AuthProtocol)),
         {0x9f, 0xaf, 0x32, 0x83, 0x88, 0x4e, 0x92, 0x83, 0x4e, 0xbc, 0x98, 0x47, 0xd8, 0xed, 0xd9, 0x63}},
        {sc_snmpSha1AuthProtocol,
         static_cast<u_int>(std::size(sc_snmpSha1AuthProtocol)),
         {0x9f, 0xb5, 0xcc, 0x03, 0x81, 0x49, 0x7b, 0x37, 0x93, 0x52,
          0x89, 0x39, 0xff, 0x78, 0x8d, 0x5d, 0x79, 0x14, 0x52, 0x11}},
    };
    for (const auto& c : cases) {
        u_char forwarded[USM_AUTH_KU_LEN] = {};
        size_t forwardedLength = sizeof forwarded;
        ASSERT_EQ(generate_Ku(c.protocol, c.length, reinterpret_cast<const u_char*>(password.data()), password.size(),
                              forwarded, &forwardedLength),
                  SNMPERR_SUCCESS);
        u_char direct[USM_AUTH_KU_LEN] = {};
        size_t directLength = sizeof direct;
        ASSERT_EQ(own(c.protocol, c.length, reinterpret_cast<const u_char*>(password.data()), password.size(), direct,
                      &directLength),
                  SNMPERR_SUCCESS);
        EXPECT_EQ(std::vector<u_char>(forwarded, forwarded + forwardedLength), c.key);
        EXPECT_EQ(std::vector<u_char>(direct, direct + directLength), c.key);
    }
}

}  // namespace
