/*
 * Makes a print job's features agree with the size of the page that is finally printed.
 * PdCheckWholeJobPageSize first runs a few hand-written checks, then tables of rows, in a fixed
 * order; a step may change the record, and the next one computes the final size again. A row goes
 * through RunRow, which turns the feature number into a type with VisitFeature and passes it to
 * FromPaperSize. That function tries the feed direction, the binding side, the feature itself and
 * the paper size, in that order, until the size passes its constraint.
 */
#include "core/checks/page_size_check.h"

#include <cstdint>
#include <type_traits>

#include "core/allowances/feature_defaults.h"
#include "core/allowances/size_allowances.h"
#include "core/allowances/unit_order_predicates.h"
#include "core/checks/page_size_check_rows.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/installable_options_constraint.h"
#include "core/engine/paper_size_trials.h"
#include "core/engine/predicates.h"
#include "core/paper/final_page_size.h"
#include "core/procedures/trim_unit_profile_mode.h"

namespace {

using namespace page_size_rows;

// The enumeration of each feature the rows name.
template <class Dt>
struct EnumOf;
#define PD_ENUM_OF(Name)              \
    template <>                       \
    struct EnumOf<Dt##Name> {         \
        using Type = Pd##Name##_e;    \
    };
PD_PAGE_SIZE_CHECK_FEATURES(PD_ENUM_OF)
#undef PD_ENUM_OF

template <class Dt>
struct FeatureTag {
    using Trait_t = Dt;
};

// Bridges a feature number known at run time to a trait type known at compile time: visit is
// called with an empty tag that carries the type. It must compile for every feature in the list,
// and Feature_None never calls it.
template <class Visit>
void VisitFeature(Feature_e id, Visit&& visit)
{
    switch (id) {
#define PD_VISIT(Name)                        \
    case Feature_##Name:                      \
        visit(FeatureTag<Dt##Name>());        \
        return;
        PD_PAGE_SIZE_CHECK_FEATURES(PD_VISIT)
#undef PD_VISIT
    case Feature_None:
        return;
    }
}

constexpr unsigned int sc_noBindingDefault = 3;

PdPaperSizeConstraint_e Constraint(unsigned int number)
{
    return static_cast<PdPaperSizeConstraint_e>(number);
}

bool Passes(const PdCoreData& record, const PdConstrainedSetExParams& params, PdPaperSizeConstraint_e constraint)
{
    return PdIsPageSizeAllowed(PdGetFinalPageSize(record), constraint, params.m_installableOptions);
}

// The value that means "no fall-back": past the last choice; for the profile numbers, which name
// device profiles rather than choices, the number with every bit set.
template <class Dt, class E>
E NoFallBack()
{
    // Choices are numbered from 0, so optionCount is the first number that is none of them: with
    // four choices a fallBack of 4 equals it, and FromPaperSize leaves the feature alone.
    if constexpr (std::is_same<Dt, DtTrimUnitProfileId>::value || std::is_same<Dt, DtTrimUnitCoverProfileId>::value)
        return static_cast<E>(-1);
    else
        return static_cast<E>(Dt::GetFeatureData().optionCount);
}

// A text feature with choices is set by choice index; the wrapper stores that choice's code.
template <class Dt, class E>
void SetTo(PdCoreData& record, PdConstrainedSetExParams& params, const E& value)
{
    if constexpr (Dt::Storage_t::sc_storageKind == PdStorageKind_e::Text)
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<unsigned long>(value), params);
    else
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(value), params);
}

bool Holds(const PdCoreData& record, const PdConstrainedSetExParams& params, Feature_e id, std::uint8_t value)
{
    bool holds = false;
    VisitFeature(id, [&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        holds = PdIsEqual<Dt>(record, params.m_installableOptions, static_cast<int>(value));
    });
    return holds;
}

void RunRow(PdCoreData& record, PdConstrainedSetExParams& params, const Row& row)
{
    // The guard is a second condition. Feature_None means the row has none and has to be asked for
    // first, since Holds would give false for it.
    if (row.guard != Feature_None && !Holds(record, params, row.guard, row.guardValue))
        return;
    const bool holds = Holds(record, params, row.feature, row.value);
    const bool applies = row.test == Test_Is ? holds : !holds;
    VisitFeature(row.feature, [&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        using E = typename EnumOf<Dt>::Type;
        FromPaperSize<Dt, E>(record, params, applies, static_cast<E>(row.fallBack), NoFallBack<Dt, E>(),
                             Constraint(row.constraint), row.sizes);
    });
}

