#pragma once
// What the printer reports about the paper in each of its trays: size, measured sides, media
// type, weight, colour and colour name, pre-punched, weight unit, feed direction and the paper
// profile it assigned. Only the trays the installed options say exist are asked, in two batched
// queries (the media values, then the profiles); the answers go through the media maps
// (tray_media_maps.h) into the tray records.

#include <cstddef>
#include <vector>

#include "core/paper/device_data_lists.h"
#include "core/record/installable_options.h"
#include "device/snmp_answer.h"
#include "device/snmp_host.h"

// One tray of the tray records, in their order (trays 1 to 9, the bypass tray, the two
// post-inserter trays).
struct PdDeviceTray {
    // Which of the printer's tables holds it: the input-tray table or the expansion-tray table.
    enum class Table_e { Input, Expansion };

    const char* suffix;  // the tray features' suffix: "Tray1" … "MBT", "PITray1", "PITray2"
    Table_e table;
    unsigned int deviceIndex;
    // Bit v set: read when the paper-source option is v. The expansion trays read instead when a
    // post inserter or a folder is installed.
    unsigned int paperSources;
};

// The trays the options say exist, in record order, with their record number (0 to 11).
struct PdChosenTray {
    std::size_t record;
    const PdDeviceTray* tray;
};
std::vector<PdChosenTray> PdChooseTrays(const PdInstallableOptions& options);

// The two queries: the media values attribute by attribute (within each, tray by tray), then the
// paper profile name and index of each tray.
enum class PdTrayQuery_e { Media, Profiles };
std::vector<HostManager::SnmpAnswer> PdGetTrayQueryRequests(PdTrayQuery_e query,
                                                            const std::vector<PdChosenTray>& trays);

// Fills the chosen trays' records from the two queries' results: each value that came sets its
// present flag. True when at least one did.
bool PdTakeTrayMediaResults(const std::vector<PdChosenTray>& trays, const PdSnmpBindings_t& media,
                            const PdSnmpBindings_t& profiles, PdAdditionalTrayData& trayData);

// The loaded paper's sides from the printer's unit (3: ten-thousandths of an inch, 4: micrometres)
// and its sizes along and across the feed: both positive gives the smaller in `sideLength1` and the
// larger in `sideLength2`, in micrometres; anything else clears both.
void PdTakeTraySides(int unit, int feedSize, int crossFeedSize, PdAdditionalTrayData::TrayData& tray);

// The whole read: the engine test, then the two queries. False, the tray data untouched, when the
// engine does not answer or a query goes unanswered, even in part (the trays it left out would
// look empty); false too when no value at all came.
bool PdReadTrayMedia(const PdSnmpHost& host, const PdInstallableOptions& options, PdAdditionalTrayData& trayData);
