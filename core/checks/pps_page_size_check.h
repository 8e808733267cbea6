#pragma once
// The page-size tests of one page-specific entry: its final sheet against the paper-size
// constraint tables of its finishing, trays and feed direction, with the repairs.

#include "core/allowances/page_size_allowance.h"
#include "core/procedures/pps_check_kinds.h"
#include "util/base/dimension.h"

// The fixed chain of tests; false without a running kind.
bool CheckPpsPageSizeConstraints(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running);

// One test whose repair relaxes the feed direction, else replaces the entry's paper size; sets
// `changed` on a repair and never clears it.
void AddConstraintPpsPaperSize(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running,
                               bool& changed, PdPaperSizeConstraint_e constraint);

// Letter for an inch-based basis when the constraint allows it, else A4; the body's size when it
// is the one chosen.
void SetBestSizeBasedOn(const PdCoreData& record, const PdInstallableOptions* options, PdPpsEntry_t& entry,
                        const PdFinalPageSize& basis, PdPaperSizeConstraint_e constraint,
                        const std::list<PdPageSizeData>* pageSizes);

// Micrometres; the device's list first, then the built-in table; (0, 0) for the custom size.
TlDimension SafeGetPaperExtensions(const std::list<PdPageSizeData>* pageSizes, PdPageSize_e size);
