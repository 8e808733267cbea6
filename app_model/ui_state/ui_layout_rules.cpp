// The layout, imposition and paper-size rules: gutter, creep and booklet features outside booklets,
// finishing and covers a layout excludes, chapter, separation and poster features under
// imposition, binding edges a folded booklet cannot have, target sizes and paper profiles no tray
// can feed, and the detail fields of switched-off options. Every row decides on (enabled, disabled).

#include <initializer_list>
#include <iterator>
#include <vector>

#include "app_model/ui_state/ui_rule_tables.h"
#include "core/allowances/paper_size_constraint.h"
#include "core/allowances/size_allowances.h"
#include "core/definitions/page_size_table.h"
#include "core/definitions/tray_table.h"
#include "core/paper/device_data_lists.h"
#include "core/paper/final_page_size.h"
#include "core/procedures/trim_unit_profile_mode.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;
using Unavailable_t = std::vector<PdPaperSizeConstraint>;

bool IsPlixFlagSet(const PdUiRuleInput& input, unsigned long)
{
    return input.data.m_plixMode;
}

// The final sheet the record would have with the target paper size "Auto".
PdFinalPageSize GetFinalPageSizeOfAutoTarget(const PdCoreData& record)
{
    return PdGetFinalPageSize(record, PdTargetPaperSize_Auto);
}

// Postcard full bleed needs a sheet and options that allow it, and a layout that keeps the page whole.
bool IsPostcardFullBleedRefused(const PdUiRuleInput& input, unsigned long)
{
    const PdCoreData& record = input.record;
    const PdFinalPageSize finalPage = PdGetFinalPageSize(record);
    return !PdIsPostcardFullBleedAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                                         record.Member<DtCustomPageSizeHeight>(), finalPage, &input.options,
                                         input.data.m_constraintsMode) ||
           PdUiIs<DtLayout>(input, PdLayout_Booklet) || PdUiIs<DtLayout>(input, PdLayout_AdhBinding);
}

// Cut in two keeps "Auto" only when the sheet "Auto" gives is one the trimmer cuts in two.
bool IsAutoTargetUncuttable(const PdUiRuleInput& input, unsigned long)
{
    const PdPageSize_e sheet = GetFinalPageSizeOfAutoTarget(input.record).pageSize;
    return sheet != PdPageSize_SRA3 && sheet != PdPageSize_TabloidExtra && sheet != sc_customPageSize;
}

// A booklet of several pages per side never bleeds; otherwise the final sheet decides.
bool IsFullBleedRefused(const PdUiRuleInput& input, unsigned long)
{
    if (PdUiIs<DtLayout>(input, PdLayout_Booklet) && !PdUiIs<DtNUpCount>(input, PdNUpCount_1))
        return true;
    const PdCoreData& record = input.record;
    const PdFinalPageSize finalPage = PdGetFinalPageSize(record);
    return !PdIsFullBleedAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                                 record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeType>(), finalPage,
                                 record.Member<DtImposQuality>(), record.Member<DtLayout>(), record.Member<DtZoom>(),
                                 input.data.m_constraintsMode);
}

// Id 0 or an id the device's trimming profiles do not hold.
bool IsTrimProfileMissing(const PdUiRuleInput& input, unsigned long)
{
    return PdFindTrimmingProfile(input.data.m_trimmingProfiles, input.record.Member<DtTrimUnitProfileId>().Val()) ==
           nullptr;
}

bool HasTrimProfileMode(const PdUiRuleInput& input, unsigned long mode)
{
    return PdHasTrimUnitProfileMode(input.data.m_trimmingProfiles, input.record.Member<DtTrimUnitProfileId>().Val(),
                                    static_cast<PdTrimmingMode_e>(mode));
}

