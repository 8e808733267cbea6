/*
 * Turns a list of wanted objects into GETNEXT batches and takes the values back out of the
 * bindings that return. An SnmpAnswer pairs an OID with its predecessor, PdFormSnmpBatches groups
 * the valid pairs, ValidateAndAddToResult keeps the bindings whose OID was asked for, and
 * GetFromResult finds one by OID and converts it with VarBindGetValue. These steps compare OIDs as
 * text, so both sides need the same spelling; only PdIsOidUnder compares them as numbers.
 */
#include "device/snmp_answer.h"

#include <algorithm>
#include <climits>

#include "device/device_deadlines.h"

namespace {

constexpr unsigned char sc_asnOctetString = 0x04;
constexpr unsigned char sc_asnInteger = 0x02;
constexpr unsigned char sc_asnCounter32 = 0x41;
constexpr unsigned char sc_asnGauge32 = 0x42;
constexpr unsigned char sc_asnTimeTicks = 0x43;

// The number of arcs of a dotted text: its dots plus one, 0 for empty text.
std::uint64_t ArcCount(const std::string& oid)
{
    return oid.empty() ? 0 : static_cast<std::uint64_t>(std::count(oid.begin(), oid.end(), '.')) + 1;
}

const PdSnmpBinding* FindBinding(const std::string& oid, const PdSnmpBindings_t& results)
{
    // The first match wins: a later binding with the same OID is not seen.
    for (const PdSnmpBinding& binding : results)
        if (!binding.oid.empty() && binding.oid == oid)
            return &binding;
    return nullptr;
}

}  // namespace

HostManager::SnmpAnswer::SnmpAnswer(const std::string& oid, std::uint64_t expectedSize)
    : m_request{oid, GetPrevOid(oid)}, m_expectedSize(expectedSize)
{
}

bool HostManager::SnmpAnswer::IsValid() const
{
    return m_expectedSize >= 1 && m_expectedSize <= sc_maxExpectedSize && m_request.IsValid();
}

std::uint64_t HostManager::SnmpAnswer::GuessMaxPacketSize() const
{
    // The largest figure counts, not the sum: an expected size of 64 with OIDs of 20 characters
    // gives 64.
    return std::max({m_expectedSize, ArcCount(m_request.requested), ArcCount(m_request.previous),
                     static_cast<std::uint64_t>(m_request.requested.size()),
                     static_cast<std::uint64_t>(m_request.previous.size())});
}

