// An SNMP answer's PDU of any content, parsed by net-snmp as it parses what comes from the
// network, then copied out into the device layer's bindings: every binding the library left (a
// PDU that fails to parse part-way keeps those before the failure) is copied once, in order, with
// its OID's arcs, its type, an octet string's bytes and an integer type's value, whatever lengths
// the library gave them; the device's acceptance and value reads then take only what the copy
// holds.
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include "device/snmp_answer.h"
#include "device/snmp_bindings.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

class ParsedPdu {
public:
    ParsedPdu(const std::uint8_t* data, std::size_t size) : m_bytes(data, data + size), m_pdu(snmp_pdu_create(0))
    {
        if (m_pdu == nullptr)
            return;
        std::size_t length = m_bytes.size();
        m_parsed = snmp_pdu_parse(m_pdu, m_bytes.data(), &length) == 0;
    }
    ~ParsedPdu() { snmp_free_pdu(m_pdu); }
    ParsedPdu(const ParsedPdu&) = delete;
    ParsedPdu& operator=(const ParsedPdu&) = delete;
    const netsnmp_pdu* Get() const { return m_pdu; }

private:
    std::vector<u_char> m_bytes;
    netsnmp_pdu* m_pdu;
    bool m_parsed = false;
};

std::string DottedName(const netsnmp_variable_list& variable)
{
    std::string text;
    for (std::size_t i = 0; i < variable.name_length; ++i)
        text += (i == 0 ? "" : ".") + std::to_string(variable.name[i]);
    return text;
}

}  // namespace

void CheckSnmpBindings(const std::uint8_t* data, std::size_t size)
{
    // What the library says of what it cannot parse goes nowhere, as in the device layer.
    static const bool s_quiet = (netsnmp_register_loghandler(NETSNMP_LOGHANDLER_NONE, LOG_DEBUG), true);
    static_cast<void>(s_quiet);
    const ParsedPdu pdu(data, size);
    if (pdu.Get() == nullptr)
        return;
    const PdSnmpBindings_t bindings = PdCopySnmpBindings(pdu.Get());
    PD_FUZZ_REQUIRE(PdCopySnmpBindings(nullptr).empty());

    std::size_t index = 0;
    for (const netsnmp_variable_list* variable = pdu.Get()->variables; variable != nullptr;
         variable = variable->next_variable, ++index) {
        PD_FUZZ_REQUIRE(index < bindings.size());
        const PdSnmpBinding& binding = bindings[index];
        PD_FUZZ_REQUIRE(binding.oid == DottedName(*variable));
        PD_FUZZ_REQUIRE(binding.type == variable->type);
        std::vector<std::uint32_t> arcs;
        if (!binding.oid.empty()) {
            PD_FUZZ_REQUIRE(PdParseOidArcs(binding.oid, arcs));
            PD_FUZZ_REQUIRE(arcs.size() == variable->name_length);
        }
        switch (variable->type) {
        case ASN_OCTET_STR:
            PD_FUZZ_REQUIRE(binding.octets.size() == (variable->val.string != nullptr ? variable->val_len : 0));
            PD_FUZZ_REQUIRE(binding.number == 0);
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            PD_FUZZ_REQUIRE(binding.number >= 0 && binding.number <= 0xFFFFFFFFLL);
            PD_FUZZ_REQUIRE(binding.octets.empty());
            break;
        case ASN_INTEGER:
            PD_FUZZ_REQUIRE(binding.octets.empty());
            break;
        default:
            PD_FUZZ_REQUIRE(binding.octets.empty() && binding.number == 0);
            break;
        }
    }
    PD_FUZZ_REQUIRE(index == bindings.size());

    // The device asks for exactly the objects the answer names: what it accepts is the copy's.
    std::vector<GetGetNextOid> items;
    for (const PdSnmpBinding& binding : bindings)
        items.push_back({binding.oid, HostManager::SnmpAnswer::GetPrevOid(binding.oid)});
    PdSnmpBindings_t results;
    PD_FUZZ_REQUIRE(ValidateAndAddToResult(bindings, results, items) == !bindings.empty());
    PD_FUZZ_REQUIRE(results.size() <= bindings.size());
    for (const PdSnmpBinding& accepted : results) {
        std::string text;
        if (VarBindGetValue(accepted, 6, text))
            PD_FUZZ_REQUIRE(accepted.type == ASN_OCTET_STR && text.size() <= accepted.octets.size());
        std::vector<unsigned char> bytes;
        if (VarBindGetValue(accepted, 6, bytes))
            PD_FUZZ_REQUIRE(std::string(bytes.begin(), bytes.end()) == accepted.octets);
        int value = 0;
        static_cast<void>(VarBindGetValue(accepted, value));
    }
}