// Each target size (all but "PaperProfile", in value order) by whether the input slot's tray or the
// automatic tray can take it; "Auto" goes with the size "Auto" would give.
void DecideTargetPaperSizes(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    const PdCoreData& record = input.record;
    const PdDataTrait& feature = PdMember<DtTargetPaperSize>(record, input.options);
    const PdTargetPaperSize_e autoTarget =
        PdPageSizeToTargetPaperSize(GetFinalPageSizeOfAutoTarget(record).pageSize);
    const PdUniversalTray_e slotTray = PdConvertTray(static_cast<PdInputSlot_e>(record.Member<DtInputSlot>().Val()));
    for (int size = PdTargetPaperSize_Auto; size <= PdTargetPaperSize_OVLetterTab; ++size) {
        if (size == PdTargetPaperSize_PaperProfile)
            continue;
        const auto target = static_cast<PdTargetPaperSize_e>(size);
        const bool restrict =
            !PdIsPaperSizeAllowedForMediaData(target, slotTray, record, input.options) &&
            !PdIsPaperSizeAllowedForMediaData(target, PdUniversalTray_Auto, record, input.options);
        if (autoTarget == target)
            PdUiStateBase::DecideOne(feature, restrict, PdTargetPaperSize_Auto, allowing, restricting);
        PdUiStateBase::DecideOne(feature, restrict, static_cast<unsigned long>(size), allowing, restricting);
    }
}

// Whether a profile's size is among the unavailable ones; an entry of feed direction 0 holds for
// every direction.
struct ProfileChecker {
    bool operator()(const Unavailable_t& unavailable, const PdPaperProfileData& profile) const
    {
        const PdTargetPaperSize_e size = PdPageSizeToTargetPaperSize(profile.pageSize);
        for (const PdPaperSizeConstraint& entry : unavailable)
            if (entry.targetPaperSize == size &&
                (entry.feedDir == PdFeedDir_Auto || static_cast<std::uint32_t>(entry.feedDir) == profile.feedDirection))
                return true;
        return false;
    }
};

// The sizes the cover tray Dt cannot feed; none while no cover tray is chosen.
template <class Dt, class Tray_e>
Unavailable_t GetUnavailableSizesOfCoverTray(const PdUiRuleInput& input, Tray_e none)
{
    Unavailable_t sizes;
    if (!PdUiIs<Dt>(input, none))
        PdGetUnavailableTargetPaperSizesForTray(PdConvertTray(static_cast<Tray_e>(input.record.Member<Dt>().Val())),
                                                sizes, &input.options);
    return sizes;
}

// Each paper profile, as a body and as each cover, by whether its size can be fed there.
void DecidePaperProfiles(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    struct Use {
        const PdDataTrait& feature;
        Unavailable_t unavailable;
    };
    const PdCoreData& record = input.record;
    Use uses[] = {
        {PdMember<DtMainPaperProfileIndex>(record, input.options), {}},
        {PdMember<DtFrontCoverPaperProfileIndex>(record, input.options),
         GetUnavailableSizesOfCoverTray<DtFrontCoverTray>(input, PdFrontCoverTray_None)},
        {PdMember<DtBackCoverPaperProfileIndex>(record, input.options),
         GetUnavailableSizesOfCoverTray<DtBackCoverTray>(input, PdBackCoverTray_None)},
        {PdMember<DtPIFrontCoverPaperProfileIndex>(record, input.options),
         GetUnavailableSizesOfCoverTray<DtPIFrontCoverTray>(input, PdPIFrontCoverTray_None)},
        {PdMember<DtPIBackCoverPaperProfileIndex>(record, input.options),
         GetUnavailableSizesOfCoverTray<DtPIBackCoverTray>(input, PdPIBackCoverTray_None)},
    };
    PdGetUnavailableTargetPaperSizes(uses[0].unavailable, &input.options);
    const ProfileChecker isUnavailable;
    for (const PdPaperProfileData& profile : input.data.m_paperProfiles)
        for (const Use& use : uses)
            PdUiStateBase::DecideOne(use.feature, isUnavailable(use.unavailable, profile), profile.number, allowing,
                                     restricting);
}

