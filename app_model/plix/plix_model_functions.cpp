/*
 * Turns a host's settings text, job files and caller record into records, byte buffers and a
 * started model. For the summary, the host's text becomes a record, gets the special defaults of
 * its queue and starts the model headless; the model then lists its settings against a reference
 * record that went through the same defaults function in the other mode. The application hooks are
 * one process-wide object that decides which headless start is used. Without a startHeadless hook,
 * the start falls on the shared model that PdGetAppModel() gives.
 */
#include "app_model/plix/plix_model_functions.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include <wx/string.h>

#include "app_model/app_model.h"
#include "app_model/stored/driver_config.h"
#include "app_model/plix/job_file_processing.h"
#include "app_model/summary/job_settings_summary.h"
#include "app_model/plix/ppd_lookup.h"
#include "core/defaults/core_defaults.h"
#include "core/definitions/supported_models.h"
#include "core/pjl/pjl_ticket_reader.h"
#include "core/postscript/ps_comment_reader.h"
#include "core/preferences/wake_by_queue.h"
#include "core/settings_text/settings_text_reader.h"
#include "core/settings_text/settings_text_writer.h"
#include "core/special_defaults/special_default_settings.h"
#include "core/text_table/driver_languages.h"
#include "core/verification/record_verification.h"
#include "util/base/byte_order.h"
#include "util/codecs/hex.h"

