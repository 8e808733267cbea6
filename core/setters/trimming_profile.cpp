// The body and cover trim-unit profiles: finishing that the profile's trimming mode excludes is
// switched off, page size and media follow the mode's constraint tables, or the profile gives way.

#include "core/allowances/option_availability.h"
#include "core/engine/setter_registry.h"
#include "core/procedures/shared_procedures.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"

namespace {

constexpr PdChoiceMask_t sc_allPunches = PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch);
constexpr PdChoiceMask_t sc_allFolds = PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold);
constexpr PdChoiceMask_t sc_allCreases = PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces);
constexpr PdChoiceMask_t sc_allPerfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_anyStaple = ~PdChoiceMask({PdStaple_None});
constexpr PdChoiceMask_t sc_cornerAndTwoStaples = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);

constexpr PdChoiceMask_t sc_squareCut = PdChoiceMask({PdTrimmingMode_SquareCut});
constexpr PdChoiceMask_t sc_cutInTwo = PdChoiceMask({PdTrimmingMode_CutInTwo});
constexpr PdChoiceMask_t sc_cardCutting = PdChoiceMask({PdTrimmingMode_CardCutting});
constexpr PdChoiceMask_t sc_advanced = PdChoiceMask({PdTrimmingMode_Advanced});

// What the body profile's mode switches off, in this order.
constexpr PdValueRow sc_bodyClearingRows[] = {
    PdWhileKey(sc_cutInTwo).Then(PdHolding<DtDivideOutput>(sc_true).Becomes(PdDivideOutput_False)),
    PdWhileKey(sc_cardCutting | sc_advanced).Then(PdHolding<DtPunch>(sc_allPunches).Becomes(PdPunch_None)),
    PdWhileKey(sc_cutInTwo | sc_cardCutting | sc_advanced).Then(PdHolding<DtFold>(sc_allFolds).Becomes(PdFold_None)),
    PdWhileKey(sc_squareCut | sc_cutInTwo)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_MultiFoldMain, PdOutputBin_RelayUnit3ASub,
                                                   PdOutputBin_RelayUnit3BSub}))
                  .Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_cardCutting)
        .Then(PdHolding<DtOutputBin>(PdChoiceRange(PdOutputBin_StackerAuto, PdOutputBin_TrimmerSub))
                  .Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_advanced)
        .Then(PdHolding<DtOutputBin>(PdChoiceRange(PdOutputBin_StackerAuto, PdOutputBin_RelayUnit3BSub))
                  .Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_cardCutting | sc_advanced).Then(PdHolding<DtOffsetCopies>(sc_true).Becomes(PdOffsetCopies_False)),
    PdWhileKey(sc_cardCutting | sc_advanced).Then(PdHolding<DtOffsetPages>(sc_true).Becomes(PdOffsetPages_False)),
    PdWhileKey(sc_cardCutting | sc_advanced).Then(PdHolding<DtCrease>(sc_allCreases).Becomes(PdCrease_Off)),
    PdWhileKey(sc_cardCutting | sc_advanced)
        .Then(PdHolding<DtPerfectBindMode>(sc_allPerfectBindModes).Becomes(PdPerfectBindMode_None)),
};
static_assert(sizeof(sc_bodyClearingRows) / sizeof(sc_bodyClearingRows[0]) == 10, "the body clearing table has 10 rows");

// A cover cut by the profile cannot be stapled.
constexpr PdValueRow sc_coverStapleRows[] = {
    PdWhileKey(sc_cutInTwo | sc_cardCutting | sc_advanced)
        .Then(PdHolding<DtStaple>(sc_anyStaple).Becomes(PdStaple_None)),
};

// The cover profile's clearing before and after its fold or perfect-binding choice.
constexpr PdValueRow sc_coverClearingRowsBefore[] = {
    PdWhileKey(sc_cutInTwo | sc_cardCutting | sc_advanced)
        .Then(PdHolding<DtPunch>(sc_allPunches).Becomes(PdPunch_None)),
    PdWhileKey(sc_cutInTwo | sc_cardCutting | sc_advanced).Then(PdHolding<DtFold>(sc_allFolds).Becomes(PdFold_None)),
};
static_assert(sizeof(sc_coverClearingRowsBefore) / sizeof(sc_coverClearingRowsBefore[0]) == 2,
              "the cover's first clearing table has 2 rows");

