// Every function of the plug-in interface beyond the value reader's three, called as a host calls
// them: the input is a caller description and a parameter dictionary (as the value reader reads
// them), then the job file GetSettings reads (its name set to that file), whose settings text ends
// with its zero and reads back to itself. The record the dialog would start from and the summary's
// record verify unchanged, and the summary is "JSIV=10;" and hexadecimal pairs. The functions
// that start the model (the dialog's, without its window, and the summary's) run without device
// access, with the caller's queue and configuration names left out; waking the printer hands its
// packets to a stand-in; the check works in preferences folders of its own and without a print
// scheduler.
#include "app_model/app_model.h"
#include "app_model/plix/plix_call.h"
#include "app_model/plix/plix_model_functions.h"
#include "core/defaults/locale_defaults.h"
#include "core/verification/record_verification.h"
#include "tests/fuzz/checks/private_surroundings.h"
#include "tests/fuzz/checks/temporary_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/net/wake_on_lan.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

bool VerifiesUnchanged(const PdCoreData& record)
{
    PdCoreData verified = record;
    return PdVerifyCoreData(verified) && std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0;
}

// The caller without the items that name its queue and its configuration files.
PlixArray WithoutQueueAndFiles(const PlixArray& caller)
{
    PlixArray kept = caller;
    for (const std::size_t item : {2, 6, 7, 8})
        if (item < kept.size())
            kept[item] = nullptr;
    return kept;
}

// What the application's hooks do, without a window and without the device.
PdPlixApplicationHooks ModelOnlyHooks(bool& recordsVerified)
{
    PdPlixApplicationHooks hooks;
    hooks.showDialog = [&recordsVerified](const std::vector<unsigned char>& bytes, unsigned int flags,
                                          const PlixData* plixData) {
        if (plixData == nullptr)
            return false;
        const PdCoreData record = PdRecordFromSettingsBytes(bytes);
        recordsVerified = recordsVerified && VerifiesUnchanged(record);
        PdStartModelForPlix(PdGetAppModel(), plixData, bytes.empty() ? nullptr : &record, flags, true);
        return true;
    };
    hooks.startHeadless = [&recordsVerified](const PdCoreData& record, const PlixData* plixData) {
        recordsVerified = recordsVerified && VerifiesUnchanged(record);
        PdStartModelForPlix(PdGetAppModel(), plixData, &record, 0, true);
        return &PdGetAppModel();
    };
    return hooks;
}

bool IsFeatureInfo(const std::string& text)
{
    const std::string prefix = "JSIV=10;";
    if (text.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '=' || c == ';'))
            return false;
    }
    return true;
}

void CheckEveryFunction(const PlixDictionary& dictionary, const PlixArray& caller, const unsigned char* rest,
                        std::size_t restSize)
{
    static const FuzzTemporaryFile s_jobFile(".ps");
    if (!s_jobFile.Write(rest, restSize))
        return;
    const std::wstring widePath = s_jobFile.Path();
    const std::string jobPath(widePath.begin(), widePath.end());

    // GetSettings reads the job file.
    {
        PlixDictionary in = dictionary;
        in[1] = PlixMakeString(jobPath);
        PlixDictionary out;
        PD_FUZZ_REQUIRE(PdPlixCallFunction("GetSettings", &in, &out, &caller));
        const PlixValuePtr& done = out[0];
        const PlixValuePtr& text = out[2];
        const bool answered = done && done->IsData() && done->bytes.size() == 1 && done->bytes[0] != 0;
        if (answered) {
            PD_FUZZ_REQUIRE(text && !text->bytes.empty() && text->bytes.back() == 0);
            const PdCoreData record = PdRecordFromSettingsBytes(text->bytes);
            PD_FUZZ_REQUIRE(VerifiesUnchanged(record));
            PD_FUZZ_REQUIRE(PdSettingsTextBytes(record) == text->bytes);
        }
    }
    for (const char* name : {"GetSupportedModelNames", "GetSupportedFileTypes", "Uninitialize", "NoSuchFunction"}) {
        PlixDictionary in = dictionary;
        PlixDictionary out;
        PdPlixCallFunction(name, &in, &out, &caller);
    }
    {
        const FillPlixData fill(&caller);
        TlWakeOnLanSeam seam;
        seam.localHostSupportsIpv4 = [] { return true; };
        seam.getLocalAddresses = [] { return std::deque<TlInterface>(); };
        seam.sendTo = [](const TlSocket&, const unsigned char*, unsigned long) { return true; };
        seam.pause = [](unsigned long) {};
        PdBeginPrint(fill.GetPlixData(), seam);
    }

    // The functions that start the model.
    const PlixArray contained = WithoutQueueAndFiles(caller);
    if (!FillPlixData(&contained).GetPlixData())
        return;
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    bool recordsVerified = true;
    const PdPlixApplicationHooks before = PdInstallPlixApplicationHooks(ModelOnlyHooks(recordsVerified));
    bool summaryWellFormed = true;
    for (const char* name : {"ShowPluginAndGetChangedSettings", "MakeFeatureInfoString"}) {
        PlixDictionary in = dictionary;
        PlixDictionary out;
        if (!PdPlixCallFunction(name, &in, &out, &contained) || std::strcmp(name, "MakeFeatureInfoString") != 0)
            continue;
        const PlixValuePtr& done = out[0];
        const PlixValuePtr& info = out[2];
        if (done && done->IsData() && done->bytes.size() == 1 && done->bytes[0] != 0)
            summaryWellFormed = info && info->IsString() && IsFeatureInfo(info->Text());
    }
    PdInstallPlixApplicationHooks(before);
    PD_FUZZ_REQUIRE(recordsVerified);
    PD_FUZZ_REQUIRE(summaryWellFormed);
}

}  // namespace

void CheckPlixFunctions(const std::uint8_t* data, std::size_t size)
{
    const FuzzPrivateSurroundings surroundings;
    const std::vector<unsigned char> bytes(data, data + size);
    const unsigned char* cursor = bytes.data();
    std::size_t left = bytes.size();
    PlixArray caller;
    PlixDictionary dictionary;
    if (!PlixReadArray(cursor, left, caller) || !PlixReadDictionary(cursor, left, dictionary))
        return;
    CheckEveryFunction(dictionary, caller, cursor, left);
}
