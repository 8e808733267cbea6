#pragma once
// Which staple, punch and input-slot values the installed options offer, in job and
// page-specific terms, and which trimming modes a cover allows.

#include <list>

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// Bypass and SquareCut.
bool PdIsTrimUnitForCoverAllowed(PdTrimmingMode_e mode);

// Some punch (staple) value is offered; true without options.
bool PdIsPunchAllowed(const PdInstallableOptions* options);
bool PdIsStapleAllowed(const PdInstallableOptions* options);

// Appends the page-specific values the options do not offer; the lists are not cleared.
void PdGetInstallableOptionsConstrainedPunch(const PdInstallableOptions& options, std::list<PdPPSPunch_e>& out);
// Also appends the staples the record's binding side excludes.
void PdGetInstallableOptionsConstrainedStaple(const PdInstallableOptions& options, const PdCoreData& record,
                                              std::list<PdPPSStaple_e>& out);
void PdGetInstallableOptionsConstrainedInputSlots(const PdInstallableOptions& options,
                                                  std::list<PdUniversalTray_e>& out);
