// Punching: what the chosen holes exclude is switched off (partly by installed unit and by where
// the multi-hole punch unit stands among the units), stapling the units cannot combine with the
// holes moves, binding side and feed direction follow the punched edge, the page is fitted to the
// punching tables and the media to the punch value's media table, or punching gives itself up.

#include "core/allowances/unit_order_predicates.h"
#include "core/engine/rule_setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/shared_rule_procedures.h"
#include "core/setters/follow_binding_side.h"
#include "core/setters/page_rule_steps.h"
#include "core/setters/staple_punch_tables.h"
#include "core/setters/staple_punch_trim_steps.h"

namespace {

constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_gbcStreampunch = PdChoiceMask({PdPunch_GBCStreampunch});
constexpr PdChoiceMask_t sc_gbcDoubleStreampunch = PdChoiceMask({PdPunch_GBCDoubleStreampunch});
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_gbcLostBins =
    PdChoiceMask({PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub});
constexpr PdChoiceMask_t sc_piTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
static_assert(int{PdPIFrontCoverTray_PITray1} == int{PdPIBackCoverTray_PITray1} &&
                  int{PdPIFrontCoverTray_PITray2} == int{PdPIBackCoverTray_PITray2},
              "both post-inserter cover trays number their trays alike");

bool HasStaplerAndFourHolePunchKit(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPunchUnit>(record, options, PdPunchUnit_ZV_221_4) &&
           PdIsEqual<DtStapler>(record, options, PdStapler_ZV_207);
}

bool HasFinisherBehindMultiFolder(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtThirdPartyFinisher>(record, options, PdThirdPartyFinisher_ZV_205_Middle);
}

// The post inserter (or a multi-folder) ahead of the multi-hole punch unit feeds covers it
// would punch.
bool CoversPassMultiHolePunch(const PdCoreData& record, const PdInstallableOptions* options)
{
    return options != nullptr && HasPelion(options) &&
           (PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220) ||
            HasMultiFolderAndPelionIsInFront(options));
}

template <bool (*Predicate)(const PdInstallableOptions*)>
bool UnitOrder(const PdCoreData&, const PdInstallableOptions* options)
{
    return Predicate(options);
}

bool HasHolePunchingMultiFolder(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_23) ||
           PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_24);
}

bool HasMultiFolderBeforeRelayUnit3b(const PdCoreData& record, const PdInstallableOptions* options)
{
    return HasHolePunchingMultiFolder(record, options) && HasMultiFolderAndRelayUnit3bIsInFront(options);
}

bool HasOnlyPunchKit(const PdCoreData& record, const PdInstallableOptions* options)
{
    return options != nullptr && !HasHolePunchingMultiFolder(record, options) &&
           !PdIsEqual<DtPunchUnit>(record, options, PdPunchUnit_None);
}

// Booklets, adhesive binding, full bleed, stapling the units cannot combine with the holes,
// folds and n-to-1 output.
constexpr PdValueRow sc_layoutStapleFoldRows[] = {
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_Booklet}), PdLayout_None, sc_anyPunchValue},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_AdhBinding}), PdLayout_None, sc_anyPunchValue},
    {&PdSetWhenHolding<DtPostcardFullBleed>, sc_true, PdPostcardFullBleed_False, sc_anyPunchValue},
    // The four-hole kit leaves room for two staples only at the wide spacing.
    {&PdSetWhenHolding<DtStaple>, PdChoiceMask({PdStaple_2StaplesNarrow}), PdStaple_2StaplesWide,
     PdChoiceMask({PdPunch_4Holes}), &HasStaplerAndFourHolePunchKit},
    {&PdSetWhenHolding<DtStaple>, PdChoiceMask({PdStaple_2StaplesNormal}), PdStaple_2StaplesWide,
     PdChoiceMask({PdPunch_4Holes}), &HasStaplerAndFourHolePunchKit},
    {&PdSetWhenHolding<DtStaple>, sc_twoStapleValues, PdStaple_None, sc_gbcStreampunch},
    {&PdSetWhenHolding<DtStaple>, sc_anyStapleValue, PdStaple_None, sc_gbcDoubleStreampunch},
    {&PdSetWhenHolding<DtFold>,
     PdChoiceMask({PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold,
                   PdFold_MultiLetterFold, PdFold_MultiCenterFold}),
     PdFold_None, sc_anyPunchValue},
    // The Z-fold stays with holes.
    {&PdSetWhenHolding<DtFold>, PdChoiceMask({PdFold_ZFold}), PdFold_None, sc_gbcDoubleStreampunch},
    {&PdSetWhenHolding<DtFold>, PdChoiceMask({PdFold_ZFold}), PdFold_None, sc_gbcStreampunch,
     &HasFinisherBehindMultiFolder},
    {&PdSetWhenHolding<DtNTo1>, sc_true, PdNTo1_False, sc_anyPunchValue},
};
static_assert(sizeof(sc_layoutStapleFoldRows) / sizeof(sc_layoutStapleFoldRows[0]) == 11,
              "rules 1 to 6 have 11 rows");

