#include "core/procedures/best_matching_paper_size.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <memory>
#include <string>

#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_table.h"
#include "core/engine/check_call_report.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/paper_size_trials.h"
#include "core/engine/predicates.h"
#include "core/paper/final_page_size.h"
#include "core/paper/page_size_data.h"
#include "util/base/unit_scaling.h"
#include "util/text/utf8_text.h"

namespace {

constexpr unsigned int sc_maxCandidates = 4;
constexpr unsigned int sc_deviceLengthDenominator = 1000;  // device lengths are micrometres
constexpr unsigned int sc_lastTrayWithData = 10;           // MBT; Auto and the rest have none

// The candidates of one selector, for an inch-sized job and for any other; the first is the answer
// when none passes.
struct CandidateList {
    unsigned int count;
    PdTargetPaperSize_e inchRegion[sc_maxCandidates];
    PdTargetPaperSize_e otherRegion[sc_maxCandidates];
};

constexpr CandidateList sc_candidateLists[] = {
    // BestSizeA4Letter
    {2, {PdTargetPaperSize_Letter, PdTargetPaperSize_A4}, {PdTargetPaperSize_A4, PdTargetPaperSize_Letter}},
    // BestSizeStandard
    {4,
     {PdTargetPaperSize_Letter, PdTargetPaperSize_Tabloid, PdTargetPaperSize_A4, PdTargetPaperSize_A3},
     {PdTargetPaperSize_A4, PdTargetPaperSize_A3, PdTargetPaperSize_Letter, PdTargetPaperSize_Tabloid}},
    // BestSizeTab
    {2,
     {PdTargetPaperSize_OVLetterTab, PdTargetPaperSize_OVA4Tab1},
     {PdTargetPaperSize_OVA4Tab1, PdTargetPaperSize_OVLetterTab}},
    // BestSizePostcard
    {1, {PdTargetPaperSize_Postcard}, {PdTargetPaperSize_Postcard}},
    // BestSizeLarge
    {3,
     {PdTargetPaperSize_TabloidExtra, PdTargetPaperSize_SRA3, sc_customTargetPaperSize},
     {PdTargetPaperSize_TabloidExtra, PdTargetPaperSize_SRA3, sc_customTargetPaperSize}},
    // BestSizeCustom
    {1, {sc_customTargetPaperSize}, {sc_customTargetPaperSize}},
};
static_assert(std::size(sc_candidateLists) == BestSizeCustom + 1, "one candidate list per selector");

// Inch sizes get Letter-first lists. A job on a size of no region (Postcard, 8K, 16K, custom)
// takes the region of its page size, then that of the default page size.
bool IsInchRegionJob(const PdCoreData& record)
{
    PdPaperRegion_e region = PdGetPaperRegion(PdGetFinalPageSize(record).pageSize);
    if (region == PdPaperRegion_Other)
        region = PdGetPaperRegion(static_cast<PdPageSize_e>(record.Member<DtPageSize>().Val()));
    if (region == PdPaperRegion_Other)
        region = PdGetPaperRegion(PdGetDefaultPageSize(PdDefault_Default));
    return region == PdPaperRegion_Inch;
}

// The search over Auto and the candidates. It keeps nothing between calls.
class Defaulter {
public:
    PdTargetPaperSize_e operator()(const PdCoreData& record, const PdConstrainedSetExParams& params,
                                   PdPaperSizeConstraint_e constraint, const PdTargetPaperSize_e* candidates,
                                   unsigned int count) const
    {
        if (Passes(record, params, constraint, PdTargetPaperSize_Auto))
            return PdTargetPaperSize_Auto;
        // A lone candidate is the answer whether it passes or not.
        if (count > 1) {
            for (unsigned int i = 0; i < count; ++i)
                if (Passes(record, params, constraint, candidates[i]))
                    return candidates[i];
        }
        return candidates[0];
    }

    // The record's final page size printed on target x, without the record's own target extents.
    PdFinalPageSize MakeTestFinalPageSize(const PdCoreData& record, PdTargetPaperSize_e x) const
    {
        return PdGetFinalPageSize(record, x);
    }

private:
    bool IsAllowed(const PdCoreData& record, const PdConstrainedSetExParams& params,
                   PdPaperSizeConstraint_e constraint, PdTargetPaperSize_e x) const
    {
        return PdIsPageSizeAllowed(MakeTestFinalPageSize(record, x), constraint, params.m_installableOptions);
    }

    // Runs Dt's setter with `value` on a copy of the record in a trial of the cascade and
    // tests the copy.
    template <class Dt>
    bool IsAllowedAfterTrial(const PdCoreData& record, const PdConstrainedSetExParams& params,
                             PdPaperSizeConstraint_e constraint, PdTargetPaperSize_e x,
                             typename Dt::ConstMember_t value) const
    {
        const auto copy = std::make_unique<PdCoreData>(record);
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(*copy, changed);
        PdConstrainedSetWrapper<Dt>(*copy, value, trial);
        return IsAllowed(*copy, trial, constraint, x);
    }

