#include "device/mac_address.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "device/snmp_requests.h"

namespace {

const char sc_ifNumber[] = "1.3.6.1.2.1.2.1.0";
const char sc_ifIndex[] = "1.3.6.1.2.1.2.2.1.1.";
const char sc_ifType[] = "1.3.6.1.2.1.2.2.1.3.";
const char sc_ifPhysAddress[] = "1.3.6.1.2.1.2.2.1.6.";
constexpr int sc_ethernetCsmacd = 6;

}  // namespace

bool PdReadMacAddress(const PdSnmpHost& host, unsigned char (&mac)[6])
{
    if (host.host.empty())
        return false;
    int interfaces = 0;
    if (!HostManager::GetSNMPInt(host, sc_ifNumber, interfaces))
        return false;
    interfaces = std::clamp(interfaces, 0, sc_pdMaxMacQueryInterfaces);

    // The rows' interface indexes; the query's own result is not needed, the answers decide.
    std::vector<HostManager::SnmpAnswer> rowAnswers;
    for (int row = 1; row <= interfaces; ++row)
        rowAnswers.emplace_back(FormFullOid(sc_ifIndex, static_cast<std::uint64_t>(row)), 4);
    PdSnmpBindings_t rowResults;
    HostManager::GetSNMP(host, rowAnswers, rowResults);
    std::map<std::uint64_t, int> indexes;
    for (int row = 1; row <= interfaces; ++row) {
        int index = 0;
        if (GetFromResult(FormFullOid(sc_ifIndex, static_cast<std::uint64_t>(row)), rowResults, index))
            indexes[static_cast<std::uint64_t>(row)] = index;
    }

    // Interface indexes are positive; another answer names no row to ask for.
    const auto suffix = [](int index) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)); };
    std::vector<HostManager::SnmpAnswer> interfaceAnswers;
    for (const auto& [row, index] : indexes) {
        interfaceAnswers.emplace_back(FormFullOid(sc_ifType, suffix(index)), 4);
        interfaceAnswers.emplace_back(FormFullOid(sc_ifPhysAddress, suffix(index)), 8);
    }
    PdSnmpBindings_t interfaceResults;
    HostManager::GetSNMP(host, interfaceAnswers, interfaceResults);

    for (const auto& [row, index] : indexes) {
        int type = 0;
        std::vector<unsigned char> address;
        if (!GetFromResult(FormFullOid(sc_ifType, suffix(index)), interfaceResults, type) ||
            !GetFromResult(FormFullOid(sc_ifPhysAddress, suffix(index)), interfaceResults, address) ||
            type != sc_ethernetCsmacd)
            continue;
        if (address.size() != 6)
            return false;
        std::copy(address.begin(), address.end(), mac);
        return true;
    }
    return false;
}