template <std::size_t N>
void RunRows(PdCoreData& record, PdConstrainedSetExParams& params, const Row (&rows)[N])
{
    for (const Row& row : rows)
        RunRow(record, params, row);
}

// The multi-hole punch unit cannot punch the small sizes itself: they are printed on A4.
void TargetSizeForPelion(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const PdInstallableOptions* options = params.m_installableOptions;
    // HasPelion is false for null options, so the options are dereferenced below only when there
    // are some.
    if (!HasPelion(options))
        return;
    const PdPageSize_e size = PdGetFinalPageSize(record).pageSize;
    if (size != PdPageSize_A6 && size != PdPageSize_B6 && size != PdPageSize_ISOB6 && size != PdPageSize_Postcard)
        return;
    if (IsConstrainedToInstallableOptions<DtTargetPaperSize>(PdTargetPaperSize_A4, *options) ||
        !params.IsTouchable<DtTargetPaperSize>(record))
        return;
    SetTo<DtTargetPaperSize>(record, params, PdTargetPaperSize_A4);
}

// Full bleed is only switched off here, never on. A job without it, or with the feature locked,
// leaves before the sizes are looked at.
void FullBleedFollows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!params.IsTouchable<DtFullBleed>(record) || record.Member<DtFullBleed>().Val() != PdFullBleed_True)
        return;
    if (PdIsFullBleedAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                             record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeType>(),
                             PdGetFinalPageSize(record), record.Member<DtImposQuality>(), record.Member<DtLayout>(),
                             record.Member<DtZoom>(), GetConstraintsMode(params)))
        return;
    SetTo<DtFullBleed>(record, params, PdFullBleed_False);
}

void PrintPositionFollows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Middle is the value this check falls back to, so it needs no test. With postcard full bleed
    // on, the position is left alone.
    if (!params.IsTouchable<DtPrintPosition>(record) ||
        record.Member<DtPrintPosition>().Val() == PdPrintPosition_Middle ||
        record.Member<DtPostcardFullBleed>().Val() == PdPostcardFullBleed_True)
        return;
    if (PdIsPrintPositionAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                                 record.Member<DtCustomPageSizeHeight>(), PdGetFinalPageSize(record),
                                 GetConstraintsMode(params)))
        return;
    SetTo<DtPrintPosition>(record, params, PdPrintPosition_Middle);
}

void PostcardFullBleedFollows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!params.IsTouchable<DtPostcardFullBleed>(record) ||
        record.Member<DtPostcardFullBleed>().Val() != PdPostcardFullBleed_True)
        return;
    if (PdIsPostcardFullBleedAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                                     record.Member<DtCustomPageSizeHeight>(), PdGetFinalPageSize(record),
                                     params.m_installableOptions, GetConstraintsMode(params)))
        return;
    SetTo<DtPostcardFullBleed>(record, params, PdPostcardFullBleed_False);
}

// Needs m_printerData, which is not tested here; PdCheckWholeJobPageSize tests it before it starts
// the profile checks.
bool HasProfileMode(const PdConstrainedSetExParams& params, unsigned short number, PdTrimmingMode_e mode)
{
    return PdHasTrimUnitProfileMode(params.m_printerData->m_trimmingProfiles, number, mode);
}

// The table of the profile's trimming mode; a profile of no listed mode has none.
template <class Dt>
void TrimUnitProfileFollows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using E = typename EnumOf<Dt>::Type;
    const unsigned short number = static_cast<unsigned short>(record.Member<Dt>().Val());
    // The first listed mode the profile has picks the constraint and the size flags. Number 0
    // makes applies false, so nothing is changed for it, and a profile that gives way is set to 0.
    for (const TrimModeRow& row : sc_trimModes) {
        if (!HasProfileMode(params, number, row.mode))
            continue;
        FromPaperSize<Dt, E>(record, params, number != 0, static_cast<E>(0), NoFallBack<Dt, E>(),
                             Constraint(row.constraint), row.sizes);
        return;
    }
}

