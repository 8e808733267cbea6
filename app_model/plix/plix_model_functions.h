#pragma once
// What the plug-in call functions do on the model, apart from the dialog: the record a host's
// settings text makes with its special defaults, the settings a job file carries, waking the
// printer before a job, the job-settings summary string, the supported models and file types, and
// the model's start for a plug-in call. The call interface unpacks its parameters and calls these.

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "app_model/summary/job_settings_summary.h"
#include "core/record/core_data.h"
#include "util/config/plix_config_path.h"
#include "util/net/wake_on_lan.h"

class PdAppModel;
enum PdLanguage_e : int;

// Which special defaults a plug-in record gets: a host's record (every special default, record
// marked) or a reference record (duplex and copy-protection language, unmarked); any other value
// nothing.
enum ApplyDefaultHandlerMode_e : int {
    ApplyDefaultHandlerMode_Plix = 0,
    ApplyDefaultHandlerMode_Reference = 1,
};

// The special defaults of the caller's queue over the installed options last stored for it (the
// default options when none are); nothing without a caller record.
void ApplyDefaultHandlers(const PlixData* plixData, PdCoreData& record, ApplyDefaultHandlerMode_e mode);

// A host's settings text with its terminating NUL, and back: the text is read up to the NUL (the
// whole buffer without one) onto the default record, verified.
std::vector<unsigned char> PdSettingsTextBytes(const PdCoreData& record);
PdCoreData PdRecordFromSettingsBytes(const std::vector<unsigned char>& bytes);

// The settings of a job file with a PJL header: from its job-settings comments when it has them,
// else from the header's ticket, verified. False, `settingsText` untouched, without a header.
bool PdGetSettingsFromJobFile(const wchar_t* fileName, std::vector<unsigned char>& settingsText);

// Wakes the caller's printer: its MAC address when given (no extra port), else the one stored
// for its queue. Nothing without a caller record.
void PdBeginPrint(const PlixData* plixData, const TlWakeOnLanSeam& seam = TlWakeOnLanSeam());

// The model names, each as 32-bit wide characters in host order ended by a zero unit, and one
// more zero unit after the last.
std::vector<unsigned char> PdSupportedModelNamesBytes();
// The supported file-type bits, four bytes in network order.
std::vector<unsigned char> PdSupportedFileTypesBytes();

// "JSIV=10;" and per pair the upper-case hex of the name's bytes, "=", the hex of the value's,
// pairs separated by ";".
std::string PdMakeFeatureInfoText(const PdLocalizedJobSettings_t& pairs);

// The driver language of a host's 16-bit language id; language 0 for an id no language has.
PdLanguage_e PdLanguageOfHost(std::uint16_t languageId);

// The start of the model for a plug-in call: names, queue, PPD and configuration place of the
// caller record, the record (may be null), the UI mode of a plug-in start (read-only with bit 0 of
// `flags`, no device access when headless).
void PdStartModelForPlix(PdAppModel& model, const PlixData* plixData, const PdCoreData* record, unsigned int flags,
                         bool headless);

// Starts the model headless with a record and answers it; null when the start failed.
using PdHeadlessStart_t = std::function<PdAppModel*(const PdCoreData& record)>;

// The summary of what a host's settings change against the defaults of its queue, as the
// summary string. False without a caller record, with an empty buffer or when the start fails.
bool PdMakeFeatureInfoString(const std::vector<unsigned char>& settingsText, std::string& featureInfo,
                             const PlixData* plixData, const PdHeadlessStart_t& startHeadless);

// What the plug-in functions need of the application above the model: showing the dialog for a
// host and the headless start. The settings application installs both; without it no dialog can
// be shown, and the summary starts the model PdGetAppModel() reaches on its own.
struct PdPlixApplicationHooks {
    std::function<bool(const std::vector<unsigned char>& printerDriverData, unsigned int flags,
                       const PlixData* plixData)>
        showDialog;
    std::function<PdAppModel*(const PdCoreData& record, const PlixData* plixData)> startHeadless;
};
// Returns the hooks installed before.
PdPlixApplicationHooks PdInstallPlixApplicationHooks(PdPlixApplicationHooks hooks);
const PdPlixApplicationHooks& PdGetPlixApplicationHooks();

// The headless start the installed hooks give for the caller, or the model's own start.
PdHeadlessStart_t PdPlixHeadlessStart(const PlixData* plixData);
