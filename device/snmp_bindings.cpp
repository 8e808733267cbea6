/*
 * Walks the PDU's linked list of variables and builds one binding from each, with the variable's
 * type deciding which member of the value union is read.
 */
#include "device/snmp_bindings.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdint>
#include <string>

PdSnmpBindings_t PdCopySnmpBindings(const snmp_pdu* pdu)
{
    PdSnmpBindings_t bindings;
    for (const netsnmp_variable_list* variable = pdu != nullptr ? pdu->variables : nullptr; variable != nullptr;
         variable = variable->next_variable) {
        PdSnmpBinding binding;
        for (std::size_t i = 0; i < variable->name_length; ++i)
            binding.oid += (i == 0 ? "" : ".") + std::to_string(variable->name[i]);
        binding.type = variable->type;
        switch (variable->type) {
        case ASN_OCTET_STR:
            // The length comes from val_len, as the bytes may contain zeros.
            if (variable->val.string != nullptr)
                binding.octets.assign(reinterpret_cast<const char*>(variable->val.string), variable->val_len);
            break;
        case ASN_INTEGER:
            if (variable->val.integer != nullptr)
                binding.number = *variable->val.integer;
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            // The cast keeps the low 32 bits as unsigned, so 3000000000 stays positive.
            if (variable->val.integer != nullptr)
                binding.number = static_cast<std::uint32_t>(*variable->val.integer);
            break;
        // Such a binding keeps number 0 and empty octets, so its type must be checked before its
        // value is used.
        default: break;
        }
        bindings.push_back(std::move(binding));
    }
    return bindings;
}