// Perfect binding, output bins and cover trays by value and installed unit, slitting, creasing.
constexpr PdValueRow sc_bindingAndBinRows[] = {
    {&PdSetWhenHolding<DtPerfectBindMode>, sc_perfectBindModes, PdPerfectBindMode_None,
     sc_holePunchValues | sc_gbcStreampunch},
    {&PdSetWhenHolding<DtOutputBin>, sc_gbcLostBins, PdOutputBin_Auto, sc_gbcStreampunch},
    {&PdSetWhenHolding<DtPIFrontCoverTray>, sc_piTrays, PdPIFrontCoverTray_None, sc_gbcPunchValues,
     &CoversPassMultiHolePunch},
    {&PdSetWhenHolding<DtPIBackCoverTray>, sc_piTrays, PdPIBackCoverTray_None, sc_gbcPunchValues,
     &CoversPassMultiHolePunch},
    {&PdSetWhenHolding<DtOutputBin>, PdChoiceMask({PdOutputBin_SaddleSub}), PdOutputBin_Auto, sc_gbcStreampunch,
     &UnitOrder<&HasSaddleStitcherInFrontOfPelion>},
    {&PdSetWhenHolding<DtOutputBin>, PdChoiceMask({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}),
     PdOutputBin_Auto, sc_gbcStreampunch, &UnitOrder<&HasStacker1TrayInFrontOfPelion>},
    {&PdSetWhenHolding<DtPerfectBindMode>, sc_perfectBindModes, PdPerfectBindMode_None, sc_gbcDoubleStreampunch},
    {&PdSetWhenHolding<DtOutputBin>, sc_gbcLostBins, PdOutputBin_Auto, sc_gbcDoubleStreampunch},
    {&PdSetWhenHolding<DtSlit>, PdChoiceMask({PdSlit_All, PdSlit_FirstOnly}), PdSlit_Off, sc_anyPunchValue},
    {&PdSetWhenHolding<DtCrease>, PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces), PdCrease_Off, sc_anyPunchValue},
    // Hole values reach only the bins the installed multi-folder or punch kit passes paper to.
    {&PdSetWhenHolding<DtOutputBin>, PdChoiceMask({PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}),
     PdOutputBin_Auto, sc_holePunchValues, &HasHolePunchingMultiFolder},
    {&PdSetWhenHolding<DtOutputBin>, PdChoiceMask({PdOutputBin_RelayUnit3BSub}), PdOutputBin_Auto, sc_holePunchValues,
     &HasMultiFolderBeforeRelayUnit3b},
    {&PdSetWhenHolding<DtOutputBin>,
     PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Main,
                   PdOutputBin_Stacker2Sub, PdOutputBin_SaddleSub, PdOutputBin_BinderSub, PdOutputBin_TrimmerSub,
                   PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}),
     PdOutputBin_Auto, sc_holePunchValues, &HasOnlyPunchKit},
    {&PdSetWhenHolding<DtOutputBin>, PdChoiceMask({PdOutputBin_SaddleSub}), PdOutputBin_Auto, sc_gbcDoubleStreampunch,
     &UnitOrder<&HasSaddleStitcherInFrontOfPelion>},
    {&PdSetWhenHolding<DtOutputBin>, PdChoiceMask({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}),
     PdOutputBin_Auto, sc_gbcDoubleStreampunch, &UnitOrder<&HasStacker1TrayInFrontOfPelion>},
};
static_assert(sizeof(sc_bindingAndBinRows) / sizeof(sc_bindingAndBinRows[0]) == 15, "rules 8 to 16 have 15 rows");

// External in-line finishing: the terminal mode survives the multi-hole punch, the middle one not.
constexpr PdValueRow sc_externalFinisherRows[] = {
    {&PdSetWhenHolding<DtThirdPartyFinisherMode>, sc_true, PdThirdPartyFinisherMode_False, sc_holePunchValues},
    {&PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>, sc_true, PdThirdPartyFinisherMiddleMode_False,
     sc_anyPunchValue},
};

