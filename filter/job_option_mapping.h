#pragma once
// A job without the driver's record says what it wants in the print system's own terms: the
// options of the queue's PPD and the standard job attributes a print system hands a filter. Both
// go into the record through the constraint engine, as the settings dialog sets a value, so that
// contradictions are resolved by the rules instead of reaching the printer: first the PPD options,
// in the PPD's order, then the attributes. The driver's options go by the driver's own table of
// them (core/page_setup/ppd_choice_merge.h); the print system's options and attributes by its
// table (core/ppd/print_system_options.h), whose values name PPD choices of the driver. What the
// record cannot take is left out with an "INFO:" line, once for each option and value.
//
// What the print system's own PostScript filter already did to the pages (page ranges, number-up,
// page set, orientation, mirror) is not asked of the printer a second time.

#include "core/ppd/ppd_option_codes.h"
#include "core/ppd/print_system_options.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ppd_file_s;

using PdFilterOptionList_t = std::vector<std::pair<std::string, std::string>>;
// Receives each message line, "INFO: " in front and the line feed at the end.
using PdFilterMessages_t = std::function<void(const std::string& line)>;

// The driver's choices an attribute's value stands for with the original in that orientation: the
// print system's value of that keyword (core/ppd/print_system_options.h), else, for the attributes
// that may name one of the driver's choices directly (media type, source, output bin, colour mode),
// that option's choice of the same name whatever its letter case and dashes. Enumerations may come
// as numbers. Nothing for a value neither covers, or an attribute the table does not take; an empty
// list for a value that asks for nothing beyond the record's own.
std::optional<std::vector<PdDriverChoice>> PdMapIppAttribute(const std::string& attribute, const std::string& value,
                                                             PdIppOrientation_e orientation);

// Whether the option is one of the standard attributes the table takes.
bool PdIsMappedIppAttribute(const std::string& attribute);

// A size the job names by its PWG or IPP media name ("iso_a4_210x297mm", "na_letter_8.5x11in",
// "custom_100x150mm", "a4"), as the media text of the filter's page setup: the PPD code of the
// driver's size of the same extents (within a millimetre), else a custom size in millimetres.
// Empty for a name that is no size.
std::string PdMediaTextOfSizeName(const std::string& name);

// The same for extents in hundredths of a millimetre.
std::string PdMediaTextOfExtents(long width, long height);

// The installed options the queue's PPD names for the printer's units (its marked choices: the
// queue's defaults with the job's choices over them). False, the options left alone, when the PPD
// names none of them: the printer's units are then unknown.
bool PdReadQueueInstalledOptions(ppd_file_s* ppd, PdInstallableOptions& options);

// One of the driver's choices the job asked for: the keyword as the driver writes it, the choice
// (and one that stands for what was asked as well), whether the record took it when it was set,
// and the job's option that asked for it.
struct PdAskedPpdChoice {
    std::string keyword;
    std::string choice;
    std::string alsoStanding;
    bool taken = false;
    std::string name;
    std::string value;
};
using PdAskedPpdChoices_t = std::vector<PdAskedPpdChoice>;

// Sets the job's PPD options of the driver in the PPD's order (those the PPD lacks after them, in
// the order given), then those of the print system's (Duplex, MediaType, Collate …) in the order of
// its table, each through the engine with the installed options (null: none known); what changes
// is added to `changed`. Returns the driver's choices asked for, the page size aside.
PdAskedPpdChoices_t PdTakeJobPpdOptions(PdCoreData& record, const PdFilterOptionList_t& options, ppd_file_s* ppd,
                                        const PdInstallableOptions* installed,
                                        std::list<PdDataTraitReference>& changed, const PdFilterMessages_t& messages);

// Then the standard attributes in the order of the print system's table: media (when the page setup
// found no size in it: sizes by PWG name, and the sources and types the media names as well),
// media-col, media-type, media-source, output-bin, print-color-mode, print-quality,
// multiple-document-handling, finishings and last sides. An attribute leaves alone an option of the
// driver that the job names itself: the print system adds attributes of the queue's defaults to
// every job. `mediaSizeTaken`
// says whether the page setup already took a size of the media option. The choices asked for are
// added to `asked`.
void PdTakeJobAttributes(PdCoreData& record, const PdFilterOptionList_t& options, bool mediaSizeTaken,
                         const PdInstallableOptions* installed, std::list<PdDataTraitReference>& changed,
                         const PdFilterMessages_t& messages, PdAskedPpdChoices_t& asked);

// Names, once each, the job's options whose choices were taken but moved again by a later one.
void PdTellMovedPpdChoices(const PdCoreData& record, const PdAskedPpdChoices_t& asked,
                           const PdFilterMessages_t& messages);

// A media type the job asked for that the ticket does not carry because the job takes its paper from
// a tray of its own choosing: the type the print system's and the driver's options set is that of
// the automatically chosen tray, while each tray holds paper of its own, whose type the tray's
// settings give. Named with the tray and the type the printer goes by.
void PdTellMediaTypeOfTray(const PdCoreData& record, const PdAskedPpdChoices_t& asked,
                           const PdFilterMessages_t& messages);

// The messages a job's options give, each line once and at most `limit` different lines, then one
// line that says more were left out: a job may list thousands of values the printer cannot take.
PdFilterMessages_t PdMessagesOnce(const PdFilterMessages_t& messages, std::size_t limit);