constexpr PdValueRow sc_coverClearingRowsAfter[] = {
    PdWhileKey(sc_cardCutting | sc_advanced).Then(PdHolding<DtCrease>(sc_allCreases).Becomes(PdCrease_Off)),
    PdWhileKey(sc_cutInTwo | sc_cardCutting | sc_advanced)
        .Then(PdHolding<DtPerfectBindMode>(sc_allPerfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhileKey(sc_squareCut)
        .Then(PdHolding<DtPerfectBindTray>(PdChoiceMask({PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray2,
                                                         PdPerfectBindTray_PBTray}))
                  .Becomes(PdPerfectBindTray_Tray1)),
};
static_assert(sizeof(sc_coverClearingRowsAfter) / sizeof(sc_coverClearingRowsAfter[0]) == 3,
              "the cover's second clearing table has 3 rows");

// The tables each trimming mode's page size and media must pass, in the order modes are tried.
struct ModeConstraints {
    PdTrimmingMode_e mode;
    PdPaperSizeConstraint_e paperSize;
    PdMediaDataConstraint_e media;
    PdBestSizeFlags_e bestSize;
};

constexpr ModeConstraints sc_modeConstraints[] = {
    {PdTrimmingMode_SquareCut, PdPaperSizeConstraint_e{3}, PdMediaDataConstraint_e{3}, BestSizeStandard},
    {PdTrimmingMode_CutInTwo, PdPaperSizeConstraint_e{4}, PdMediaDataConstraint_e{4}, BestSizeLarge},
    {PdTrimmingMode_CardCutting, PdPaperSizeConstraint_e{5}, PdMediaDataConstraint_e{5}, BestSizeStandard},
    {PdTrimmingMode_Advanced, PdPaperSizeConstraint_e{6}, PdMediaDataConstraint_e{6}, BestSizeStandard},
};
static_assert(sizeof(sc_modeConstraints) / sizeof(sc_modeConstraints[0]) == 4,
              "four trimming modes have constraints; Bypass has none");

// Punching under a trimming profile: the paper-size table per hole count, one set for cut-in-two
// square cutting and one for every other case.
struct PunchConstraint {
    PdPunch_e punch;
    PdPaperSizeConstraint_e cutInTwoSquareCut;
    PdPaperSizeConstraint_e otherwise;
};

constexpr PunchConstraint sc_punchConstraints[] = {
    {PdPunch_2Holes, PdPaperSizeConstraint_e{35}, PdPaperSizeConstraint_e{28}},
    {PdPunch_3Holes, PdPaperSizeConstraint_e{36}, PdPaperSizeConstraint_e{29}},
    {PdPunch_4Holes, PdPaperSizeConstraint_e{37}, PdPaperSizeConstraint_e{30}},
};
static_assert(sizeof(sc_punchConstraints) / sizeof(sc_punchConstraints[0]) == 3, "three punch constraints");

// The mode's page-size and media tables; a media conflict gives the profile up to None.
template <class Dt>
void FollowModeConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const long long mode = PdSelectedTrimProfileMode<Dt>(record, params);
    for (const ModeConstraints& constraints : sc_modeConstraints) {
        if (mode != constraints.mode)
            continue;
        FollowPaperSizeConstraint(record, params, constraints.paperSize, constraints.bestSize);
        FollowMediaConstraint<Dt>(record, params, 0, constraints.media);
        return;
    }
}

void FollowPunchConstraints(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const long long mode = PdSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params);
    const bool cutInTwoSquareCut =
        record.Member<DtLayout>().Val() == PdLayout_CutInTwo && mode == PdTrimmingMode_SquareCut;
    if (!cutInTwoSquareCut && mode == PdTrimmingMode_CutInTwo)
        return;
    for (const PunchConstraint& constraint : sc_punchConstraints) {
        const PdPunch_e punch = constraint.punch;
        FollowPaperSizeConstraint(record, params,
                                  cutInTwoSquareCut ? constraint.cutInTwoSquareCut : constraint.otherwise,
                                  cutInTwoSquareCut ? BestSizeLarge : BestSizeStandard,
                                  [punch](const PdCoreData& current) {
                                      return current.Member<DtPunch>().Val() == static_cast<unsigned int>(punch);
                                  });
    }
}

