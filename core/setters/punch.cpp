// Punching: what the chosen holes exclude is switched off (partly by installed unit and by where
// the multi-hole punch unit stands among the units), stapling the units cannot combine with the
// holes moves, binding side and feed direction follow the punched edge, the page is fitted to the
// punching tables and the media to the punch value's media table, or punching gives itself up.

#include "core/allowances/unit_order_predicates.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/follow_binding_side.h"
#include "core/setters/page_steps.h"
#include "core/setters/staple_punch_tables.h"
#include "core/setters/staple_punch_trim_steps.h"

namespace {

// Shared by the on/off features in the tables below, such as full bleed, n-to-1 and face-up, so it
// relies on each of them using 1 for its True value.
constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
// The two multi-hole values have separate masks because they exclude different things: this one
// loses the two-staple values and keeps other stapling, while the double one loses every staple
// value.
constexpr PdChoiceMask_t sc_gbcStreampunch = PdChoiceMask({PdPunch_GBCStreampunch});
constexpr PdChoiceMask_t sc_gbcDoubleStreampunch = PdChoiceMask({PdPunch_GBCDoubleStreampunch});
// A range by number, so it covers whatever the enum places between Blank and 3In1. Reordering the
// enum would change which modes the punch rows switch off.
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
// Lost with both multi-hole values, whatever units are installed. Bins that depend on where a unit
// stands, such as SaddleSub and Stacker1Main, have guarded rows of their own.
constexpr PdChoiceMask_t sc_gbcLostBins =
    PdChoiceMask({PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub});
constexpr PdChoiceMask_t sc_piTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
// The row for the back cover tray tests its feature against the mask built from the front enum,
// which is right only while the two number their trays alike.
static_assert(int{PdPIFrontCoverTray_PITray1} == int{PdPIBackCoverTray_PITray1} &&
                  int{PdPIFrontCoverTray_PITray2} == int{PdPIBackCoverTray_PITray2},
              "both post-inserter cover trays number their trays alike");

// Both units have to be present. With just one of them, 4Holes leaves 2StaplesNarrow and
// 2StaplesNormal as they are in the first table.
bool HasStaplerAndFourHolePunchKit(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPunchUnit>(record, options, PdPunchUnit_ZV_221_4) &&
           PdIsEqual<DtStapler>(record, options, PdStapler_ZV_207);
}

// Decides whether GBCStreampunch drops the Z-fold; GBCDoubleStreampunch drops it without asking.
bool HasFinisherBehindMultiFolder(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtThirdPartyFinisher>(record, options, PdThirdPartyFinisher_ZV_205_Middle);
}

// The post inserter (or a multi-folder) ahead of the multi-hole punch unit feeds covers it
// would punch.
bool CoversPassMultiHolePunch(const PdCoreData& record, const PdInstallableOptions* options)
{
    // The same condition as StreamPunchUnits in post_inserter_cover.cpp, seen from the other side:
    // there a chosen cover tray switches the multi-hole punch off, here a chosen punch switches
    // the cover trays off, so the latest choice wins. Change the two together, or the result will
    // depend on which was set first. The null test must stay ahead of the unit-order predicates.
    return options != nullptr && HasPelion(options) &&
           (PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220) ||
            HasMultiFolderAndPelionIsInFront(options));
}

bool HasHolePunchingMultiFolder(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_23) ||
           PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_24);
}

// Narrower than the guard above: TrimmerSub and RelayUnit3ASub are lost with such a multi-folder
// wherever it stands, RelayUnit3BSub only when the folder is in front of that relay unit.
bool HasMultiFolderBeforeRelayUnit3b(const PdCoreData& record, const PdInstallableOptions* options)
{
    return HasHolePunchingMultiFolder(record, options) && HasMultiFolderAndRelayUnit3bIsInFront(options);
}