// The value sets that several rows name, each in the order its rows decide in.
using Values_t = std::initializer_list<unsigned long>;
constexpr Values_t sc_everyLayoutButNone = {
    PdLayout_AdhBinding, PdLayout_Booklet, PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical,
    PdLayout_2Repeat, PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseTop,
    PdLayout_2RepeatReverseBottom, PdLayout_4Repeat, PdLayout_8Repeat, PdLayout_CutInTwo};
constexpr Values_t sc_everyLayoutButBooklet = {
    PdLayout_None, PdLayout_AdhBinding, PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical,
    PdLayout_2Repeat, PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseTop,
    PdLayout_2RepeatReverseBottom, PdLayout_4Repeat, PdLayout_8Repeat, PdLayout_CutInTwo};
constexpr Values_t sc_repeatReversals = {PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight,
                                         PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom};
// Every n-up count but 1: each followed by its reverse, or the reverses after all the others.
constexpr Values_t sc_severalPagesPerSide = {PdNUpCount_2, PdNUpCount_2Reverse, PdNUpCount_4,  PdNUpCount_4Reverse,
                                             PdNUpCount_6, PdNUpCount_6Reverse, PdNUpCount_8,  PdNUpCount_8Reverse,
                                             PdNUpCount_9, PdNUpCount_9Reverse, PdNUpCount_16, PdNUpCount_16Reverse};
constexpr Values_t sc_severalPagesPerSideReversesLast = {
    PdNUpCount_2,        PdNUpCount_4,        PdNUpCount_6,        PdNUpCount_8,
    PdNUpCount_9,        PdNUpCount_16,       PdNUpCount_2Reverse, PdNUpCount_4Reverse,
    PdNUpCount_6Reverse, PdNUpCount_8Reverse, PdNUpCount_9Reverse, PdNUpCount_16Reverse};
// A booklet's binding edges go by the n-up count: a square number of pages per side, or another count
// but 1.
constexpr Values_t sc_squareNUpCounts = {PdNUpCount_1,        PdNUpCount_4,  PdNUpCount_4Reverse, PdNUpCount_9,
                                         PdNUpCount_9Reverse, PdNUpCount_16, PdNUpCount_16Reverse};
constexpr Values_t sc_otherNUpCounts = {PdNUpCount_2,        PdNUpCount_2Reverse, PdNUpCount_6,
                                        PdNUpCount_6Reverse, PdNUpCount_8,        PdNUpCount_8Reverse};
// The trimming modes after which a cut-in-two job is neither punched nor stapled.
constexpr Values_t sc_modesWithoutPunchOrStaple = {PdTrimmingMode_Bypass, PdTrimmingMode_Advanced,
                                                   PdTrimmingMode_CardCutting};

