/*
 * Converts object identifiers between dotted text and arcs, edits the sorted object map, and
 * carries a whole scenario through a line-based text form. The editing methods parse their dotted
 * argument first and leave the map as it was when that fails. Removal of subtrees and rows relies
 * on the map's order, which keeps everything under a prefix in one unbroken run. Serialize and
 * Parse share the type-name table and the choice of number or text, so a change to the layout has
 * to be made in both.
 */
#include "tests/support/test_device/snmp_scenario.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

struct TypeName {
    PdSnmpValue::Type type;
    const char* name;
};
// The names of snmpd's pass protocol; octet strings travel as "octet" (hex) in both directions.
constexpr TypeName sc_typeNames[] = {
    {PdSnmpValue::Type::Integer, "integer"},     {PdSnmpValue::Type::OctetString, "octet"},
    {PdSnmpValue::Type::ObjectId, "objectid"},   {PdSnmpValue::Type::Gauge, "gauge"},
    {PdSnmpValue::Type::Counter, "counter"},     {PdSnmpValue::Type::TimeTicks, "timeticks"},
    {PdSnmpValue::Type::IpAddress, "ipaddress"},
};

const char* NameOf(PdSnmpValue::Type type)
{
    for (const TypeName& entry : sc_typeNames)
        if (entry.type == type)
            return entry.name;
    // Reached only for a type without a row in the table, so a new enumerator needs a row or its
    // objects are written as integers.
    return "integer";
}

bool TypeOf(const std::string& name, PdSnmpValue::Type& type)
{
    for (const TypeName& entry : sc_typeNames)
        if (name == entry.name) {
            type = entry.type;
            return true;
        }
    return false;
}

// Decides which member carries the data, `number` or `text`; Serialize and Parse both branch on
// it.
bool IsNumeric(PdSnmpValue::Type type)
{
    return type == PdSnmpValue::Type::Integer || type == PdSnmpValue::Type::Gauge ||
           type == PdSnmpValue::Type::Counter || type == PdSnmpValue::Type::TimeTicks;
}

std::string Hex(const std::string& bytes)
{
    static const char sc_digits[] = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        // A plain char may be signed: without the cast, byte 0xE9 could become a negative index.
        // As 233 it gives 14 and 9, hence "e9".
        const auto value = static_cast<unsigned char>(byte);
        text += sc_digits[value >> 4];
        text += sc_digits[value & 15];
    }
    return text;
}

bool FromHex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t at = 0; at < text.size(); at += 2) {
        char* end = nullptr;
        const std::string pair = text.substr(at, 2);
        const long value = std::strtol(pair.c_str(), &end, 16);
        // In a pair such as "4g" strtol stops after the first digit, so the end falls short and
        // the text is refused.
        if (end != pair.c_str() + 2)
            return false;
        bytes += static_cast<char>(value);
    }
    return true;
}

// Compares arcs, not characters, so 1.3.6.1.2.1.4 is no prefix of 1.3.6.1.2.1.43. The size test
// keeps std::equal from reading past a shorter identifier.
bool StartsWith(const PdSnmpOid& oid, const PdSnmpOid& prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

}  // namespace

bool PdParseSnmpOid(const std::string& text, PdSnmpOid& oid)
{
    oid.clear();
    std::size_t at = !text.empty() && text[0] == '.' ? 1 : 0;
    if (at >= text.size())
        return false;
    // The bound includes the end of the text: after "1.3." one more pass finds an empty arc and
    // refuses it.
    while (at <= text.size()) {
        const std::size_t dot = text.find('.', at);
        const std::string arc = text.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        // Ten digits are enough for 4294967295 and cannot overflow strtoull; 9999999999 passes
        // here and fails the range check below.
        if (arc.empty() || arc.find_first_not_of("0123456789") != std::string::npos || arc.size() > 10)
            return false;
        const unsigned long long value = std::strtoull(arc.c_str(), nullptr, 10);
        if (value > 0xFFFFFFFFull)
            return false;
        oid.push_back(static_cast<std::uint32_t>(value));
        if (dot == std::string::npos)
            break;
        at = dot + 1;
    }
    return true;
}

std::string PdSnmpOidText(const PdSnmpOid& oid)
{
    std::string text;
    for (const std::uint32_t arc : oid) {
        if (!text.empty())
            text += '.';
        text += std::to_string(arc);
    }
    return text;
}

bool PdSnmpScenario::Set(const std::string& oid, const PdSnmpValue& value)
{
    PdSnmpOid arcs;
    if (!PdParseSnmpOid(oid, arcs))
        return false;
    m_objects[arcs] = value;
    return true;
}