bool HasOnlyPunchKit(const PdCoreData& record, const PdInstallableOptions* options)
{
    // Both unit tests are negated, so null options are ruled out first and count as no kit. With a
    // hole-punching multi-folder and a kit both installed the result is false, and the long bin
    // list does not apply: StackerAuto, for instance, then stays with hole values.
    return options != nullptr && !HasHolePunchingMultiFolder(record, options) &&
           !PdIsEqual<DtPunchUnit>(record, options, PdPunchUnit_None);
}

// Booklets, adhesive binding, full bleed, stapling the units cannot combine with the holes,
// folds and n-to-1 output.
constexpr PdValueRow sc_layoutStapleFoldRows[] = {
    PdWhileKey(sc_anyPunchValue).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_Booklet})).Becomes(PdLayout_None)),
    PdWhileKey(sc_anyPunchValue).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_AdhBinding})).Becomes(PdLayout_None)),
    PdWhileKey(sc_anyPunchValue).Then(PdHolding<DtPostcardFullBleed>(sc_true).Becomes(PdPostcardFullBleed_False)),
    // The four-hole kit leaves room for two staples only at the wide spacing.
    PdWhileKey(PdChoiceMask({PdPunch_4Holes}))
        .Then(PdHolding<DtStaple>(PdChoiceMask({PdStaple_2StaplesNarrow})).Becomes(PdStaple_2StaplesWide))
        .When(&HasStaplerAndFourHolePunchKit),
    PdWhileKey(PdChoiceMask({PdPunch_4Holes}))
        .Then(PdHolding<DtStaple>(PdChoiceMask({PdStaple_2StaplesNormal})).Becomes(PdStaple_2StaplesWide))
        .When(&HasStaplerAndFourHolePunchKit),
    PdWhileKey(sc_gbcStreampunch).Then(PdHolding<DtStaple>(sc_twoStapleValues).Becomes(PdStaple_None)),
    PdWhileKey(sc_gbcDoubleStreampunch).Then(PdHolding<DtStaple>(sc_anyStapleValue).Becomes(PdStaple_None)),
    PdWhileKey(sc_anyPunchValue)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag,
                                              PdFold_DoubleParallel, PdFold_GateFold, PdFold_MultiLetterFold,
                                              PdFold_MultiCenterFold}))
                  .Becomes(PdFold_None)),
    // The Z-fold stays with holes.
    PdWhileKey(sc_gbcDoubleStreampunch).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZFold})).Becomes(PdFold_None)),
    PdWhileKey(sc_gbcStreampunch)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZFold})).Becomes(PdFold_None)).When(&HasFinisherBehindMultiFolder),
    PdWhileKey(sc_anyPunchValue).Then(PdHolding<DtNTo1>(sc_true).Becomes(PdNTo1_False)),
};
// Counts table rows, not values: the fold row with its seven values is one of the 11. A row added
// above needs a new number here.
static_assert(sizeof(sc_layoutStapleFoldRows) / sizeof(sc_layoutStapleFoldRows[0]) == 11,
              "steps 1 to 6 have 11 rows");

