/*
 * Tests an entry's media against the options and, where they refuse it, gives up as little as
 * possible. The row check walks a table of print type, staple and punch rules and hands each one
 * that applies to the repair, which is also called directly by the inner checks. Both work on the
 * caller's entry and running list, and each change runs the inner checks for the changed field.
 */
#include "core/checks/pps_media_check.h"

#include "core/checks/pps_inner_checks.h"
#include "core/checks/pps_media_rows.h"
#include "core/paper/tray_media.h"
#include "core/procedures/pps_entry_terms.h"
#include "core/ranges/page_specific_entry.h"

namespace {
using namespace pps_media_rows;

bool IsAllowed(const PdMediaData& media, unsigned int constraint, const PdInstallableOptions* options)
{
    return PdIsMediaDataAllowed(media, static_cast<PdMediaDataConstraint_e>(constraint), options);
}

std::uint8_t PdTrayData::*FieldOf(Field_e field)
{
    switch (field) {
    case Field_PrintType: return &PdTrayData::printType;
    case Field_Staple: return &PdTrayData::staple;
    case Field_Punch: return &PdTrayData::punch;
    }
    return &PdTrayData::printType;
}

long long JobValue(Field_e field, const PdCoreData& record)
{
    switch (field) {
    case Field_PrintType: return PdPpsJob<DtDuplex>(record);
    case Field_Staple: return PdPpsJob<DtStaple>(record);
    case Field_Punch: return PdPpsJob<DtPunch>(record);
    }
    return 0;
}
}  // namespace

bool PdPpsMediaRepair(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running,
                      PdMediaDataConstraint_e constraint, std::uint8_t PdTrayData::*field, std::uint8_t value,
                      PdCheckPpsConstraints_e kind)
{
    if (IsAllowed(PdGetCurrentMediaData(in.record, entry, GetCurrentMediaDataMode_ProfileFirst), constraint,
                  in.options))
        return false;
    // The tray's own media would pass, so only the profile is in the way: dropping it keeps both
    // the slot and the requested feature.
    if (entry.value.paperProfileIndex != 0 && !PdIsPpsKindRunning(running, PdCheckPps_PaperSize) &&
        IsAllowed(PdGetCurrentMediaData(in.record, entry, GetCurrentMediaDataMode_TrayOnly), constraint, in.options)) {
        entry.value.SetToPaperProfile(nullptr);
        CheckInnerPpsConstraints(in, entry, running, PdCheckPps_PaperSize);
        return true;
    }
    // Next choice: media from the Auto tray passes, so the slot is given up and the feature stays.
    if (!PdIsPpsKindRunning(running, PdCheckPps_InputSlot) &&
        IsAllowed(PdGetMediaData(PdUniversalTray_Auto, in.record), constraint, in.options)) {
        entry.value.inputSlot = PdPPSInputSlot_Auto;
        CheckInnerPpsConstraints(in, entry, running, PdCheckPps_InputSlot);
        return true;
    }
    // Nothing else helped, and the field itself is under check, so it stays and the caller is told
    // nothing changed.
    if (PdIsPpsKindRunning(running, kind))
        return false;
    entry.value.*field = value;
    CheckInnerPpsConstraints(in, entry, running, kind);
    return true;
}

bool CheckPpsMediaDataConstraints(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running)
{
    if (running.empty())
        return false;
    bool changed = false;
    for (const Row& row : sc_rows) {
        std::uint8_t PdTrayData::*field = FieldOf(row.field);
        const long long job = JobValue(row.field, in.record);
        // The entry is read anew for each row, because a repair for an earlier row may have
        // changed it.
        if (!PdPpsEntryOrJob(entry.value.*field, row.entryValue, job, row.jobValue))
            continue;
        const std::uint8_t value = job == 0 ? 0 : row.offValue;
        if (PdPpsMediaRepair(in, entry, running, static_cast<PdMediaDataConstraint_e>(row.constraint), field, value,
                             row.kind))
            changed = true;
    }
    return changed;
}