bool PdSnmpScenario::Remove(const std::string& oid)
{
    PdSnmpOid arcs;
    return PdParseSnmpOid(oid, arcs) && m_objects.erase(arcs) == 1;
}

bool PdSnmpScenario::Has(const std::string& oid) const
{
    PdSnmpOid arcs;
    return PdParseSnmpOid(oid, arcs) && m_objects.count(arcs) == 1;
}

std::size_t PdSnmpScenario::RemoveSubtree(const std::string& prefix)
{
    PdSnmpOid arcs;
    if (!PdParseSnmpOid(prefix, arcs))
        return 0;
    std::size_t removed = 0;
    for (auto it = m_objects.lower_bound(arcs); it != m_objects.end() && StartsWith(it->first, arcs);) {
        it = m_objects.erase(it);
        ++removed;
    }
    return removed;
}

std::size_t PdSnmpScenario::RemoveRowsFrom(const std::string& columnPrefix, std::uint32_t firstRow)
{
    PdSnmpOid arcs;
    if (!PdParseSnmpOid(columnPrefix, arcs))
        return 0;
    std::size_t removed = 0;
    for (auto it = m_objects.lower_bound(arcs); it != m_objects.end() && StartsWith(it->first, arcs);) {
        // An object at the prefix itself has no row arc and stays. The prefix must reach down to
        // the column, since only the arc right after it is compared: with firstRow 7, rows 5 and 6
        // stay and row 10 goes.
        if (it->first.size() > arcs.size() && it->first[arcs.size()] >= firstRow) {
            it = m_objects.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

std::string PdSnmpScenario::Serialize(unsigned long generation) const
{
    std::ostringstream text;
    text << "generation " << generation << "\n";
    // The extra object goes into a copy, so serializing leaves the scenario itself unchanged.
    std::map<PdSnmpOid, PdSnmpValue> objects = m_objects;
    if (m_objectAfterLast) {
        PdSnmpOid after;
        PdParseSnmpOid(ObjectAfterLastOid(), after);
        // emplace keeps an object the scenario already holds at this identifier.
        objects.emplace(after, PdSnmpValue::Integer(0));
    }
    for (const auto& [oid, value] : objects) {
        // The second blank is written even before an empty value, because Parse refuses a line
        // without it.
        text << PdSnmpOidText(oid) << ' ' << NameOf(value.type) << ' ';
        if (IsNumeric(value.type))
            text << value.number;
        else if (value.type == PdSnmpValue::Type::OctetString)
            text << Hex(value.text);
        else
            text << value.text;
        text << '\n';
    }
    return text.str();
}

bool PdSnmpScenario::Parse(const std::string& text, PdSnmpScenario& scenario, unsigned long& generation)
{
    scenario = PdSnmpScenario();
    scenario.m_objectAfterLast = false;  // a served object after the last is an ordinary line here
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line.compare(0, 11, "generation ") != 0)
        return false;
    // strtoul sets errno only on failure, so an old error left there would make a good line fail.
    errno = 0;
    generation = std::strtoul(line.c_str() + 11, nullptr, 10);
    if (errno != 0)
        return false;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        const std::size_t first = line.find(' ');
        // Without the test, npos + 1 would wrap to 0 and search the line from its start.
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos)
            return false;
        PdSnmpOid oid;
        PdSnmpValue value;
        if (!PdParseSnmpOid(line.substr(0, first), oid) || !TypeOf(line.substr(first + 1, second - first - 1), value.type))
            return false;
        // Everything after the second blank is the value: "1.3.6.1.2.1.2.1.0 integer 3" has its
        // blanks at 17 and 25, leaving "3".
        const std::string field = line.substr(second + 1);
        if (IsNumeric(value.type)) {
            char* end = nullptr;
            value.number = std::strtoll(field.c_str(), &end, 10);
            // Empty text also leaves `end` at the terminator, so it needs a test of its own.
            if (field.empty() || *end != '\0')
                return false;
        } else if (value.type == PdSnmpValue::Type::OctetString) {
            if (!FromHex(field, value.text))
                return false;
        } else {
            value.text = field;
        }
        scenario.m_objects[oid] = value;
    }
    return true;
}

const std::vector<std::string>& PdTestDeviceSnmpSubtrees()
{
    static const std::vector<std::string> sc_subtrees = {"1.3.6.1.2.1.2", "1.3.6.1.2.1.43", "1.3.6.1.4.1.18334"};
    return sc_subtrees;
}