// Perfect binding, output bins and cover trays by value and installed unit, slitting, creasing.
constexpr PdValueRow sc_bindingAndBinRows[] = {
    PdWhileKey(sc_holePunchValues | sc_gbcStreampunch)
        .Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhileKey(sc_gbcStreampunch).Then(PdHolding<DtOutputBin>(sc_gbcLostBins).Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_gbcPunchValues)
        .Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None))
        .When(&CoversPassMultiHolePunch),
    PdWhileKey(sc_gbcPunchValues)
        .Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None)).When(&CoversPassMultiHolePunch),
    PdWhileKey(sc_gbcStreampunch)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_SaddleSub})).Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasSaddleStitcherInFrontOfPelion>),
    PdWhileKey(sc_gbcStreampunch)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}))
                  .Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasStacker1TrayInFrontOfPelion>),
    PdWhileKey(sc_gbcDoubleStreampunch)
        .Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhileKey(sc_gbcDoubleStreampunch).Then(PdHolding<DtOutputBin>(sc_gbcLostBins).Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_anyPunchValue)
        .Then(PdHolding<DtSlit>(PdChoiceMask({PdSlit_All, PdSlit_FirstOnly})).Becomes(PdSlit_Off)),
    PdWhileKey(sc_anyPunchValue)
        .Then(PdHolding<DtCrease>(PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces)).Becomes(PdCrease_Off)),
    // Hole values reach only the bins the installed multi-folder or punch kit passes paper to.
    PdWhileKey(sc_holePunchValues)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}))
                  .Becomes(PdOutputBin_Auto))
        .When(&HasHolePunchingMultiFolder),
    PdWhileKey(sc_holePunchValues)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_RelayUnit3BSub})).Becomes(PdOutputBin_Auto))
        .When(&HasMultiFolderBeforeRelayUnit3b),
    PdWhileKey(sc_holePunchValues)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main,
                                                   PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Main,
                                                   PdOutputBin_Stacker2Sub, PdOutputBin_SaddleSub,
                                                   PdOutputBin_BinderSub, PdOutputBin_TrimmerSub,
                                                   PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}))
                  .Becomes(PdOutputBin_Auto))
        .When(&HasOnlyPunchKit),
    PdWhileKey(sc_gbcDoubleStreampunch)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_SaddleSub})).Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasSaddleStitcherInFrontOfPelion>),
    PdWhileKey(sc_gbcDoubleStreampunch)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}))
                  .Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasStacker1TrayInFrontOfPelion>),
};
// The numbering goes from step 6 to step 8 because DropFaceUp is step 7 and runs between the two
// tables.
static_assert(sizeof(sc_bindingAndBinRows) / sizeof(sc_bindingAndBinRows[0]) == 15, "steps 8 to 16 have 15 rows");

// External in-line finishing: the terminal mode survives the multi-hole punch, the middle one not.
constexpr PdValueRow sc_externalFinisherRows[] = {
    PdWhileKey(sc_holePunchValues)
        .Then(PdHolding<DtThirdPartyFinisherMode>(sc_true).Becomes(PdThirdPartyFinisherMode_False)),
    PdWhileKey(sc_anyPunchValue)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False)),
};

// Kept out of the bin table because it runs later, after the trimming steps. Hole values lose the
// same bin earlier, through the multi-folder and punch kit rows.
constexpr PdValueRow sc_relayUnitRows[] = {
    PdWhileKey(sc_gbcPunchValues)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_RelayUnit3BSub})).Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasPelionAndRelayUnit3bIsInFront>),
};

// Widened so that the value can be compared with enumerators, tested against masks and used for
// table lookups without a cast at each place.
long long PunchOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<DtPunch>().Val());
}

// Reads the record at the moment of the call, so it also notices when an earlier step has taken
// punching away.
bool HoldsPunch(const PdCoreData& record)
{
    return PdIsInMask(sc_anyPunchValue, PunchOf(record));
}

// Face-up output leaves the punch only where a trimming profile turns the stack.
bool TrimmingKeepsFaceDown(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    // True means that face-up is switched off. Profile 0 is enough for that; any other profile has
    // to be in Bypass, Advanced or CardCutting mode. A nonzero profile in SquareCut mode gives
    // false, so face-up stays.
    return record.Member<DtTrimUnitProfileId>().Val() == 0 ||
           PdIsBodyTrimmingMode(record, params, PdTrimmingMode_Bypass) ||
           PdIsBodyTrimmingMode(record, params, PdTrimmingMode_Advanced) ||
           PdIsBodyTrimmingMode(record, params, PdTrimmingMode_CardCutting);
}

constexpr PdFeatureChangeRow sc_faceUpRows[] = {
    PdWhile(PdAt<DtPunch>(sc_anyPunchValue))
        .Then(PdHolding<DtFaceUp>(sc_true).Becomes(PdFaceUp_False))
        .When(&TrimmingKeepsFaceDown),
};

void DropFaceUp(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_faceUpRows, record, params);
}