std::string HostManager::SnmpAnswer::GetPrevOid(const std::string& oid)
{
    const std::size_t dot = oid.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    const std::string last = oid.substr(dot + 1);
    // Ten digits are enough for UINT32_MAX (4294967295), and the limit keeps stoull from throwing
    // on a longer number.
    if (last.empty() || last.size() > 10 || last.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    const unsigned long long arc = std::stoull(last);
    // An OID ending in ".0" has no predecessor at its level. The empty text makes the entry
    // invalid, and PdFormSnmpBatches then leaves it out.
    if (arc == 0 || arc > UINT32_MAX)
        return std::string();
    return oid.substr(0, dot + 1) + std::to_string(arc - 1);
}

std::vector<std::vector<GetGetNextOid>> PdFormSnmpBatches(const std::vector<HostManager::SnmpAnswer>& answers)
{
    // Starts with one empty batch, so that back() is valid throughout.
    std::vector<std::vector<GetGetNextOid>> batches(1);
    std::uint64_t sum = 0;
    const auto closeBatch = [&batches, &sum] {
        batches.emplace_back();
        sum = 0;
    };
    for (const HostManager::SnmpAnswer& answer : answers) {
        // The sum is still this high only after an entry that reached the limit by itself: one of
        // 7000 bytes travels alone in its batch.
        if (sum >= sc_pdSnmpMaxBatchBytes && !batches.back().empty())
            closeBatch();
        if (!answer.IsValid())
            continue;
        const std::uint64_t size = std::max<std::uint64_t>(answer.GuessMaxPacketSize(), 4);
        if (batches.back().size() >= sc_pdSnmpMaxBatchEntries)
            closeBatch();
        sum += size;
        // With entries of 3000 bytes, two make 6000 and stay together; the third would make 9000,
        // so it starts a new batch with a sum of 3000.
        if (sum >= sc_pdSnmpMaxBatchBytes && !batches.back().empty()) {
            // The entry opens the next batch, its size counted there.
            closeBatch();
            sum = size;
        }
        batches.back().push_back(answer.Request());
    }
    // The last batch is empty when no entry was valid, or when only invalid ones followed an entry
    // that filled its batch. Dropping it keeps a request without objects from being formed.
    if (batches.back().empty())
        batches.pop_back();
    return batches;
}

PdSnmpRetryPolicy PdGetSnmpRetryPolicy(std::size_t batches)
{
    using namespace PdDeviceDeadlines;
    return batches <= 2 ? PdSnmpRetryPolicy{sc_snmpSmallQueryRetries, static_cast<long>(sc_snmpSmallQueryTry.count())}
                        : PdSnmpRetryPolicy{sc_snmpLargeQueryRetries, static_cast<long>(sc_snmpLargeQueryTry.count())};
}

long PdGetSnmpWaitBudget(std::size_t pending)
{
    const long perBatch = static_cast<long>(PdDeviceDeadlines::sc_snmpWaitPerBatch.count());
    const std::size_t limit = static_cast<std::size_t>(sc_nMaxTimeOutInMilliSecs / perBatch);
    // The count is compared before it is multiplied, so a huge one cannot overflow. With 2 s per
    // batch the limit is 30: 3 pending give 6 s, 31 give 60 s, and 0 is raised to 500 ms below.
    const long budget = pending > limit ? sc_nMaxTimeOutInMilliSecs : static_cast<long>(pending) * perBatch;
    return std::clamp(budget, sc_nChunkTimeOutInMilliSecs, sc_nMaxTimeOutInMilliSecs);
}

bool ValidateAndAddToResult(const PdSnmpBindings_t& answer, PdSnmpBindings_t& results,
                            const std::vector<GetGetNextOid>& items)
{
    if (answer.empty())
        return false;
    std::string previous;
    for (const PdSnmpBinding& binding : answer) {
        // Only a repeat directly after its twin is dropped; one further on is appended again.
        if (binding.oid.empty() || binding.oid == previous)
            continue;
        previous = binding.oid;
        // Only the requested object itself: the agent's next object after the previous OID may be
        // another one when the requested object does not exist.
        const bool requested = std::any_of(items.begin(), items.end(), [&binding](const GetGetNextOid& item) {
            return item.requested == binding.oid;
        });
        if (requested)
            results.push_back(binding);
    }
    // True even when no binding matched: a missing object shows only by its absence from
    // `results`.
    return true;
}

bool VarBindGetValue(const PdSnmpBinding& binding, std::uint64_t, std::string& text)
{
    if (binding.oid.empty() || binding.type != sc_asnOctetString)
        return false;
    // Without a zero byte find gives npos, and substr then takes the whole string.
    text = binding.octets.substr(0, binding.octets.find('\0'));
    return true;
}

bool VarBindGetValue(const PdSnmpBinding& binding, std::uint64_t, std::vector<unsigned char>& bytes)
{
    if (binding.oid.empty() || binding.type != sc_asnOctetString)
        return false;
    // Zero bytes are kept, unlike in the text form, so binary values arrive whole.
    bytes.assign(binding.octets.begin(), binding.octets.end());
    return true;
}

bool VarBindGetValue(const PdSnmpBinding& binding, int& value)
{
    if (binding.oid.empty())
        return false;
    switch (binding.type) {
    case sc_asnInteger:
    case sc_asnCounter32:
    case sc_asnGauge32:
    case sc_asnTimeTicks:
        // A counter of 3000000000 does not fit an int: it is refused instead of wrapping to a
        // negative value.
        if (binding.number < INT_MIN || binding.number > INT_MAX)
            return false;
        value = static_cast<int>(binding.number);
        return true;
    default: return false;
    }
}

// False for an absent OID, another type or a number out of range; `value` is then untouched, so a
// default set by the caller survives.
bool GetFromResult(const std::string& oid, const PdSnmpBindings_t& results, int& value)
{
    const PdSnmpBinding* binding = FindBinding(oid, results);
    return binding != nullptr && VarBindGetValue(*binding, value);
}

bool GetFromResult(const std::string& oid, const PdSnmpBindings_t& results, std::uint64_t sizeHint,
                   std::string& text)
{
    const PdSnmpBinding* binding = FindBinding(oid, results);
    return binding != nullptr && VarBindGetValue(*binding, sizeHint, text);
}

bool GetFromResult(const std::string& oid, const PdSnmpBindings_t& results, std::vector<unsigned char>& bytes)
{
    const PdSnmpBinding* binding = FindBinding(oid, results);
    return binding != nullptr && VarBindGetValue(*binding, 6, bytes);
}

std::string FormFullOid(const char* prefix, const std::string& suffix)
{
    if (prefix == nullptr || *prefix == '\0' || suffix.empty())
        return std::string();
    std::string full = prefix;
    const bool prefixDot = full.back() == '.';
    const bool suffixDot = suffix.front() == '.';
    // "1.3" with "5", "1.3." with "5" and "1.3." with ".5" all become "1.3.5".
    if (!prefixDot && !suffixDot)
        full += '.';
    else if (prefixDot && suffixDot)
        full.pop_back();
    full += suffix;
    return full.back() == '.' ? std::string() : full;
}

std::string FormFullOid(const char* prefix, std::uint64_t suffix)
{
    return FormFullOid(prefix, std::to_string(suffix));
}

bool PdParseOidArcs(const std::string& text, std::vector<std::uint32_t>& arcs)
{
    // The old content is lost even on failure, and arcs read before a bad one stay in, so the
    // caller must use `arcs` only after true.
    arcs.clear();
    std::size_t position = !text.empty() && text[0] == '.' ? 1 : 0;
    if (position >= text.size())
        return false;
    // The position may equal the size so that a trailing dot is caught: "1.3." leads to an empty
    // arc at position 4 and fails, while "1.3" ends the loop at 4, past its size of 3.
    while (position <= text.size()) {
        const std::size_t dot = std::min(text.find('.', position), text.size());
        const std::string arc = text.substr(position, dot - position);
        if (arc.empty() || arc.size() > 10 || arc.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long long value = std::stoull(arc);
        if (value > UINT32_MAX)
            return false;
        arcs.push_back(static_cast<std::uint32_t>(value));
        position = dot + 1;
    }
    return arcs.size() <= 128;
}

bool PdIsOidUnder(const std::string& oid, const std::string& prefix)
{
    std::vector<std::uint32_t> arcs;
    std::vector<std::uint32_t> prefixArcs;
    // The length check must come before std::equal, which reads as many arcs of `oid` as the
    // prefix has. Comparing numbers also makes a leading dot irrelevant.
    if (!PdParseOidArcs(oid, arcs) || !PdParseOidArcs(prefix, prefixArcs) || arcs.size() < prefixArcs.size())
        return false;
    return std::equal(prefixArcs.begin(), prefixArcs.end(), arcs.begin());
}
