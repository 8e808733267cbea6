#pragma once
// Accepted bindings written by hand, for the readers' mapping from answers to records, and the
// SNMP access to the loopback test device that the readers' network tests share.

#include <string>

#include "device/snmp_answer.h"
#include "device/snmp_host.h"
#include "tests/support/test_device/test_device.h"

class AnswerBindings {
public:
    AnswerBindings& Int(const std::string& oid, long long value)
    {
        PdSnmpBinding binding;
        binding.oid = oid;
        binding.type = 0x02;
        binding.number = value;
        m_bindings.push_back(binding);
        return *this;
    }
    AnswerBindings& Text(const std::string& oid, const std::string& octets)
    {
        PdSnmpBinding binding;
        binding.oid = oid;
        binding.type = 0x04;
        binding.octets = octets;
        m_bindings.push_back(binding);
        return *this;
    }
    const PdSnmpBindings_t& Bindings() const { return m_bindings; }

private:
    PdSnmpBindings_t m_bindings;
};

// The cell of a column prefix ("...1.") at an index.
inline std::string CellOf(const std::string& column, unsigned long long index)
{
    return column + std::to_string(index);
}

inline PdSnmpHost TestDeviceHost(const PdTestDevice& device)
{
    PdSnmpHost host;
    host.host = "127.0.0.1";
    host.community = device.Community();
    return host;
}
