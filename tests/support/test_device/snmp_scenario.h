#pragma once
// What the test device's SNMP agent serves: a sorted set of objects with typed values. The agent
// (net-snmp's snmpd) hands the printer's subtrees to a helper program that reads the scenario from
// a file, so a test can switch it between two requests without restarting anything.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An object identifier as its arcs, ordered as SNMP orders objects (arc by arc, a prefix first).
using PdSnmpOid = std::vector<std::uint32_t>;

// Dotted text with or without a leading dot; false for empty text, empty arcs or non-numbers.
bool PdParseSnmpOid(const std::string& text, PdSnmpOid& oid);
// Dotted text without a leading dot.
std::string PdSnmpOidText(const PdSnmpOid& oid);

struct PdSnmpValue {
    // The SNMP types the helper can serve; the names are those of snmpd's pass protocol.
    enum class Type { Integer, OctetString, ObjectId, Gauge, Counter, TimeTicks, IpAddress };

    Type type = Type::Integer;
    // Integer, Gauge, Counter, TimeTicks.
    long long number = 0;
    // OctetString (any bytes), ObjectId and IpAddress (their dotted text).
    std::string text;

    static PdSnmpValue Integer(long long value) { return {Type::Integer, value, std::string()}; }
    static PdSnmpValue Octets(std::string bytes) { return {Type::OctetString, 0, std::move(bytes)}; }
    static PdSnmpValue Octets(const std::vector<std::uint8_t>& bytes)
    {
        return {Type::OctetString, 0, std::string(bytes.begin(), bytes.end())};
    }
    static PdSnmpValue ObjectId(std::string dotted) { return {Type::ObjectId, 0, std::move(dotted)}; }
    static PdSnmpValue Gauge(long long value) { return {Type::Gauge, value, std::string()}; }

    bool operator==(const PdSnmpValue& other) const
    {
        return type == other.type && number == other.number && text == other.text;
    }
};

class PdSnmpScenario {
public:
    // The printer the device tests read by default: every object the device reads names, with
    // values that make a plausible, fully equipped machine (see snmp_scenario_defaults.cpp).
    static PdSnmpScenario Default();

    // Adds or replaces an object; false (nothing changed) for an OID that does not parse.
    bool Set(const std::string& oid, const PdSnmpValue& value);
    bool SetInteger(const std::string& oid, long long value) { return Set(oid, PdSnmpValue::Integer(value)); }
    bool SetText(const std::string& oid, const std::string& bytes) { return Set(oid, PdSnmpValue::Octets(bytes)); }
    // Removes the object; true when it was there.
    bool Remove(const std::string& oid);
    // Removes the object and everything under it; the number removed.
    std::size_t RemoveSubtree(const std::string& prefix);
    // A table that ends early: removes every object under `columnPrefix` whose next arc (the
    // row) is `firstRow` or above; the number removed.
    std::size_t RemoveRowsFrom(const std::string& columnPrefix, std::uint32_t firstRow);
    // Replaces the paper-profile table by `count` rows (at most 500), row r holding profile r.
    void SetPaperProfiles(std::uint32_t count);
    // Empties the scenario: an agent without a single printer object.
    void Clear() { m_objects.clear(); }

    bool Has(const std::string& oid) const;
    const std::map<PdSnmpOid, PdSnmpValue>& Objects() const { return m_objects; }

    // Whether the agent serves one more object after the last of the scenario, so that a GETNEXT
    // past the scenario's end finds something (true) or runs off the agent's end (false, where a
    // version 1 agent answers noSuchName for the whole request).
    void SetObjectAfterLast(bool served) { m_objectAfterLast = served; }
    bool ObjectAfterLast() const { return m_objectAfterLast; }

    // The file form the helper reads: a first line "generation N", then one object a line as
    // "<oid> <type> <value>", values of octet strings in hex so that any byte passes.
    std::string Serialize(unsigned long generation) const;
    // Reads the file form back; false for a damaged file.
    static bool Parse(const std::string& text, PdSnmpScenario& scenario, unsigned long& generation);

    // The object served after the last one when ObjectAfterLast() is set: it lies after every
    // subtree the agent hands to the helper.
    static const char* ObjectAfterLastOid() { return "1.3.6.1.4.1.18334.99.1.0"; }

private:
    std::map<PdSnmpOid, PdSnmpValue> m_objects;
    bool m_objectAfterLast = true;
};

// The subtrees the agent hands to the scenario helper and shows (nothing else is visible): the
// interfaces group, the Printer MIB and the printer maker's enterprise arc.
const std::vector<std::string>& PdTestDeviceSnmpSubtrees();
