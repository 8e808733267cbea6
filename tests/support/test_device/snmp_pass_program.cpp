// pd_test_device_snmp_pass: the program snmpd runs for one subtree of the test device
// ("pass_persist <subtree> pd_test_device_snmp_pass <scenario file> <subtree>"). It answers
// snmpd's get and getnext commands from the scenario file, which it reads again whenever the
// test has written a new generation, and serves nothing outside its subtree.

#include <signal.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/support/test_device/snmp_scenario.h"

namespace {

const char* PassTypeName(PdSnmpValue::Type type)
{
    switch (type) {
    case PdSnmpValue::Type::Integer: return "integer";
    case PdSnmpValue::Type::OctetString: return "octet";
    case PdSnmpValue::Type::ObjectId: return "objectid";
    case PdSnmpValue::Type::Gauge: return "gauge";
    case PdSnmpValue::Type::Counter: return "counter";
    case PdSnmpValue::Type::TimeTicks: return "timeticks";
    case PdSnmpValue::Type::IpAddress: return "ipaddress";
    }
    return "integer";
}

// snmpd reads an "octet" value as hex bytes separated by blanks.
std::string PassValue(const PdSnmpValue& value)
{
    switch (value.type) {
    case PdSnmpValue::Type::OctetString: {
        std::string text;
        char pair[4];
        for (const char byte : value.text) {
            std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(byte));
            if (!text.empty())
                text += ' ';
            text += pair;
        }
        return text;
    }
    case PdSnmpValue::Type::ObjectId: return "." + value.text;
    case PdSnmpValue::Type::IpAddress: return value.text;
    default: return std::to_string(value.number);
    }
}

class ScenarioFile {
public:
    explicit ScenarioFile(std::string path) : m_path(std::move(path)) {}

    // Reads the file again when its generation line changed; keeps the last good scenario when
    // the file cannot be read.
    const PdSnmpScenario& Current()
    {
        std::ifstream file(m_path, std::ios::binary);
        std::string first;
        if (!file || !std::getline(file, first) || (m_loaded && first == m_generationLine))
            return m_scenario;
        std::ostringstream rest;
        rest << file.rdbuf();
        PdSnmpScenario scenario;
        unsigned long generation = 0;
        if (PdSnmpScenario::Parse(first + "\n" + rest.str(), scenario, generation)) {
            m_scenario = std::move(scenario);
            m_generationLine = first;
            m_loaded = true;
        } else {
            std::cerr << "pd_test_device_snmp_pass: cannot read " << m_path << "\n";
        }
        return m_scenario;
    }

private:
    std::string m_path;
    std::string m_generationLine;
    bool m_loaded = false;
    PdSnmpScenario m_scenario;
};

bool StartsWith(const PdSnmpOid& oid, const PdSnmpOid& prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

void Answer(const PdSnmpOid& oid, const PdSnmpValue& value)
{
    std::cout << "." << PdSnmpOidText(oid) << "\n" << PassTypeName(value.type) << "\n" << PassValue(value) << "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    // Ends with snmpd even when snmpd is killed before it can close our input.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PdSnmpOid subtree;
    if (argc != 3 || !PdParseSnmpOid(argv[2], subtree)) {
        std::cerr << "usage: pd_test_device_snmp_pass <scenario file> <subtree>\n";
        return 2;
    }
    ScenarioFile scenario(argv[1]);
    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "PING") {
            std::cout << "PONG" << std::endl;
            continue;
        }
        std::string oidText;
        if (!std::getline(std::cin, oidText))
            break;
        PdSnmpOid oid;
        const bool parsed = PdParseSnmpOid(oidText, oid);
        if (command == "set") {
            std::string ignored;
            std::getline(std::cin, ignored);
            std::cout << "not-writable" << std::endl;
            continue;
        }
        const auto& objects = scenario.Current().Objects();
        auto found = objects.end();
        if (parsed && command == "get")
            found = objects.find(oid);
        else if (parsed && command == "getnext")
            found = oid < subtree ? objects.lower_bound(subtree) : objects.upper_bound(oid);
        if (found != objects.end() && StartsWith(found->first, subtree))
            Answer(found->first, found->second);
        else
            std::cout << "NONE\n";
        std::cout.flush();
    }
    return 0;
}