void TrimmingProfilesFollow(PdCoreData& record, PdConstrainedSetExParams& params)
{
    TrimUnitProfileFollows<DtTrimUnitProfileId>(record, params);
    // Read after the call above, which may have set the profile to 0; the punch tables have to go
    // by the profile that is left.
    const auto jobProfile = static_cast<unsigned short>(record.Member<DtTrimUnitProfileId>().Val());
    // Three cases: a cut-in-two layout with a square-cut profile uses its own punch table;
    // otherwise a profile that cuts in two uses none, and the rest use the table for trimmed
    // pages.
    if (record.Member<DtLayout>().Val() == PdLayout_CutInTwo &&
        HasProfileMode(params, jobProfile, PdTrimmingMode_SquareCut))
        RunRows(record, params, sc_squareCutInTwoPunches);
    else if (!HasProfileMode(params, jobProfile, PdTrimmingMode_CutInTwo))
        RunRows(record, params, sc_trimmedPunches);
    TrimUnitProfileFollows<DtTrimUnitCoverProfileId>(record, params);
}

}  // namespace

template <class Dt, class E>
void FromPaperSize(PdCoreData& record, PdConstrainedSetExParams& params, bool applies, const E& value, const E& none,
                   PdPaperSizeConstraint_e constraint, PdBestSizeFlags_e sizes)
{
    if (!applies || Passes(record, params, constraint))
        return;
    // Trial tests last: each copies the record and runs a cascade on the copy.
    if (record.Member<DtFeedDir>().Val() != PdFeedDir_Auto && params.IsTouchable<DtFeedDir>(record) &&
        IsFeedDirAllowed(record, PdFeedDir_Auto, params, constraint)) {
        SetTo<DtFeedDir>(record, params, PdFeedDir_Auto);
        return;
    }
    const PdBinding_e other = PdGetBestOtherBindingSide(static_cast<PdBinding_e>(record.Member<DtBinding>().Val()),
                                                        static_cast<PdStaple_e>(record.Member<DtStaple>().Val()),
                                                        static_cast<PdNUpCount_e>(record.Member<DtNUpCount>().Val()),
                                                        static_cast<PdLayout_e>(record.Member<DtLayout>().Val()));
    const bool sizeFixed = IsLikePageSize(record, params, false);
    const bool directionFixed = IsLikePaperDirection(record, params);
    // The binding side may be changed only if the paper direction is not fixed and the feature is
    // not locked.
    const bool bindingFree = !directionFixed && params.IsTouchable<DtBinding>(record);
    if (bindingFree && IsBindingAllowed(record, other, params, constraint)) {
        SetTo<DtBinding>(record, params, other);
        return;
    }
    // The paper size cannot move here, so the default binding side gets a trial as well. It is
    // skipped when there is none or it is the current side. There is no return: the tests below
    // compute the final size again and stop if it now passes.
    if (sizeFixed && bindingFree) {
        const PdBinding_e byDefault = PdGetBindingDefault(record);
        if (static_cast<unsigned int>(byDefault) != sc_noBindingDefault &&
            static_cast<unsigned int>(byDefault) != record.Member<DtBinding>().Val() &&
            IsBindingAllowed(record, byDefault, params, constraint))
            SetTo<DtBinding>(record, params, byDefault);
    }
    // The feature itself gives way before the paper size does. A value equal to none means the row
    // has no fall-back, and the size search below is the last way left.
    if (!Passes(record, params, constraint) && params.IsTouchable<Dt>(record) && value != none) {
        SetTo<Dt>(record, params, value);
        return;
    }
    // A fixed size is left as it is even if the conflict remains.
    if (!sizeFixed && !Passes(record, params, constraint))
        SetBestMatchingPaperSize(record, params, sizes, constraint);
}

// The template is defined in this file, so each feature needs an explicit instantiation for
// callers in other files to link against.
#define PD_FROM_PAPER_SIZE_INSTANCE(Name)                                                                            \
    template void FromPaperSize<Dt##Name, Pd##Name##_e>(PdCoreData&, PdConstrainedSetExParams&, bool,               \
                                                        const Pd##Name##_e&, const Pd##Name##_e&,                    \
                                                        PdPaperSizeConstraint_e, PdBestSizeFlags_e);
PD_PAGE_SIZE_CHECK_FEATURES(PD_FROM_PAPER_SIZE_INSTANCE)
#undef PD_FROM_PAPER_SIZE_INSTANCE

void PdCheckWholeJobPageSize(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Comes first because it may change the target size, and the checks after it read the final
    // page size.
    TargetSizeForPelion(record, params);
    FullBleedFollows(record, params);
    PrintPositionFollows(record, params);
    PostcardFullBleedFollows(record, params);
    RunRows(record, params, sc_pairings);
    // Without the device's data the modes of the profiles are unknown, so these checks are left
    // out; the tables after them still run.
    if (params.m_printerData != nullptr)
        TrimmingProfilesFollow(record, params);
    RunRows(record, params, sc_mediaRows);
    RunRows(record, params, sc_lastRows);
}
