// An SNMP answer as the device layer accepts it: requested objects and answer bindings built from
// the input (OIDs from a small alphabet, so that matches happen), then the acceptance, the values
// and the OID forming.
#include <set>

#include "device/snmp_answer.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// One input byte picks the entry, modulo the table's six, so byte 10 gives index 4, the empty OID.
// The first entry is a text prefix of the second, so a match on the beginning alone would show up
// as a wrong acceptance.
std::string Oid(FuzzInput& input)
{
    static const char* const sc_oids[] = {"1.3.6.1.2.1.2.2.1.1.1", "1.3.6.1.2.1.2.2.1.1.10", "1.3.6.1.2.1.2.2.1.6.2",
                                          "1.3.6.1.2.1.2.1.0", "", "1.3.6.1.4.1.18334.1"};
    return sc_oids[input.Byte() % (sizeof sc_oids / sizeof sc_oids[0])];
}

}  // namespace

void CheckSnmpAnswer(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    std::vector<GetGetNextOid> items;
    // Zero to four requests; the count byte is read once, before the items' own bytes. The same
    // OID may be requested twice.
    for (int i = input.Byte() % 5; i > 0; --i) {
        const std::string requested = Oid(input);
        items.push_back({requested, HostManager::SnmpAnswer::GetPrevOid(requested)});
    }
    PdSnmpBindings_t answer;
    for (int i = input.Byte() % 8; i > 0; --i) {
        PdSnmpBinding binding;
        binding.oid = Oid(input);
        binding.type = input.Byte();
        // The cast makes negative numbers reachable: 0xFFFF becomes -1.
        binding.number = static_cast<std::int16_t>(input.Word());
        // Zero to fifteen octets of any value, zero bytes included, which the text read below must
        // not pass on.
        const std::size_t length = input.Byte() % 16;
        for (std::size_t k = 0; k < length; ++k)
            binding.octets += static_cast<char>(input.Byte());
        answer.push_back(binding);
    }

    PdSnmpBindings_t results;
    // The result tells whether the answer held any binding, not whether one was accepted: a single
    // unrequested binding gives true and leaves the results empty.
    PD_FUZZ_REQUIRE(ValidateAndAddToResult(answer, results, items) == !answer.empty());
    PD_FUZZ_REQUIRE(results.size() <= answer.size());
    for (const PdSnmpBinding& accepted : results) {
        bool requested = false;
        for (const GetGetNextOid& item : items)
            requested = requested || item.requested == accepted.oid;
        PD_FUZZ_REQUIRE(requested && !accepted.oid.empty());

        // The values come from the first binding of that OID.
        const PdSnmpBinding* first = &accepted;
        // Accepted bindings can share an OID. With numbers 5 and then 9 under one OID, both rounds
        // expect 5.
        for (const PdSnmpBinding& binding : results)
            if (binding.oid == accepted.oid) {
                first = &binding;
                break;
            }
        std::string text;
        if (GetFromResult(accepted.oid, results, 6, text))
            PD_FUZZ_REQUIRE(text.size() <= first->octets.size() && text.find('\0') == std::string::npos);
        std::vector<unsigned char> bytes;
        if (GetFromResult(accepted.oid, results, bytes))
            PD_FUZZ_REQUIRE(std::string(bytes.begin(), bytes.end()) == first->octets);
        int value = 0;
        if (GetFromResult(accepted.oid, results, value))
            PD_FUZZ_REQUIRE(value == first->number);
    }

    // What the lists left over serves as free text, so the OID functions also meet malformed
    // input.
    const std::string text = input.RestText();
    const std::string previous = HostManager::SnmpAnswer::GetPrevOid(text);
    PD_FUZZ_REQUIRE(previous.empty() || previous.size() <= text.size());
    const std::string full = FormFullOid(text.c_str(), 7);
    PD_FUZZ_REQUIRE(full.empty() || full.back() == '7');
    std::vector<std::uint32_t> arcs;
    // 128 is SNMP's limit on the arcs of one OID; text that fails to parse is not checked further.
    if (PdParseOidArcs(text, arcs))
        PD_FUZZ_REQUIRE(!arcs.empty() && arcs.size() <= 128);
}