// The key of the body profile's own rows, read once before the first: no profile selected, else
// the selected profile's mode (-1 without device data or for a profile the device did not report).
constexpr int sc_noProfile = 31;
constexpr PdChoiceMask_t sc_untrimmed = PdChoiceMask({sc_noProfile, PdTrimmingMode_Bypass});

long long BodyProfileKey(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    if (record.Member<DtTrimUnitProfileId>().Val() == 0)
        return sc_noProfile;
    return PdSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params);
}

bool IsPunched(const PdCoreData& record, const PdInstallableOptions*)
{
    return PdIsInMask(sc_allPunches, record.Member<DtPunch>().Val());
}

// The layout is read again for each row: the staple's own steps run in between.
bool IsCutInTwo(const PdCoreData& record, const PdInstallableOptions*)
{
    return record.Member<DtLayout>().Val() == PdLayout_CutInTwo;
}

// Face-up output cannot be punched unless the profile trims it; card cutting and the advanced mode
// (modes only device data reports) cannot be stapled; a cut-in-two layout without a trimming
// profile cannot be stapled or punched.
constexpr PdValueRow sc_bodyProfileRows[] = {
    PdWhileKey(sc_untrimmed | sc_advanced | sc_cardCutting)
        .Then(PdHolding<DtFaceUp>(sc_true).Becomes(PdFaceUp_False))
        .When(&IsPunched),
    PdWhileKey(sc_cardCutting | sc_advanced).Then(PdHolding<DtStaple>(sc_anyStaple).Becomes(PdStaple_None)),
    PdWhileKey(sc_untrimmed).Then(PdHolding<DtStaple>(sc_cornerAndTwoStaples).Becomes(PdStaple_None)).When(&IsCutInTwo),
    PdWhileKey(sc_untrimmed).Then(PdHolding<DtPunch>(sc_allPunches).Becomes(PdPunch_None)).When(&IsCutInTwo),
};

void BodyProfileSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const long long mode = PdSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params);
    PdApplyValueRows(sc_bodyProfileRows, BodyProfileKey(record, params), record, params);
    if (params.m_printerData == nullptr)
        return;
    PdApplyValueRows(sc_bodyClearingRows, mode, record, params);
    FollowModeConstraints<DtTrimUnitProfileId>(record, params);
    FollowPunchConstraints(record, params);
}

void CoverProfileSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (params.m_printerData == nullptr)
        return;
    const long long mode = PdSelectedTrimProfileMode<DtTrimUnitCoverProfileId>(record, params);

    PdApplyValueRows(sc_coverStapleRows, mode, record, params);
    PdApplyValueRows(sc_coverClearingRowsBefore, mode, record, params);

    // A trimmed cover is folded around the book where the options allow it, else perfect-bound.
    const PdInstallableOptions* options = params.m_installableOptions;
    const bool trimmingMode = mode == PdTrimmingMode_SquareCut || mode == PdTrimmingMode_CutInTwo ||
                              mode == PdTrimmingMode_CardCutting || mode == PdTrimmingMode_Advanced;
    if (options != nullptr && trimmingMode) {
        const bool bindModeNone = record.Member<DtPerfectBindMode>().Val() == PdPerfectBindMode_None;
        const bool foldIsMultiCenter = record.Member<DtFold>().Val() == PdFold_MultiCenterFold;
        if (!IsConstrainedToInstallableOptions<DtFold>(PdFold_MultiCenterFold, *options)) {
            if (bindModeNone && !foldIsMultiCenter && params.IsTouchable<DtFold>(record))
                ConstrainedSetExWrapper(record, record.Member<DtFold>(), PdFold_MultiCenterFold, params);
        } else if (!IsConstrainedToInstallableOptions<DtPerfectBindMode>(PdPerfectBindMode_Blank, *options)) {
            if (!foldIsMultiCenter && bindModeNone && params.IsTouchable<DtPerfectBindMode>(record))
                ConstrainedSetExWrapper(record, record.Member<DtPerfectBindMode>(), PdPerfectBindMode_Blank, params);
        }
    }

    PdApplyValueRows(sc_coverClearingRowsAfter, mode, record, params);
    FollowModeConstraints<DtTrimUnitCoverProfileId>(record, params);
}

}  // namespace

PD_SETTER(DtTrimUnitProfileId, &BodyProfileSteps)
PD_SETTER(DtTrimUnitCoverProfileId, &CoverProfileSteps)
