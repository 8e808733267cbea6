#pragma once
// The terms the page-specific checks use for one entry: its staple and punch in job terms (the
// page-specific choices are the job's shifted by one: 0 same as body, 1 none), whether it prints,
// on which sides, and the post-inserter slot.

#include "core/allowances/tray_choice.h"
#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_families.h"
#include "core/definitions/tray_table.h"
#include "core/procedures/pps_check_kinds.h"

template <class Dt>
long long PdPpsJob(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

// An installed option's choice; -1 without options.
template <class Dt>
long long PdPpsOption(const PdInstallableOptions* options)
{
    return options != nullptr ? static_cast<long long>(options->Member<Dt>().Val()) : -1;
}

inline bool PdPpsHasExplicitStaple(const PdTrayData& e)
{
    return e.staple >= PdPPSStaple_1StapleLeft && e.staple <= PdPPSStaple_2StaplesNarrow;
}

inline bool PdPpsHasExplicitPunch(const PdTrayData& e)
{
    return e.punch >= PdPPSPunch_2Holes && e.punch <= PdPPSPunch_GBCDoubleStreampunch;
}

// The job choice the entry's staple stands for.
inline long long PdPpsEffectiveStaple(const PdCoreData& record, const PdTrayData& e)
{
    return e.staple == PdPPSStaple_SameAsBody ? PdPpsJob<DtStaple>(record) : e.staple - 1;
}

inline long long PdPpsEffectivePunch(const PdCoreData& record, const PdTrayData& e)
{
    return e.punch == PdPPSPunch_SameAsBody ? PdPpsJob<DtPunch>(record) : e.punch - 1;
}

inline bool PdPpsStaples(const PdCoreData& record, const PdTrayData& e)
{
    return PdPpsHasExplicitStaple(e) ||
           (e.staple == PdPPSStaple_SameAsBody && PdPpsJob<DtStaple>(record) != PdStaple_None);
}

inline bool PdPpsPunches(const PdCoreData& record, const PdTrayData& e)
{
    return PdPpsHasExplicitPunch(e) || (e.punch == PdPPSPunch_SameAsBody && PdPpsJob<DtPunch>(record) != PdPunch_None);
}

// The entry's value v, or same as body while the job's own value is w.
inline bool PdPpsEntryOrJob(std::uint8_t field, long long v, long long job, long long w)
{
    return field == v || (field == 0 && job == w);
}

inline bool PdPpsStapleIs(const PdCoreData& record, const PdTrayData& e, PdStaple_e jobChoice)
{
    return PdPpsEntryOrJob(e.staple, jobChoice + 1, PdPpsJob<DtStaple>(record), jobChoice);
}

inline bool PdPpsPunchIs(const PdCoreData& record, const PdTrayData& e, PdPunch_e jobChoice)
{
    return PdPpsEntryOrJob(e.punch, jobChoice + 1, PdPpsJob<DtPunch>(record), jobChoice);
}

inline bool PdPpsIsOneStaple(long long jobStaple)
{
    return jobStaple == PdStaple_1StapleLeft || jobStaple == PdStaple_1StapleRight || jobStaple == PdStaple_1Staple;
}

inline bool PdPpsIsTwoStaples(long long jobStaple)
{
    return jobStaple == PdStaple_2StaplesWide || jobStaple == PdStaple_2StaplesNormal ||
           jobStaple == PdStaple_2StaplesNarrow;
}

// The entry's staple counts only while it staples: a same-as-body entry of a job without staples
// has the job's none value, which is neither.
inline bool PdPpsStaplesWithOne(const PdCoreData& record, const PdTrayData& e)
{
    return PdPpsIsOneStaple(PdPpsEffectiveStaple(record, e));
}

inline bool PdPpsStaplesWithTwo(const PdCoreData& record, const PdTrayData& e)
{
    return PdPpsIsTwoStaples(PdPpsEffectiveStaple(record, e));
}

inline bool PdPpsIsDoubleSided(const PdCoreData& record, const PdTrayData& e)
{
    return PdPpsEntryOrJob(e.printType, PdPPSPrintType_PrintDoubleSided, PdPpsJob<DtDuplex>(record), PdDuplex_True);
}

inline bool PdPpsIsSingleSided(const PdCoreData& record, const PdTrayData& e)
{
    return PdPpsEntryOrJob(e.printType, PdPPSPrintType_PrintSingleSided, PdPpsJob<DtDuplex>(record), PdDuplex_False);
}

inline bool PdPpsPrints(const PdTrayData& e)
{
    return e.printType == PdPPSPrintType_SameAsBody || e.printType == PdPPSPrintType_PrintSingleSided ||
           e.printType == PdPPSPrintType_PrintDoubleSided;
}

inline bool PdPpsIsBlankBeforeFirstPage(const PdTrayData& e)
{
    return e.printType == PdPPSPrintType_InsertBlankBeforeFstPage;
}

// The off value of a page-specific staple or punch: none while the job has one, else same as body.
inline std::uint8_t PdPpsStapleOffValue(const PdCoreData& record)
{
    return PdPpsJob<DtStaple>(record) != PdStaple_None ? PdPPSStaple_None : PdPPSStaple_SameAsBody;
}

inline std::uint8_t PdPpsPunchOffValue(const PdCoreData& record)
{
    return PdPpsJob<DtPunch>(record) != PdPunch_None ? PdPPSPunch_None : PdPPSPunch_SameAsBody;
}

// Whether the page-specific slot feeds from a tray an input slot feeds from (Auto, Tray1 to Tray9,
// MBT) whose job media type is embossed; the post inserter's slots never are.
inline bool PdPpsSlotHasEmbossedMedia(const PdCoreData& record, unsigned int slot)
{
    bool embossed = false;
    PdForEachMember(PdInputSlotTrays_t{}, [&](auto tray) {
        using Tray = decltype(tray);
        if (static_cast<unsigned int>(Tray::sc_ppsInputSlot) == slot)
            embossed = PdPpsJob<typename Tray::MediaType>(record) == PdMediaTypeAuto_Embossed;
    });
    return embossed;
}

// The first post-inserter tray the options give covers, as a page-specific slot; the none slot
// (13) without options or tray. Unavailable trays are appended to the list when given.
inline PdPPSInputSlot_e PdPpsPostInserterSlot(const PdInstallableOptions* options,
                                              std::list<PdUniversalTray_e>* unavailable)
{
    if (options == nullptr)
        return sc_noPPSInputSlot;
    const PdUniversalTray_e tray =
        PdGetFirstAvailablePostInserter(*options, unavailable, GetFirstAvailablePostInserter_PostInserterCover);
    PdPPSInputSlot_e slot = sc_noPPSInputSlot;
    PdConvertTray(tray, slot);
    return slot;
}
