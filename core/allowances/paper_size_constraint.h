#pragma once
// The paper-size constraint tables: per condition the target sizes it cannot produce, with the
// extents it allows for the custom size; and what is read from them.

#include <cstdint>
#include <list>
#include <vector>

#include "core/allowances/page_size_allowance.h"
#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/definitions/tray_table.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// One table entry. Extents are micrometres of the sheet fed short edge first.
struct PdPaperSizeConstraint {
    PdTargetPaperSize_e targetPaperSize;  // 0 ends a table
    PdFeedDir_e feedDir;                  // Auto: refused in every direction
    std::uint32_t minWidth;               // the four bounds: custom entries only
    std::uint32_t minHeight;
    std::uint32_t maxWidth;
    std::uint32_t maxHeight;

    // Map-key order; compares the bounds in width, then height order.
    bool operator<(const PdPaperSizeConstraint& other) const;
    bool operator==(const PdPaperSizeConstraint& other) const;
};

// The table of `id` for the options (null: none known); never null, an unknown id is empty.
const PdPaperSizeConstraint* GetPaperSizeConstraintsList(const PdInstallableOptions* options,
                                                         PdPaperSizeConstraint_e id);

// Inclusive bounds; a long-edge feed turns the page against them, Auto tries both ways. A zero
// extent never fits.
bool IsSizeWithinBounds(unsigned int minWidth, unsigned int minHeight, unsigned int maxWidth, unsigned int maxHeight,
                        unsigned int width, unsigned int height, PdFeedDir_e feedDir);

// The sizes a tray (1 to 12) cannot feed; other trays leave `out` as it was.
void PdGetUnavailableTargetPaperSizesForTray(PdUniversalTray_e tray, std::vector<PdPaperSizeConstraint>& out,
                                             const PdInstallableOptions* options);
// The sizes (per direction) that no available input slot can feed.
void PdGetUnavailableTargetPaperSizes(std::vector<PdPaperSizeConstraint>& out, const PdInstallableOptions* options);
// Tray1 to Tray9 and MBT, less those the options do not provide.
void PdGetAvailableInputSlots(std::list<PdInputSlot_e>& out, const PdInstallableOptions* options);
// The media never restricts the paper size.
bool PdIsPaperSizeAllowedForMediaData(PdTargetPaperSize_e targetPaperSize, PdUniversalTray_e tray,
                                      const PdCoreData& record, const PdInstallableOptions& options);
