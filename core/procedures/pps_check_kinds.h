#pragma once
// What one page-specific entry check needs: the kind of check (which field changed), the list of
// kinds running, and the record, options and device lists the checks read.

#include <cstdint>
#include <list>
#include <vector>

#include "core/paper/device_data_lists.h"
#include "core/paper/page_size_data.h"
#include "core/paper/paper_profile_data.h"
#include "core/ranges/page_range.h"
#include "core/ranges/tray_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// Which field of an entry changed, and so which step groups run.
enum PdCheckPpsConstraints_e : std::int32_t {
    PdCheckPps_None = 0,
    PdCheckPps_All = 1,
    PdCheckPps_PrintType = 2,
    PdCheckPps_InputSlot = 3,
    PdCheckPps_MultiInsertionCount = 4,
    PdCheckPps_Punch = 5,
    PdCheckPps_Staple = 6,
    PdCheckPps_PageRanges = 7,
    PdCheckPps_FeedDir = 8,
    PdCheckPps_Unused = 9,
    PdCheckPps_FinishStapling = 10,
    PdCheckPps_PaperSize = 11,
    PdCheckPps_PrintTypeOnly = 12,
    PdCheckPps_InputSlotWithProfile = 13,
};

using PdPpsEntry_t = PdRangeOf<PdTrayData>;
using PdPpsRunningKinds_t = std::vector<PdCheckPpsConstraints_e>;

// The read-only inputs of the entry checks; every list may be null.
struct PdPpsCheckInputs {
    const PdCoreData& record;
    const PdInstallableOptions* options;
    const PdPaperProfiles_t* profiles;
    const std::list<PdPageSizeData>* pageSizes;
    const std::list<PdTrimmingProfile>* trimmingProfiles;
};

// Searched from the front; a byte is widened to the list's enumeration before comparing.
template <class List, class Value>
bool contains(const List& list, const Value& value)
{
    for (const auto& element : list)
        if (element == static_cast<typename List::value_type>(value))
            return true;
    return false;
}

inline bool PdIsPpsKindRunning(const PdPpsRunningKinds_t& running, PdCheckPpsConstraints_e kind)
{
    return contains(running, kind);
}
