#pragma once
// The SNMP answers of the device layer, apart from the protocol engine: the objects a batched query
// asks for, how they are split into batches, which bindings of an answer are accepted, the values
// taken out of them, and the forming of OIDs. Every object is fetched with a GETNEXT on the OID
// before it, so that one request reads many objects and a missing one is seen as missing.

#include <cstdint>
#include <string>
#include <vector>

#include "device/device_deadlines.h"
#include "device/host_manager.h"

// One variable binding of an answer, copied out of the protocol engine.
struct PdSnmpBinding {
    // Dotted OID text; empty when the binding named none.
    std::string oid;
    // The ASN.1 type of the value (4 octet string, 2 integer, 0x80 to 0x82 the exceptions).
    unsigned char type = 0;
    // The value's bytes for an octet string.
    std::string octets;
    // The value for the integer types.
    long long number = 0;
};
using PdSnmpBindings_t = std::vector<PdSnmpBinding>;

// An object to fetch and the OID the GETNEXT names for it.
struct GetGetNextOid {
    std::string requested;
    std::string previous;
    bool IsValid() const { return !requested.empty() && !previous.empty() && requested != previous; }
};

class HostManager::SnmpAnswer {
public:
    static constexpr std::uint64_t sc_maxExpectedSize = 8191;

    // `oid` in dotted form; `expectedSize` the longest value expected, 1 to 8191.
    SnmpAnswer(const std::string& oid, std::uint64_t expectedSize);

    const GetGetNextOid& Request() const { return m_request; }
    std::uint64_t ExpectedSize() const { return m_expectedSize; }
    bool IsValid() const;
    // The largest of the expected size, the arc counts and the text lengths of both OIDs.
    std::uint64_t GuessMaxPacketSize() const;

    // The OID whose next object is `oid`: the last arc minus one. Empty when the last arc is no
    // number or 0 (such objects cannot be fetched this way).
    static std::string GetPrevOid(const std::string& oid);

private:
    GetGetNextOid m_request;
    std::uint64_t m_expectedSize;
};

// Batching of a query: at most 50 objects and about 6 KB of expected answer per request.
constexpr std::size_t sc_pdSnmpMaxBatchEntries = 50;
constexpr std::uint64_t sc_pdSnmpMaxBatchBytes = 6144;
// The batches of a query in the answers' order; invalid entries are left out.
std::vector<std::vector<GetGetNextOid>> PdFormSnmpBatches(const std::vector<HostManager::SnmpAnswer>& answers);

// Retries and time-out of each request: 5 of 1.2 s for up to 2 batches, else 3 of 4 s.
struct PdSnmpRetryPolicy {
    int retries;
    long timeOutInMilliSecs;
};
PdSnmpRetryPolicy PdGetSnmpRetryPolicy(std::size_t batches);

// The wait for asynchronous batches: 2 s for each pending one, within 500 ms and 60 s.
constexpr long sc_nChunkTimeOutInMilliSecs = static_cast<long>(PdDeviceDeadlines::sc_snmpWaitChunk.count());
constexpr long sc_nMaxTimeOutInMilliSecs = static_cast<long>(PdDeviceDeadlines::sc_snmpWaitMax.count());
long PdGetSnmpWaitBudget(std::size_t pending);

// Appends to `results` each binding that names exactly an object `items` requested (whole arcs),
// a binding repeating the OID before it once; false when the answer holds no binding.
bool ValidateAndAddToResult(const PdSnmpBindings_t& answer, PdSnmpBindings_t& results,
                            const std::vector<GetGetNextOid>& items);

// Values of a binding: an octet string as text (up to its first zero byte) or as bytes, an integer.
bool VarBindGetValue(const PdSnmpBinding& binding, std::uint64_t sizeHint, std::string& text);
bool VarBindGetValue(const PdSnmpBinding& binding, std::uint64_t sizeHint, std::vector<unsigned char>& bytes);
bool VarBindGetValue(const PdSnmpBinding& binding, int& value);

// The value of the first binding of `results` whose OID is `oid`.
bool GetFromResult(const std::string& oid, const PdSnmpBindings_t& results, int& value);
bool GetFromResult(const std::string& oid, const PdSnmpBindings_t& results, std::uint64_t sizeHint,
                   std::string& text);
bool GetFromResult(const std::string& oid, const PdSnmpBindings_t& results, std::vector<unsigned char>& bytes);

// Prefix and suffix joined by one "."; empty for an empty part or a result ending in ".".
std::string FormFullOid(const char* prefix, const std::string& suffix);
std::string FormFullOid(const char* prefix, std::uint64_t suffix);

// Dotted OID text (a leading dot allowed) as arcs; false for anything else.
bool PdParseOidArcs(const std::string& text, std::vector<std::uint32_t>& arcs);
// Whether `oid` lies at or under `prefix`, arc by arc ("1.2.17.10" is not under "1.2.17.1").
bool PdIsOidUnder(const std::string& oid, const std::string& prefix);
