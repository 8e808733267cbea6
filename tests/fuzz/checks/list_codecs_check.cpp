// The page-specific tray and forms lists: any bytes decode without harm under both flags, a
// decoded list re-encodes to bytes that decode to the same list, and the corrected lists of a
// record holding the bytes are built without harm.
#include "core/defaults/core_defaults.h"
#include "core/ranges/corrected_tray_list.h"
#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/tray_list_bytes.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr std::size_t sc_encodeSize = 65535;

// Returns the whole buffer, not just the written part. The unused tail starts as zeros, so
// decoding it again depends on the list marking its own end.
template <class List>
std::vector<unsigned char> Encoded(const List& list, bool& fitted)
{
    std::vector<unsigned char> bytes(sc_encodeSize);
    fitted = PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr);
    return bytes;
}

// The flags apply to the first decoding only. The second passes false for both, so it must
// reproduce the list as the flags already left it.
void CheckTrayList(const std::uint8_t* data, std::size_t size, bool strip, bool noColourName)
{
    PdTrayRanges_t list;
    // The result is ignored because arbitrary bytes may be refused; whatever landed in the list is
    // still checked.
    PdDecodeToList(data, size, list, strip, noColourName);
    bool fitted = false;
    const std::vector<unsigned char> first = Encoded(list, fitted);
    // A list too long for the buffer has no complete encoding to compare, so the check ends here.
    if (!fitted)
        return;
    PdTrayRanges_t back;
    PD_FUZZ_REQUIRE(PdDecodeToList(first.data(), first.size(), back, false, false));
    PD_FUZZ_REQUIRE(back.size() == list.size());
    const std::vector<unsigned char> second = Encoded(back, fitted);
    PD_FUZZ_REQUIRE(fitted);
    // Compares encodings instead of entries, including the tails behind them.
    PD_FUZZ_REQUIRE(first == second);
}

void CheckFormsList(const std::uint8_t* data, std::size_t size)
{
    PdFormRanges_t list;
    PdDecodeToList(data, size, list);
    bool fitted = false;
    const std::vector<unsigned char> first = Encoded(list, fitted);
    if (!fitted)
        return;
    PdFormRanges_t back;
    PD_FUZZ_REQUIRE(PdDecodeToList(first.data(), first.size(), back));
    PD_FUZZ_REQUIRE(back.size() == list.size());
    // Walks in step with the original list, which needs the equal sizes required just above.
    auto entry = back.begin();
    for (const auto& original : list) {
        PD_FUZZ_REQUIRE(entry->value == original.value);
        PD_FUZZ_REQUIRE(entry->ranges == original.ranges);
        ++entry;
    }
}

void CheckCorrectedLists(const std::uint8_t* data, std::size_t size)
{
    PdCoreData record = PdGetCoreDefaults();
    DtPageSpecificTrays& trays = record.Member<DtPageSpecificTrays>();
    unsigned char* image = reinterpret_cast<unsigned char*>(&trays);
    // Clearing first means that short input is followed by zeros, not by leftovers of the
    // defaults; the min below cuts long input to the member's size.
    std::memset(image, 0, sizeof trays);
    std::memcpy(image, data, std::min(size, sizeof trays));
    for (const auto correction : {PPSCorrection_Display, PPSCorrection_Output, PPSCorrection_TabDictionary})
        for (const auto mode : {PdSetupCodeMode_Filter, PdSetupCodeMode_JobFile}) {
            // A fresh list for each of the six combinations, so no result carries over into the
            // next.
            PdTrayRanges_t list;
            PdDecodeToCorrectedList(record, list, correction, mode);
        }
}
}  // namespace

void CheckListCodecs(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // Bits 1 and 2 set the tray flags, bit 4 adds the corrected lists: 5 decodes with strip,
    // without noColourName, and runs the corrected lists.
    const std::uint8_t choices = input.Byte();
    const std::uint8_t* bytes = input.Rest();
    const std::size_t count = input.RestSize();
    CheckTrayList(bytes, count, (choices & 1) != 0, (choices & 2) != 0);
    CheckFormsList(bytes, count);
    if ((choices & 4) != 0)
        CheckCorrectedLists(bytes, count);
}