// Hole values fit their sizes only with device data; the trimming profile chooses the tables.
void FitHoleSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (params.m_printerData == nullptr)
        return;
    // Picks the columns used below: a cut-in-two layout with square-cut trimming takes the
    // squareCut sizes, anything else the ordinary ones.
    const bool squareCutInTwo = PdIs<DtLayout>(record, params, PdLayout_CutInTwo) &&
                                PdIsBodyTrimmingMode(record, params, PdTrimmingMode_SquareCut);
    // With cut-in-two trimming neither set of columns is used, and hole values are not fitted to a
    // size here.
    if (!squareCutInTwo && PdIsBodyTrimmingMode(record, params, PdTrimmingMode_CutInTwo))
        return;
    for (const PdPunchConstraintRow& row : sc_punchConstraints) {
        // The sign is tested before the cast further down, so a negative entry never becomes a
        // PdPaperSizeConstraint_e.
        if (!PdIsInMask(sc_holePunchValues, row.punch) || row.squareCutPaperSize < 0)
            continue;
        // The loop hands over the row of each hole value, not just the current one. The condition
        // built from this copy is what ties a row to its own value, and it reads the record again,
        // so a row stops applying once punching has changed.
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
    // Read after the staple rows have run. With the stapler and the four-hole kit, a job that came
    // in with 4Holes and 2StaplesNarrow is looked up here as 2StaplesWide.
    const long long staple = static_cast<long long>(record.Member<DtStaple>().Val());
    if (punch != PdPunch_3Holes && punch != PdPunch_4Holes)
        return;
    const PdStapleConstraintRow* row =
        PdFindStapleConstraint(PdStapleFit_e::WithPunch, staple, static_cast<PdPunch_e>(punch));
    // No row means that this pair of staple and holes has no size table of its own, and the size
    // found by FitHoleSizes stands.
    if (row == nullptr)
        return;
    FitToPaperSizeConstraint(
        record, params,
        [punch, staple](const PdCoreData& current) {
            // Both values must still be the ones the row was looked up for; if either has changed,
            // the row's sizes no longer belong to the job. The feature named for switching off is
            // the staple, so the holes have priority over it.
            return PunchOf(current) == punch && static_cast<long long>(current.Member<DtStaple>().Val()) == staple;
        },
        row->paperSize, row->bestSize, PdSwitchedOffFeatureOf<DtStaple>());
}

// The multi-hole punch unit's sizes apply with or without device data.
void FitGbcSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The punch value is read again for each row, so if fitting one row changes it, the comparison
    // for the rows after it uses the new value.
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

// First what the holes exclude is switched off, then sizes and media are fitted, then the whole
// job is checked. Fitting before the switch-offs would use staples, layouts or trimming modes that
// are about to go. Any step can change the punch itself, so each one looks at the record again.
void PunchSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyRowsKeyedBy<DtPunch>(sc_layoutStapleFoldRows, record, params);
    DropFaceUp(record, params);
    PdApplyRowsKeyedBy<DtPunch>(sc_bindingAndBinRows, record, params);
    FollowBindingSide(record, params);
    PdApplyRowsKeyedBy<DtPunch>(sc_externalFinisherRows, record, params);
    // Tested before each of the two calls, because the first may change the record. The tables
    // need no such test, as their keys already tie them to the punch value.
    if (HoldsPunch(record))
        DropTrimmingProfilesAgainstFinishing(record, params);
    if (HoldsPunch(record))
        DropCutInTwoWithoutTrimming(record, params);
    PdApplyRowsKeyedBy<DtPunch>(sc_relayUnitRows, record, params);
    FitHoleSizes(record, params);
    FitHolesWithStapleSizes(record, params);
    FitGbcSizes(record, params);
    // Comes after the size steps because it may set punching to None, and the media are then
    // judged for the page as already fitted.
    FitPunchMedia(record, params);
    CheckPageSizeConstraints(record, params);
    CheckPpsConstraints(record, params);
}

}  // namespace

PD_SETTER(DtPunch, &PunchSteps)