constexpr PdUiRule sc_layoutRules[] = {
    // 1
    {PdUiRule::Disable, {{&PdUiFeature<DtGutter>, {}}}, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, false}}},
    // 2
    {PdUiRule::Disable,
     {{&PdUiFeature<DtGutter>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_2in1}, false}, {&PdUiIs<DtImposQuality>, {PdImposQuality_Normal}, false}}},
    // 3
    {PdUiRule::Disable,
     {{&PdUiFeature<DtGutter>, {}}},
     {},
     {{&PdUiIs<DtLayout>,
       {PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_4Repeat, PdLayout_8Repeat},
       false}}},
    // 4
    {PdUiRule::Disable, {{&PdUiFeature<DtCutMarkScope>, {}}}, {}, {{&PdUiIs<DtLayout>, {PdLayout_None}, false}}},
    // 5
    {PdUiRule::Disable,
     {{&PdUiFeature<DtDivideOutput>, {}}},
     {},
     {{&PdUiIs<DtFold>, {PdFold_MultiLetterFold}, true},
      {&PdUiIs<DtFold>, {PdFold_MultiCenterFold}, true},
      {&PdUiIs<DtStaple>, {PdStaple_None}, false}}},
    // 6
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFold>,
       {PdFold_DoubleParallel, PdFold_GateFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_MultiLetterFold,
        PdFold_ZFold}},
      {&PdUiFeature<DtFoldDirection>, {}},
      {&PdUiFeature<DtStaple>, {}},
      {&PdUiFeature<DtPunch>, {}},
      {&PdUiFeature<DtDuplex>, {}},
      {&PdUiFeature<DtPerfectBindMode>, {}},
      {&PdUiFeature<DtFrontSheets>, {}},
      {&PdUiFeature<DtBackSheets>, {}},
      {&PdUiFeature<DtCrease>, {PdCrease_2Pieces, PdCrease_3Pieces, PdCrease_4Pieces}},
      {&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false}}},
    // 7
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFrontCoverTray>, {}},
      {&PdUiFeature<DtPIFrontCoverTray>, {}},
      {&PdUiFeature<DtBackCoverTray>, {}},
      {&PdUiFeature<DtPIBackCoverTray>, {}},
      {&PdUiFeature<DtFold>,
       {PdFold_DoubleParallel, PdFold_GateFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_MultiLetterFold,
        PdFold_MultiCenterFold, PdFold_ZFold}},
      {&PdUiFeature<DtFoldDirection>, {}},
      {&PdUiFeature<DtStitch>, {}},
      {&PdUiFeature<DtTrim>, {}},
      {&PdUiFeature<DtStaple>, {}},
      {&PdUiFeature<DtPunch>, {}},
      {&PdUiFeature<DtDuplex>, {}},
      {&PdUiFeature<DtNUpCount>, {}},
      {&PdUiFeature<DtPerfectBindMode>, {}},
      {&PdUiFeature<DtSquareFold>, {}},
      {&PdUiFeature<DtCrease>, {}},
      {&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_AdhBinding}, false}}},
    // 8
    {PdUiRule::Disable,
     {{&PdUiFeature<DtNUpCount>, {}},
      {&PdUiFeature<DtPerfectBindMode>, {}},
      {&PdUiFeature<DtFrontCoverTray>, {}},
      {&PdUiFeature<DtBackCoverTray>, {}},
      {&PdUiFeature<DtMixedSize>, {}},
      {&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_2in1}, false}}},
    // 9
    {PdUiRule::Disable,
     {{&PdUiFeature<DtNUpCount>, {}},
      {&PdUiFeature<DtPerfectBindMode>, {}},
      {&PdUiFeature<DtDateStamp>, {}},
      {&PdUiFeature<DtSetNumberingMode>, {}},
      {&PdUiFeature<DtBackCoverTray>, {}},
      {&PdUiFeature<DtFrontCoverTray>, {}},
      {&PdUiFeature<DtMixedSize>, {}},
      {&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_4in1Horizontal, PdLayout_4in1Vertical}, false}}},
    // 10
    {PdUiRule::Disable,
     {{&PdUiFeature<DtNUpCount>, {}},
      {&PdUiFeature<DtPerfectBindMode>, {}},
      {&PdUiFeature<DtMixedSize>, {}},
      {&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_2Repeat}, false}}},
    // 11
    {PdUiRule::Disable,
     {{&PdUiFeature<DtNUpCount>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_repeatReversals, false}}},
    // 12
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindMode>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_repeatReversals, false}}},
    // 13
    {PdUiRule::Disable,
     {{&PdUiFeature<DtMixedSize>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_repeatReversals, false}}},
    // 14
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_repeatReversals, false}}},
    // 15
    {PdUiRule::Disable,
     {{&PdUiFeature<DtNUpCount>, {}},
      {&PdUiFeature<DtPerfectBindMode>, {}},
      {&PdUiFeature<DtDateStamp>, {}},
      {&PdUiFeature<DtPageNumberingMode>, {}},
      {&PdUiFeature<DtSetNumberingMode>, {}},
      {&PdUiFeature<DtMixedSize>, {}},
      {&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_4Repeat, PdLayout_8Repeat}, false}}},
    // 16
    {PdUiRule::Disable,
     {{&PdUiFeature<DtNUpCount>, {}},
      {&PdUiFeature<DtFrontCoverTray>, {}},
      {&PdUiFeature<DtBackCoverTray>, {}},
      {&PdUiFeature<DtPerfectBindMode>, {}},
      {&PdUiFeature<DtScaleToFit>, {}},
      {&PdUiFeature<DtZoom>, {}},
      {&PdUiFeature<DtFaceUp>, {}},
      {&PdUiFeature<DtNTo1>, {}},
      {&PdUiFeature<DtCollate>, {}},
      {&PdUiFeature<DtOffsetCopies>, {}},
      {&PdUiFeature<DtOffsetPages>, {}},
      {&PdUiFeature<DtFold>, {PdFold_MultiCenterFold}},
      {&PdUiFeature<DtMixedSize>, {}},
      {&PdUiFeature<DtCopyProtection>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}}},
    // 17
    {PdUiRule::Disable,
     {{&PdUiFeature<DtImposQuality>, {}}, {&PdUiFeature<DtMixedSize>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_None}, false}}},
    // 18
    {PdUiRule::Disable,
     {{&PdUiFeature<DtImposQuality>, {}}},
     {},
     {{&PdUiIs<DtLayout>,
       {PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_2Repeat, PdLayout_4Repeat, PdLayout_8Repeat,
        PdLayout_CutInTwo},
       false}}},
    // 19
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCollate>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical}, false}}},
    // 20
    {PdUiRule::Disable,
     {{&PdUiFeature<DtChapterPages>, {}}},
     {},
     {{&PdUiIs<DtLayout>,
       {PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_2Repeat, PdLayout_2RepeatReverseLeft,
        PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom, PdLayout_4Repeat,
        PdLayout_8Repeat},
       false}}},
    // 21
    {PdUiRule::Disable,
     {{&PdUiFeature<DtChapterMode>, {}}},
     {},
     {{&PdUiIs<DtLayout>,
       {PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_2Repeat, PdLayout_2RepeatReverseLeft,
        PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom, PdLayout_4Repeat,
        PdLayout_8Repeat, PdLayout_CutInTwo},
       false}}},
    // 22
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPrintPosition>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButNone, false}}},
    // 23
    {PdUiRule::Disable,
     {{&PdUiFeature<DtSeparation>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButNone, false}}},
    // 24
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBookletSplitting>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBooklet, false}}},
    // 25
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBookletSplittingPages>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBooklet, false}}},
    // 26
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreepInputUnit>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBooklet, false}}},
    // 27
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreep>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBooklet, false}}},
    // 28
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBookletBlankInsertion>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBooklet, false}}},
    // 29
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPosterPrint>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButNone, false}}},
    // 30
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreepInputUnit>, {}}},
     {},
     {{&PdUiIs<DtNUpCount>, sc_severalPagesPerSide, false}}},
    // 31
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreep>, {}}},
     {},
     {{&PdUiIs<DtNUpCount>, sc_severalPagesPerSide, false}}},
    // 32
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBookletBlankInsertion>, {}}},
     {},
     {{&PdUiIs<DtNUpCount>, sc_severalPagesPerSide, false}}},
    // 33
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPrintPosition>, {}}},
     {},
     {{&PdUiIs<DtNUpCount>, sc_severalPagesPerSide, false}}},
    // 34
    {PdUiRule::Disable, {{&PdUiFeature<DtPostcardFullBleed>, {}}}, {}, {{&IsPostcardFullBleedRefused, {}, false}}},
    // 35 to 42: the binding edges of folded booklets and glued bindings, left to the host in PLIX mode.
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Top}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtOrientation>, {PdOrientation_Port}, false},
      {&PdUiIs<DtNUpCount>, sc_squareNUpCounts, false}}},
    // 36
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Left}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtOrientation>, {PdOrientation_Port}, false},
      {&PdUiIs<DtNUpCount>, sc_otherNUpCounts, false}}},
    // 37
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Right}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtOrientation>, {PdOrientation_Port}, false},
      {&PdUiIs<DtNUpCount>, sc_otherNUpCounts, false}}},
    // 38
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Left}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtOrientation>, {PdOrientation_Land}, false},
      {&PdUiIs<DtNUpCount>, sc_squareNUpCounts, false}}},
    // 39
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Right}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtOrientation>, {PdOrientation_Land}, false},
      {&PdUiIs<DtNUpCount>, sc_squareNUpCounts, false}}},
    // 40
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Top}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtOrientation>, {PdOrientation_Land}, false},
      {&PdUiIs<DtNUpCount>, sc_otherNUpCounts, false}}},
    // 41
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Top}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_AdhBinding}, false}, {&PdUiIs<DtOrientation>, {PdOrientation_Port}, false}}},
    // 42
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBinding>, {PdBinding_Left, PdBinding_Right}}},
     {{&IsPlixFlagSet, {}, true}},
     {{&PdUiIs<DtLayout>, {PdLayout_AdhBinding}, false}, {&PdUiIs<DtOrientation>, {PdOrientation_Land}, false}}},
    // 43: the media never refuses a size yet, so this row only allows.
    {PdUiRule::Disable, {}, {}, {}, &DecideTargetPaperSizes},
    // 44
    {PdUiRule::Disable, {}, {}, {}, &DecidePaperProfiles},
    // 45
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTargetPaperSize>,
       {PdTargetPaperSize_A3,        PdTargetPaperSize_A4,       PdTargetPaperSize_A5,
        PdTargetPaperSize_A6,        PdTargetPaperSize_B4,       PdTargetPaperSize_B5,
        PdTargetPaperSize_B6,        PdTargetPaperSize_ISOB4,    PdTargetPaperSize_ISOB5,
        PdTargetPaperSize_ISOB6,     PdTargetPaperSize_Postcard, PdTargetPaperSize_SRA4,
        PdTargetPaperSize_Tabloid,   PdTargetPaperSize_13x19,    PdTargetPaperSize_9x11,
        PdTargetPaperSize_Legal,     PdTargetPaperSize_8x13,     PdTargetPaperSize_Letter,
        PdTargetPaperSize_Statement, PdTargetPaperSize_8K,       PdTargetPaperSize_16K,
        PdTargetPaperSize_OVA4Tab1,  PdTargetPaperSize_OVA4Tab2, PdTargetPaperSize_OVLetterTab}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}}},
    // 46
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTargetPaperSize>, {PdTargetPaperSize_Auto}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}, {&IsAutoTargetUncuttable, {}, false}}},
    // 47
    {PdUiRule::Disable,
     {{&PdUiFeature<DtChapterPages>, {}}},
     {},
     {{&PdUiIs<DtChapterMode>, {PdChapterMode_False}, false}}},
    // 48
    {PdUiRule::Disable,
     {{&PdUiFeature<DtImageShiftType>, {PdImageShiftType_SeparateFrontBack}}, {&PdUiFeature<DtCutMarkDuplex>, {}}},
     {},
     {{&PdUiIs<DtDuplex>, {PdDuplex_False}, false}}},
    // 49
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFoldDirection>, {}}},
     {},
     {{&PdUiIs<DtFold>, {PdFold_None, PdFold_ZFold}, false}}},
    // 50
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFaceUp>, {}}, {&PdUiFeature<DtNTo1>, {}}},
     {},
     {{&PdUiIs<DtThirdPartyFinisherMode>, {PdThirdPartyFinisherMode_True}, false}}},
    // 51
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFaceUp>, {}}, {&PdUiFeature<DtNTo1>, {}}},
     {},
     {{&PdUiIs<DtThirdPartyFinisherMiddleMode>, {PdThirdPartyFinisherMiddleMode_True}, false}}},
    // 52
    {PdUiRule::Disable,
     {{&PdUiFeature<DtDivideOutputPages>, {}}},
     {},
     {{&PdUiIs<DtDivideOutput>, {PdDivideOutput_False}, false}}},
    // 53
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBookletSplittingPages>, {}}},
     {},
     {{&PdUiIs<DtBookletSplitting>, {PdBookletSplitting_False}, false}}},
    // 54
    {PdUiRule::Disable,
     {{&PdUiFeature<DtOffsetCopiesCount>, {}}},
     {},
     {{&PdUiIs<DtOffsetCopies>, {PdOffsetCopies_False}, false}}},
    // 55
    {PdUiRule::Disable,
     {{&PdUiFeature<DtOffsetPagesCount>, {}}},
     {},
     {{&PdUiIs<DtOffsetPages>, {PdOffsetPages_False}, false}}},
    // 56
    {PdUiRule::Disable, {{&PdUiFeature<DtFullBleed>, {}}}, {}, {{&IsFullBleedRefused, {}, false}}},
    // 57
    {PdUiRule::Disable,
     {{&PdUiFeature<DtScaleToFit>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtNUpCount>, sc_severalPagesPerSideReversesLast, false}}},
    // 58
    {PdUiRule::Disable,
     {{&PdUiFeature<DtZoom>, {}}},
     {},
     {{&PdUiIs<DtLayout>, {PdLayout_Booklet}, false},
      {&PdUiIs<DtNUpCount>, sc_severalPagesPerSideReversesLast, false}}},
    // 59
    {PdUiRule::Disable,
     {{&PdUiFeature<DtHorizontalOverlap>, {}}, {&PdUiFeature<DtVerticalOverlap>, {}}},
     {},
     {{&PdUiIs<DtPosterPrint>, {PdPosterPrint_Off, PdPosterPrint_Central, PdPosterPrint_Partial}, false}}},
    // 60
    {PdUiRule::Disable,
     {{&PdUiFeature<DtVerticalOverlap>, {}}},
     {},
     {{&PdUiIs<DtPosterPrint>, {PdPosterPrint_CentralDivided}, false}}},
    // 61
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPosterPrintOrder>, {}}},
     {},
     {{&PdUiIs<DtPosterPrint>,
       {PdPosterPrint_Off, PdPosterPrint_Central, PdPosterPrint_Partial, PdPosterPrint_CentralDivided},
       false}}},
    // 62
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPageRangeFrom>, {}}, {&PdUiFeature<DtPageRangeTo>, {}}},
     {},
     {{&PdUiIs<DtPageRange>, {PdPageRange_All}, false}}},
    // 63 to 67: what the trimming profile of a cut-in-two job leaves to punch, staple and divided output.
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}},
     {{&IsTrimProfileMissing, {}, false}}},
    // 64
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPunch>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}},
     {{&HasTrimProfileMode, sc_modesWithoutPunchOrStaple, false}}},
    // 65
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}},
     {{&IsTrimProfileMissing, {}, false}}},
    // 66
    {PdUiRule::Disable,
     {{&PdUiFeature<DtStaple>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}},
     {{&HasTrimProfileMode, sc_modesWithoutPunchOrStaple, false}}},
    // 67
    {PdUiRule::Disable,
     {{&PdUiFeature<DtDivideOutput>, {}}},
     {{&PdUiIs<DtLayout>, {PdLayout_CutInTwo}, false}},
     {{&HasTrimProfileMode, {PdTrimmingMode_CutInTwo}, false}}},
};
static_assert(std::size(sc_layoutRules) == 67, "the layout table has 67 rows");

}  // namespace

PdUiRuleTable PdGetLayoutUiRules()
{
    return sc_layoutRules;
}