constexpr PdValueRow sc_relayUnitRows[] = {
    {&PdSetWhenHolding<DtOutputBin>, PdChoiceMask({PdOutputBin_RelayUnit3BSub}), PdOutputBin_Auto, sc_gbcPunchValues,
     &UnitOrder<&HasPelionAndRelayUnit3bIsInFront>},
};

long long PunchOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<DtPunch>().Val());
}

bool HoldsPunch(const PdCoreData& record)
{
    return PdIsInMask(sc_anyPunchValue, PunchOf(record));
}

// Face-up output leaves the punch only where a trimming profile turns the stack.
void DropFaceUp(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const bool trimmingKeepsFaceDown =
        record.Member<DtTrimUnitProfileId>().Val() == 0 ||
        PdIsBodyTrimmingMode(record, params, PdTrimmingMode_Bypass) ||
        PdIsBodyTrimmingMode(record, params, PdTrimmingMode_Advanced) ||
        PdIsBodyTrimmingMode(record, params, PdTrimmingMode_CardCutting);
    if (trimmingKeepsFaceDown && HoldsPunch(record))
        PdSetWhenHolding<DtFaceUp>(record, params, sc_true, PdFaceUp_False);
}

// Hole values fit their sizes only with device data; the trimming profile chooses the tables.
void FitHoleSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (params.m_printerData == nullptr)
        return;
    const bool squareCutInTwo = PdIs<DtLayout>(record, params, PdLayout_CutInTwo) &&
                                PdIsBodyTrimmingMode(record, params, PdTrimmingMode_SquareCut);
    if (!squareCutInTwo && PdIsBodyTrimmingMode(record, params, PdTrimmingMode_CutInTwo))
        return;
    for (const PdPunchConstraintRow& row : sc_punchConstraints) {
        if (!PdIsInMask(sc_holePunchValues, row.punch) || row.squareCutPaperSize < 0)
            continue;
        const PdPunch_e punch = row.punch;
        FollowPaperSizeConstraint(
            record, params,
            squareCutInTwo ? static_cast<PdPaperSizeConstraint_e>(row.squareCutPaperSize) : row.paperSize,
            squareCutInTwo ? row.squareCutBestSize : row.bestSize,
            [punch](const PdCoreData& current) { return PunchOf(current) == punch; });
    }
}

void FitHolesWithStapleSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const long long punch = PunchOf(record);
    const long long staple = static_cast<long long>(record.Member<DtStaple>().Val());
    if (punch != PdPunch_3Holes && punch != PdPunch_4Holes)
        return;
    const PdStapleConstraintRow* row =
        PdFindStapleConstraint(PdStapleFit_e::WithPunch, staple, static_cast<PdPunch_e>(punch));
    if (row == nullptr)
        return;
    FitToPaperSizeConstraint(
        record, params,
        [punch, staple](const PdCoreData& current) {
            return PunchOf(current) == punch && static_cast<long long>(current.Member<DtStaple>().Val()) == staple;
        },
        row->paperSize, row->bestSize, PdSwitchedOffFeatureOf<DtStaple>());
}

// The multi-hole punch unit's sizes apply with or without device data.
void FitGbcSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdPunchConstraintRow& row : sc_punchConstraints)
        if (PdIsInMask(sc_gbcPunchValues, row.punch) && PunchOf(record) == row.punch)
            FollowPaperSizeConstraint(record, params, row.paperSize, row.bestSize);
}

// The give-up runs this setter again, nested, with None.
void FitPunchMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const PdPunchConstraintRow* row = PdFindPunchConstraint(PunchOf(record));
    if (row != nullptr)
        FollowMediaConstraint<DtPunch>(record, params, PdPunch_None, row->media);
}

void PunchRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyRowsOf<DtPunch>(sc_layoutStapleFoldRows, record, params);
    DropFaceUp(record, params);
    PdApplyRowsOf<DtPunch>(sc_bindingAndBinRows, record, params);
    FollowBindingSide(record, params);
    PdApplyRowsOf<DtPunch>(sc_externalFinisherRows, record, params);
    if (HoldsPunch(record))
        DropTrimmingProfilesAgainstFinishing(record, params);
    if (HoldsPunch(record))
        DropCutInTwoWithoutTrimming(record, params);
    PdApplyRowsOf<DtPunch>(sc_relayUnitRows, record, params);
    FitHoleSizes(record, params);
    FitHolesWithStapleSizes(record, params);
    FitGbcSizes(record, params);
    FitPunchMedia(record, params);
    CheckPageSizeConstraints(record, params);
    CheckPpsConstraints(record, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtPunch>(PdCoreData& record, DtPunch::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtPunch>(record, value, params, &PunchRules);
}
