#pragma once
// The media tests of one page-specific entry: duplex, staple and punch against the media
// constraint tables, each repaired by dropping the profile, else the automatic tray, else the
// finishing.

#include "core/allowances/media_constraint.h"
#include "core/procedures/pps_check_kinds.h"

// The twelve rows; false without a running kind.
bool CheckPpsMediaDataConstraints(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running);

// One media test with its three-step repair, the last setting `field` to `value`; true when it
// repaired the entry.
bool PdPpsMediaRepair(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running,
                      PdMediaDataConstraint_e constraint, std::uint8_t PdTrayData::*field, std::uint8_t value,
                      PdCheckPpsConstraints_e kind);
