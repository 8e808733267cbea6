// The PLIX value reader: a caller description and a parameter dictionary from bytes, read as the
// dispatcher reads them. A record exists only for a valid description, its texts are never empty,
// its MAC address never all zero; every parameter reads without reading past the values. The check
// works in preferences folders of its own and without a print scheduler: the caller's names reach
// neither the user's files nor a scheduler.
#include "app_model/plix/plix_call.h"
#include "tests/fuzz/checks/private_surroundings.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <cwchar>
#include <vector>

void CheckPlixValues(const std::uint8_t* data, std::size_t size)
{
    const FuzzPrivateSurroundings surroundings;
    const std::vector<unsigned char> bytes(data, data + size);
    const unsigned char* cursor = bytes.data();
    std::size_t left = bytes.size();
    PlixArray caller;
    PlixDictionary dictionary;
    if (!PlixReadArray(cursor, left, caller))
        return;
    PD_FUZZ_REQUIRE(caller.size() <= sc_plixMaxEntries);
    const bool haveDictionary = PlixReadDictionary(cursor, left, dictionary);

    const FillPlixData fill(&caller);
    if (const PlixData* record = fill.GetPlixData()) {
        PD_FUZZ_REQUIRE(caller.size() >= 12 && record->size == PlixData::SizeOf());
        for (const wchar_t* text : {record->uiPrinterName, record->realPrinterName, record->hostName, record->jobName,
                                    record->modelName, record->configFileName, record->configVendorName,
                                    record->configGroupPrefix})
            PD_FUZZ_REQUIRE(text == nullptr || std::wcslen(text) > 0);
        if (record->macAddress != nullptr) {
            static const unsigned char sc_zero[6] = {};
            PD_FUZZ_REQUIRE(std::memcmp(record->macAddress, sc_zero, 6) != 0);
        }
    }
    if (!haveDictionary)
        return;
    const auto borrowed = PlixCall::ParameterBunch::Make(dictionary);
    using namespace PlixCall;
    (void)borrowed->GetParameter<GetInterfaceRevisionCrc_Revision_t>();
    (void)borrowed->GetParameter<ProcessJobData_FileName_t>().GetString();
    const ReadOnlyBufferParameter& buffer = borrowed->GetParameter<ProcessJobData_PrinterDriverData_t>();
    PD_FUZZ_REQUIRE(buffer.GetSize() == 0 || buffer.GetData() != nullptr);
    const ProcessJobDataPrintRange range = borrowed->GetParameter<ProcessJobData_PrintRange_t>();
    (void)range;
    (void)borrowed->GetParameter<ProcessJobData_JobData_t>().GetSize();
    (void)borrowed->GetParameter<MakeFeatureInfoString_FeatureInfo_t>().GetString();
    // Whatever came in, the numbers now hold exactly their width.
    PD_FUZZ_REQUIRE(dictionary.at(1)->bytes.size() == 4);
    PD_FUZZ_REQUIRE(dictionary.at(3)->bytes.size() == 16);

    PlixDictionary out;
    const char* const names[] = {"GetInterfaceRevisionCrc", "ProcessJobData", "Initialize"};
    for (const char* name : names)
        PD_FUZZ_REQUIRE(PdPlixCallFunction(name, &dictionary, &out, &caller));
}