namespace {

constexpr char sc_featureInfoPrefix[] = "JSIV=10;";

// Being local to the function, the object is built on first use, so hooks can be installed even
// during static initialisation elsewhere. Reads and swaps take no lock.
PdPlixApplicationHooks& InstalledHooks()
{
    static PdPlixApplicationHooks s_hooks;
    return s_hooks;
}

wxString TextOrEmpty(const wchar_t* text)
{
    return text != nullptr ? wxString(text) : wxString();
}

void AppendHex(std::string& out, const std::string& bytes)
{
    // Encodes bytes, not characters: "AB" becomes "4142". A ';' or '=' inside a name or value
    // therefore cannot be mistaken for a separator.
    out += TlHexEncode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace

void ApplyDefaultHandlers(const PlixData* plixData, PdCoreData& record, ApplyDefaultHandlerMode_e mode)
{
    if (plixData == nullptr)
        return;
    PdUpdateSpecialDefaultSettingSource_e source;
    switch (mode) {
    case ApplyDefaultHandlerMode_Plix: source = PdUpdateSpecialDefaultSettingSource_Plix; break;
    case ApplyDefaultHandlerMode_Reference: source = PdUpdateSpecialDefaultSettingSource_Reference; break;
    // An unknown mode leaves here, so source has a value on every path that goes on.
    default: return;
    }
    PdInstallableOptions options;
    Config::ReadLastInstallableOptions(options, TextOrEmpty(plixData->realPrinterName),
                                       TextOrEmpty(plixData->configFileName), TextOrEmpty(plixData->configVendorName),
                                       TextOrEmpty(plixData->configGroupPrefix),
                                       static_cast<PlixData::ConfigPath_e>(plixData->configPathFlags));
    PdUpdateSpecialDefaultSettings(record, &options, plixData->realPrinterName, source);
}

std::vector<unsigned char> PdSettingsTextBytes(const PdCoreData& record)
{
    const std::string text = PdCoreData2String(record, PdSettingsTextForHost);
    std::vector<unsigned char> bytes(text.begin(), text.end());
    // The NUL counts in the size: a text of 10 characters gives 11 bytes, and an empty text still
    // gives one.
    bytes.push_back(0);
    return bytes;
}

PdCoreData PdRecordFromSettingsBytes(const std::vector<unsigned char>& bytes)
{
    // Whatever follows the first NUL is ignored, so a buffer larger than its text is fine: "abc",
    // NUL, "xx" reads as "abc".
    const auto end = std::find(bytes.begin(), bytes.end(), static_cast<unsigned char>(0));
    PdCoreData record;
    PdString2CoreData(std::string(bytes.begin(), end), record);
    return record;
}

bool PdGetSettingsFromJobFile(const wchar_t* fileName, std::vector<unsigned char>& settingsText)
{
    // The header is asked for first, so a job file without one fails here even when it carries the
    // settings comments.
    const std::string pjl = GetPjlCode(fileName);
    if (pjl.empty())
        return false;
    PdCoreData record = PdGetCoreDefaults();
    if (!PdReadCoreDataFromPsFile(fileName, record)) {
        PdSetCoreDataFromPjl(pjl, record, PdSetupCodeMode_JobFile);
        // A ticket's values are not checked on the way in.
        PdVerifyCoreData(record);
    }
    settingsText = PdSettingsTextBytes(record);
    return true;
}

void PdBeginPrint(const PlixData* plixData, const TlWakeOnLanSeam& seam)
{
    if (plixData == nullptr)
        return;
    if (plixData->macAddress != nullptr) {
        unsigned char mac[6];
        // Exactly six raw bytes are read, so macAddress has to point at the binary address, not at
        // its text form.
        std::memcpy(mac, plixData->macAddress, sizeof mac);
        TlWakeOnLan(mac, 0, seam);
        return;
    }
    PdWakeOnLan(plixData->realPrinterName, seam);
}

std::vector<unsigned char> PdSupportedModelNamesBytes()
{
    std::vector<unsigned char> bytes;
    // Copies the unit as it lies in memory. On a little-endian machine 'A' becomes 41 00 00 00.
    auto appendUnit = [&bytes](std::uint32_t unit) {
        const auto* first = reinterpret_cast<const unsigned char*>(&unit);
        bytes.insert(bytes.end(), first, first + sizeof unit);
    };
    // A row with a null first column ends the table; that column holds the model name.
    for (const PdSupportedModelRow_t* row = PdGetSupportedModels(); (*row)[0] != nullptr; ++row) {
        for (const wchar_t* c = (*row)[0]; *c != L'\0'; ++c)
            appendUnit(static_cast<std::uint32_t>(*c));
        appendUnit(0);
    }
    // Together with the last name's own zero this makes two zero units in a row, the end of the
    // list. Names "A" and "B" give A 0 B 0 0, 20 bytes; an empty table gives one zero unit.
    appendUnit(0);
    return bytes;
}

std::vector<unsigned char> PdSupportedFileTypesBytes()
{
    // The value 1 becomes 00 00 00 01 on any machine.
    const std::uint32_t types = TlHostToNetwork(static_cast<std::uint32_t>(PdGetSupportedFileTypes()));
    const auto* first = reinterpret_cast<const unsigned char*>(&types);
    return std::vector<unsigned char>(first, first + sizeof types);
}

std::string PdMakeFeatureInfoText(const PdLocalizedJobSettings_t& pairs)
{
    std::string text = sc_featureInfoPrefix;
    // The separator goes before each pair but the first, so none trails. The pairs A, 1 and B, 2
    // give "JSIV=10;41=31;42=32"; an empty list gives the prefix alone.
    bool first = true;
    for (const auto& [name, value] : pairs) {
        if (!first)
            text += ';';
        first = false;
        AppendHex(text, name);
        text += '=';
        AppendHex(text, value);
    }
    return text;
}

PdLanguage_e PdLanguageOfHost(std::uint16_t languageId)
{
    return GetLanguageFromLangId(languageId);
}

void PdStartModelForPlix(PdAppModel& model, const PlixData* plixData, const PdCoreData* record, unsigned int flags,
                         bool headless)
{
    // Stands in for a missing caller record, so the code below has only single fields to check for
    // null.
    PlixData none;
    const PlixData& caller = plixData != nullptr ? *plixData : none;
    // The PPD (a queue's temporary copy among them) lives until the start has taken its name.
    const PdPpdPath ppd = FindPpdPath(caller.modelName, caller.realPrinterName);
    PdAppModel::InitializePrinterDriverAppParameters parameters;
    parameters.coreData = record;
    parameters.realPrinterName = caller.realPrinterName != nullptr ? caller.realPrinterName : L"";
    parameters.uiPrinterName = caller.uiPrinterName != nullptr ? caller.uiPrinterName : L"";
    parameters.hostName = caller.hostName;
    parameters.ppdPath = ppd.Get().empty() ? nullptr : ppd.Get().c_str();
    parameters.configFileName = caller.configFileName != nullptr ? caller.configFileName : L"";
    parameters.configVendorName = caller.configVendorName != nullptr ? caller.configVendorName : L"";
    parameters.configGroupPrefix = caller.configGroupPrefix != nullptr ? caller.configGroupPrefix : L"";
    parameters.configPathFlags = static_cast<PlixData::ConfigPath_e>(caller.configPathFlags);
    parameters.macAddress = caller.macAddress;
    PdAppModel::UiModeFlags_t modes = PdAppModel::UiMode_Plix;
    // Just bit 0 is looked at: flags 3 opens read-only as 1 does, and 2 does not.
    if ((flags & 1U) != 0)
        modes.Set(PdAppModel::UiMode_ReadOnly);
    if (headless)
        modes.Set(PdAppModel::UiMode_NoDeviceAccess);
    parameters.uiModeFlags = modes;
    model.InitializePrinterDriverApp(parameters);
}

bool PdMakeFeatureInfoString(const std::vector<unsigned char>& settingsText, std::string& featureInfo,
                             const PlixData* plixData, const PdHeadlessStart_t& startHeadless)
{
    // A buffer that holds nothing but the NUL is not empty and passes: it reads as empty text.
    if (plixData == nullptr || settingsText.empty())
        return false;
    PdCoreData record = PdRecordFromSettingsBytes(settingsText);
    ApplyDefaultHandlers(plixData, record, ApplyDefaultHandlerMode_Plix);
    // An empty function object counts as a failed start; calling it would throw.
    PdAppModel* model = startHeadless ? startHeadless(record) : nullptr;
    if (model == nullptr)
        return false;
    PdCoreData reference = PdGetCoreDefaults();
    ApplyDefaultHandlers(plixData, reference, ApplyDefaultHandlerMode_Reference);
    PdLocalizedJobSettings_t pairs;
    model->GetLocalizedJobSettings(PdLanguageOfHost(plixData->languageId), reference, pairs);
    // The first write to featureInfo, so each false above leaves the caller's string alone.
    featureInfo = PdMakeFeatureInfoText(pairs);
    return true;
}

PdPlixApplicationHooks PdInstallPlixApplicationHooks(PdPlixApplicationHooks hooks)
{
    // After the swap the parameter holds the former hooks. Installing the returned value again
    // puts them back.
    std::swap(InstalledHooks(), hooks);
    return hooks;
}

const PdPlixApplicationHooks& PdGetPlixApplicationHooks()
{
    return InstalledHooks();
}

PdHeadlessStart_t PdPlixHeadlessStart(const PlixData* plixData)
{
    if (InstalledHooks().startHeadless) {
        // The hook is copied into the answer, so a later install does not change a start already
        // handed out. plixData is captured as a pointer and has to live until the start is called.
        auto start = InstalledHooks().startHeadless;
        return [start, plixData](const PdCoreData& record) { return start(record, plixData); };
    }
    // This start answers the address of an existing object, so it does not report failure by null.
    return [plixData](const PdCoreData& record) -> PdAppModel* {
        PdStartModelForPlix(PdGetAppModel(), plixData, &record, 0, true);
        return &PdGetAppModel();
    };
}
