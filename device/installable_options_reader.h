#pragma once
// The printer's installed hardware as the settings dialog needs it: a fixed set of objects of the
// printer's enterprise MIB, read over SNMP, their bit fields decoded into the options record, and
// the result made a configuration the printer can really have. The read, the decoding and the
// consistency pass are separate steps, so that each can be checked on answers made by hand.

#include <cstddef>
#include <string>
#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/record/installable_options.h"
#include "device/snmp_answer.h"
#include "device/snmp_host.h"

// The raw answers of one read; a value the printer does not deliver stays 0.
struct PdInstalledOptionAnswers {
    int configuration = 0;          // O: the option configuration word (the engine object)
    int finishingFunctions = 0;     // F: the OR of the eight finishing units' function masks
    int postcardFlags = 0;          // P
    int securePrintFlags = 0;       // S
    int faceUpMode = 0;             // M: read in the plug-in mode only
    int extendedConfiguration = 0;  // X
    int appeState = 0;              // A: the APPE interpreter's state
    // The eight finishing units' names, in unit order, missing ones left out; no option follows
    // from them.
    std::vector<std::string> finishingNames;
    int constraintFlags = 0;  // K
    int screenImageDot1 = 0;
    int screenImageDot2 = 0;
    int screenImageError = 0;
    int screenTextGraphicsDot1 = 0;
    int screenTextGraphicsDot2 = 0;
};

// The single objects of a read.
constexpr char sc_pdSecurePrintFlagsOid[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.1.1.11.1";
constexpr char sc_pdFaceUpModeOid[] = "1.3.6.1.4.1.18334.1.1.1.5.2.11.0";
constexpr char sc_pdExtendedConfigurationOid[] = "1.3.6.1.4.1.18334.1.1.1.5.6.9.0";
constexpr char sc_pdPostcardFlagsOid[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.1.1.12.1";
constexpr char sc_pdAppeStateOid[] = "1.3.6.1.4.1.18334.1.1.1.1.6.5.1.1.14.1";
constexpr char sc_pdConstraintFlagsOid[] = "1.3.6.1.4.1.18334.1.1.1.5.2.9.0";

// The three batched queries of a full read: the finishing units' function masks (8 objects), their
// names (8) and the screen types (5).
enum class PdOptionQuery_e { FinishingFunctions, FinishingNames, ScreenTypes };
std::vector<HostManager::SnmpAnswer> PdGetOptionQueryRequests(PdOptionQuery_e query);
// Takes a query's results into the answers. `delivered` is the query's own result: the function
// masks and the names count only from a query that every batch answered, the screen types
// whatever came.
void PdTakeOptionQueryResults(PdOptionQuery_e query, bool delivered, const PdSnmpBindings_t& results,
                              PdInstalledOptionAnswers& answers);

// Whether a read asks for every option or only refreshes the secure-print and face-up flags.
enum class PdOptionsRead_e { Full, Partial };

// Asks the printer: in the plug-in mode first the face-up mode, then the secure-print flags; a
// full read then the engine object, the three queries and the other words. False when a full
// read's engine object does not answer, and for either read once a request goes unanswered (the
// rest is then not asked): a word that did not come would make its units "None". An object the
// printer does not have stays 0.
bool PdReadInstalledOptionAnswers(const PdSnmpHost& host, PdOptionsRead_e mode, bool plixMode,
                                  PdInstalledOptionAnswers& answers);

// The 40 options a full read decides, each by one rule of the answers, in record order (every
// member but the configured flag, which no read writes).
constexpr std::size_t sc_pdDeviceDecidedOptions = 40;

// Decodes the answers into the options, without the consistency pass. Full: every one of the 40
// options is decided anew; partial: only the secure-print and face-up flags. The secure-print flag
// remembers the user's choice: "SetByUser" or "Installed" before, and the printer no longer
// demanding it, gives "SetByUser".
void PdMapInstalledOptionAnswers(PdInstallableOptions& options, const PdInstalledOptionAnswers& answers,
                                 PdOptionsRead_e mode);
// Makes the options a configuration the printer can really have: each of the 40 options checked
// in record order against a scratch default record, under the lock of the configuration search.
void PdMakeInstalledOptionsConsistent(PdInstallableOptions& options);

// The whole read: answers, decoding and, for a full read, the consistency pass. False, the options
// untouched, for an empty host and when the printer leaves a request unanswered.
bool PdReadInstalledOptions(const PdSnmpHost& host, PdInstallableOptions& options, PdOptionsRead_e mode,
                            bool plixMode);