    bool Passes(const PdCoreData& record, const PdConstrainedSetExParams& params, PdPaperSizeConstraint_e constraint,
                PdTargetPaperSize_e x) const
    {
        if (IsAllowed(record, params, constraint, x))
            return true;
        // Once the cascade has fixed either, a trial could not be carried out for real.
        if (PdIsTraitInTraits(params.m_touched, record.Member<DtBinding>()) ||
            PdIsTraitInTraits(params.m_touched, record.Member<DtFeedDir>()))
            return false;
        if (IsAllowedAfterTrial<DtFeedDir>(record, params, constraint, x,
                                           static_cast<DtFeedDir::ConstMember_t>(PdFeedDir_Auto)))
            return true;
        const PdBinding_e otherSide = PdGetBestOtherBindingSide(
            static_cast<PdBinding_e>(record.Member<DtBinding>().Val()),
            static_cast<PdStaple_e>(record.Member<DtStaple>().Val()),
            static_cast<PdNUpCount_e>(record.Member<DtNUpCount>().Val()),
            static_cast<PdLayout_e>(record.Member<DtLayout>().Val()));
        if (!IsAllowedAfterTrial<DtBinding>(record, params, constraint, x,
                                            static_cast<DtBinding::ConstMember_t>(otherSide)))
            return false;
        // Keeping the current target needs the other side to be a change the constraint accepts.
        return !PdIsEqual<DtTargetPaperSize>(record, params.m_installableOptions, x) ||
               IsBindingAllowed(record, otherSide, params, constraint);
    }
};

// The device's custom page size to take: the one loaded in the job's tray, else the first.
const PdPageSizeData* FindCustomPageSize(const PdCoreData& record, const VexaPrinterData& device)
{
    const unsigned int slot = record.Member<DtInputSlot>().Val();
    const PdAdditionalTrayData::TrayData* tray = nullptr;
    if (slot >= 1 && slot <= sc_lastTrayWithData && slot <= PdAdditionalTrayData::sc_trayCount)
        tray = &device.m_additionalTrayData.trays[slot - 1];
    const bool trayHoldsCustom = tray != nullptr && tray->targetPaperSize.first &&
                                 tray->targetPaperSize.second == static_cast<std::uint32_t>(sc_customTargetPaperSize) &&
                                 tray->sideLength1.first && tray->sideLength2.first;

    const PdPageSizeData* fallBack = nullptr;
    for (const PdPageSizeData& entry : device.m_pageSizes) {
        if (static_cast<unsigned int>(entry.pageSize) != sc_customPageSize)
            continue;
        if (fallBack == nullptr)
            fallBack = &entry;
        // Sides compared whichever way round the paper lies.
        if (trayHoldsCustom &&
            std::min(tray->sideLength1.second, tray->sideLength2.second) == std::min(entry.width, entry.height) &&
            std::max(tray->sideLength1.second, tray->sideLength2.second) == std::max(entry.width, entry.height))
            return &entry;
    }
    return fallBack;
}

template <class Dt>
typename Dt::ConstMember_t ToRecordLength(std::uint32_t micrometres)
{
    return static_cast<typename Dt::ConstMember_t>(
        TlConvertFactor(static_cast<unsigned int>(micrometres), sc_deviceLengthDenominator,
                        static_cast<unsigned int>(Dt::GetFeatureData().unitValue)));
}

}  // namespace

PdTargetPaperSize_e GetBestMatchingTargetPaperSize(const PdCoreData& record, const PdConstrainedSetExParams& params,
                                                   PdBestSizeFlags_e flags, PdPaperSizeConstraint_e constraint)
{
    if (flags < BestSizeA4Letter || flags > BestSizeCustom)
        return PdTargetPaperSize_Auto;
    const CandidateList& list = sc_candidateLists[flags];
    const PdTargetPaperSize_e* candidates = IsInchRegionJob(record) ? list.inchRegion : list.otherRegion;
    return Defaulter()(record, params, constraint, candidates, list.count);
}

void SetBestMatchingPaperSize(PdCoreData& record, PdConstrainedSetExParams& params, PdBestSizeFlags_e flags,
                              PdPaperSizeConstraint_e constraint)
{
    PdReportCheckCall("SetBestMatchingPaperSize", record, &params, flags, constraint);
    const PdTargetPaperSize_e best = GetBestMatchingTargetPaperSize(record, params, flags, constraint);
    if (best != sc_customTargetPaperSize) {
        ConstrainedSetExWrapper(record, record.Member<DtTargetPaperSize>(),
                                static_cast<DtTargetPaperSize::ConstMember_t>(best), params);
        return;
    }
    if (params.m_printerData == nullptr)
        return;
    const PdPageSizeData* const entry = FindCustomPageSize(record, *params.m_printerData);
    if (entry == nullptr)
        return;

    ConstrainedSetExWrapper(record, record.Member<DtCustomTargetPaperSizeWidth>(),
                            ToRecordLength<DtCustomTargetPaperSizeWidth>(entry->width), params);
    ConstrainedSetExWrapper(record, record.Member<DtCustomTargetPaperSizeHeight>(),
                            ToRecordLength<DtCustomTargetPaperSizeHeight>(entry->height), params);
    const PdTargetPaperSizeType_e type =
        entry->kind == PdTargetPaperSizeType_FromEngine ? PdTargetPaperSizeType_FromEngine
                                                        : PdTargetPaperSizeType_NotFromEngine;
    ConstrainedSetExWrapper(record, record.Member<DtTargetPaperSizeType>(),
                            static_cast<DtTargetPaperSizeType::ConstMember_t>(type), params);
    // Device text: bounded, cut at a whole character to fit the record.
    char name[DtTargetPaperSizeName::sc_count] = {};
    const std::string deviceName(entry->name, strnlen(entry->name, sizeof(entry->name)));
    TlUtf8Copy(name, deviceName.c_str(), sizeof(name));
    ConstrainedSetExWrapper(record, record.Member<DtTargetPaperSizeName>(), name, params);
    ConstrainedSetExWrapper(record, record.Member<DtTargetPaperSize>(),
                            static_cast<DtTargetPaperSize::ConstMember_t>(sc_customTargetPaperSize), params);
}
