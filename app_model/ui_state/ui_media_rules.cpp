// The media data's automatic rules: the values of duplex, face-up output, layout, finishing, output
// bins, offsets, header page, covers, perfect binding and automatic adjustment that the paper in use
// cannot take, each tied to one media constraint table. A value is disabled unless one of three
// views of the media passes its table, and never while the record holds it. They decide on
// (enabled, disabled) only.

#include <iterator>

#include "app_model/ui_state/ui_rule_tables.h"
#include "core/allowances/media_constraint.h"
#include "core/definitions/tray_table.h"
#include "core/paper/tray_media.h"
#include "core/procedures/trim_unit_profile_mode.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// kind picks the routine and the other members are its arguments. Only the Standard routine reads
// holds, values and constraint, which is why rows 24 and 33 can leave holds null and values empty.
struct MediaRow {
    enum Kind_e : int {
        Standard = 0,          // each listed value by its media constraint
        TrimmingProfiles = 1,  // the trimming profiles of the selected profiles' modes, allowed
        ColorValidation = 2,   // the whole feature, by whether a slot can serve a colour validation
    };

    Kind_e kind;
    // Called with the record and the options to get the trait that is decided on. Row 24 leaves it
    // null because its two features are named as template arguments in AutoMediaDataConstraints
    // instead.
    PdUiFeature_t feature;
    PdUiTest_t holds;  // the record holds the value
    // An initializer_list refers to its elements without owning them. The rows sit in a static
    // table, so their arrays last as long as the program; a row built as a local and copied out
    // would point at dead elements. A Standard row with an empty list decides nothing.
    std::initializer_list<unsigned long> values;
    // A PdMediaDataConstraint_e kept as a plain number and cast back in PassesMediaConstraint. 0
    // is a constraint in use, in rows 1 and 2, so it cannot serve as a mark for "no constraint".
    int constraint;
};

// The current media, the input slot's and the automatic tray's, in this order: one that passes
// lets the value through.
bool PassesMediaConstraint(const PdUiRuleInput& input, int constraint)
{
    const auto id = static_cast<PdMediaDataConstraint_e>(constraint);
    // The checks stop at the first view that passes. Media that fail in the input slot therefore
    // still let the value through when the automatic tray's media pass.
    return PdIsMediaDataAllowed(PdGetCurrentMediaData(input.record, GetCurrentMediaDataMode_ProfileFirst), id,
                                &input.options) ||
           PdIsMediaDataAllowed(PdGetCurrentMediaData(input.record, GetCurrentMediaDataMode_TrayOnly), id,
                                &input.options) ||
           PdIsMediaDataAllowed(PdGetMediaData(PdUniversalTray_Auto, input.record), id, &input.options);
}

// Each value of the row is decided on its own, though they share one constraint. Row 16 with a
// record holding PdStitch_2Positions and no view passing constraint 23: the held value is not
// restricted, PdStitch_4Positions is.
void DecideByMedia(const MediaRow& row, const PdUiRuleInput& input, Entries_t& enabled, Entries_t& disabled)
{
    const PdDataTrait& feature = row.feature(input.record, input.options);
    for (unsigned long value : row.values) {
        // The record is asked first, so a held value skips the media lookups. Without that test,
        // unsuitable paper would disable the very value the record holds.
        const bool restrict = !row.holds(input, value) && !PassesMediaConstraint(input, row.constraint);
        PdUiStateBase::DecideOne(feature, restrict, value, enabled, disabled);
    }
}

// The modes are asked in this order; the first the selected profile has allows every listed
// profile. Media never restrict a profile.
template <class Dt>
void AllowTrimmingProfiles(const PdUiRuleInput& input, Entries_t& enabled, Entries_t& disabled)
{
    const std::list<PdTrimmingProfile>& profiles = input.data.m_trimmingProfiles;
    // The selected profile is read through Dt, so the cover's profile and the ordinary one are
    // judged separately against the same profile list.
    const unsigned short selected = input.record.Member<Dt>().Val();
    // The mode only serves to find a match: the entries made below do not depend on it. If the
    // selected profile has none of the four, the loop runs out and no profile of this feature gets
    // an entry.
    for (PdTrimmingMode_e mode : {PdTrimmingMode_SquareCut, PdTrimmingMode_CutInTwo, PdTrimmingMode_CardCutting,
                                  PdTrimmingMode_Advanced}) {
        if (!PdHasTrimUnitProfileMode(profiles, selected, mode))
            continue;
        for (const PdTrimmingProfile& profile : profiles)
            PdUiStateBase::DecideOne(PdMember<Dt>(input.record, input.options), false, profile.index, enabled,
                                     disabled);
        // Leaving after the first match keeps the list from being entered again for a profile that
        // has several modes, such as PdTrimmingMode_SquareCut and PdTrimmingMode_Advanced.
        return;
    }
}

// Values share a row when they share a constraint: the six staple values all use 26, while the
// five punch values need rows 5 to 9 for constraints 28 to 32. The output bins in rows 20 to 23 do
// not overlap, so each is decided by one row.
constexpr MediaRow sc_mediaRows[] = {
    // 1
    {MediaRow::Standard, &PdUiFeature<DtDuplex>, &PdUiIs<DtDuplex>, {PdDuplex_True}, 0},
    // 2
    {MediaRow::Standard, &PdUiFeature<DtFaceUp>, &PdUiIs<DtFaceUp>, {PdFaceUp_False}, 0},
    // 3
    {MediaRow::Standard, &PdUiFeature<DtLayout>, &PdUiIs<DtLayout>, {PdLayout_CutInTwo}, 2},
    // 4
    {MediaRow::Standard,
     &PdUiFeature<DtStaple>,
     &PdUiIs<DtStaple>,
     {PdStaple_1Staple, PdStaple_1StapleLeft, PdStaple_1StapleRight, PdStaple_2StaplesNarrow, PdStaple_2StaplesNormal,
      PdStaple_2StaplesWide},
     26},
    // 5
    {MediaRow::Standard, &PdUiFeature<DtPunch>, &PdUiIs<DtPunch>, {PdPunch_2Holes}, 28},
    // 6
    {MediaRow::Standard, &PdUiFeature<DtPunch>, &PdUiIs<DtPunch>, {PdPunch_3Holes}, 29},
    // 7
    {MediaRow::Standard, &PdUiFeature<DtPunch>, &PdUiIs<DtPunch>, {PdPunch_4Holes}, 30},
    // 8
    {MediaRow::Standard, &PdUiFeature<DtPunch>, &PdUiIs<DtPunch>, {PdPunch_GBCStreampunch}, 31},
    // 9
    {MediaRow::Standard, &PdUiFeature<DtPunch>, &PdUiIs<DtPunch>, {PdPunch_GBCDoubleStreampunch}, 32},
    // 10
    {MediaRow::Standard, &PdUiFeature<DtFold>, &PdUiIs<DtFold>, {PdFold_CenterFold}, 13},
    // 11
    {MediaRow::Standard, &PdUiFeature<DtFold>, &PdUiIs<DtFold>, {PdFold_LetterFold}, 14},
    // 12
    {MediaRow::Standard, &PdUiFeature<DtFold>, &PdUiIs<DtFold>, {PdFold_ZigZag}, 15},
    // 13
    {MediaRow::Standard, &PdUiFeature<DtFold>, &PdUiIs<DtFold>, {PdFold_DoubleParallel}, 16},
    // 14
    {MediaRow::Standard, &PdUiFeature<DtFold>, &PdUiIs<DtFold>, {PdFold_GateFold}, 17},
    // 15
    {MediaRow::Standard, &PdUiFeature<DtFold>, &PdUiIs<DtFold>, {PdFold_ZFold}, 27},
    // 16
    {MediaRow::Standard, &PdUiFeature<DtStitch>, &PdUiIs<DtStitch>, {PdStitch_2Positions, PdStitch_4Positions}, 23},
    // 17
    {MediaRow::Standard, &PdUiFeature<DtTrim>, &PdUiIs<DtTrim>, {PdTrim_True}, 25},
    // 18
    {MediaRow::Standard, &PdUiFeature<DtSquareFold>, &PdUiIs<DtSquareFold>, {PdSquareFold_True}, 24},
    // 19
    {MediaRow::Standard, &PdUiFeature<DtSlit>, &PdUiIs<DtSlit>, {PdSlit_All, PdSlit_FirstOnly}, 9},
    // 20
    {MediaRow::Standard,
     &PdUiFeature<DtOutputBin>,
     &PdUiIs<DtOutputBin>,
     {PdOutputBin_Stacker1Main, PdOutputBin_Stacker2Main},
     36},
    // 21
    {MediaRow::Standard, &PdUiFeature<DtOutputBin>, &PdUiIs<DtOutputBin>, {PdOutputBin_MultiFoldMain}, 37},
    // 22
    {MediaRow::Standard, &PdUiFeature<DtOutputBin>, &PdUiIs<DtOutputBin>, {PdOutputBin_MultiFoldSub}, 38},
    // 23
    {MediaRow::Standard, &PdUiFeature<DtOutputBin>, &PdUiIs<DtOutputBin>, {PdOutputBin_TrimmerSub}, 39},
    // 24
    {MediaRow::TrimmingProfiles, nullptr, nullptr, {}, 0},
    // 25
    {MediaRow::Standard, &PdUiFeature<DtOffsetCopies>, &PdUiIs<DtOffsetCopies>, {PdOffsetCopies_True}, 7},
    // 26
    {MediaRow::Standard, &PdUiFeature<DtOffsetPages>, &PdUiIs<DtOffsetPages>, {PdOffsetPages_True}, 7},
    // 27
    {MediaRow::Standard,
     &PdUiFeature<DtHeaderPage>,
     &PdUiIs<DtHeaderPage>,
     {PdHeaderPage_Auto, PdHeaderPage_Tray1, PdHeaderPage_Tray2, PdHeaderPage_Tray3, PdHeaderPage_Tray4,
      PdHeaderPage_Tray5, PdHeaderPage_Tray6, PdHeaderPage_Tray7, PdHeaderPage_Tray8, PdHeaderPage_Tray9,
      PdHeaderPage_MBT},
     10},
    // 28
    {MediaRow::Standard,
     &PdUiFeature<DtFrontCoverTray>,
     &PdUiIs<DtFrontCoverTray>,
     PdFeedUnitTrayValues<DtFrontCoverTray>::sc_values,
     11},
    // 29
    {MediaRow::Standard,
     &PdUiFeature<DtBackCoverTray>,
     &PdUiIs<DtBackCoverTray>,
     PdFeedUnitTrayValues<DtBackCoverTray>::sc_values,
     12},
    // 30
    {MediaRow::Standard,
     &PdUiFeature<DtPerfectBindMode>,
     &PdUiIs<DtPerfectBindMode>,
     {PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land, PdPerfectBindMode_2In1,
      PdPerfectBindMode_3In1},
     33},
    // 31
    {MediaRow::Standard,
     &PdUiFeature<DtAutoImageAdjustment>,
     &PdUiIs<DtAutoImageAdjustment>,
     {PdAutoImageAdjustment_PositionGradation, PdAutoImageAdjustment_Position},
     41},
    // 32
    {MediaRow::Standard,
     &PdUiFeature<DtAutoDuplexAdjustment>,
     &PdUiIs<DtAutoDuplexAdjustment>,
     {PdAutoDuplexAdjustment_True},
     42},
    // 33
    {MediaRow::ColorValidation, &PdUiFeature<DtTargetSettings>, nullptr, {}, PdMediaDataConstraint_ColorValidation},
};
// Keeps the row numbers in the comments honest: adding or dropping a row stops the build until the
// count is changed here too.
static_assert(std::size(sc_mediaRows) == 33, "the media table has 33 rows");

}  // namespace

// The disabled list comes before the enabled one here, while the helpers above take enabled first.
// Both have the same type, so the compiler will not notice if they are swapped in a call.
void PdUiState::AutoMediaDataConstraints(const PdCoreData& record, const PdInstallableOptions& options,
                                         Entries_t& disabledEntries, Entries_t& enabledEntries,
                                         const PdCustomerSpecificUiConstraintData* data)
{
    // Without the data no row runs, not even those that look only at the record and the options,
    // and both lists stay as they were passed in.
    if (data == nullptr)
        return;
    const PdUiRuleInput input{record, options, *data};
    for (const MediaRow& row : sc_mediaRows) {
        // There is no default case, so a row of a new kind would be passed over without an entry
        // until it gets a case here.
        switch (row.kind) {
        case MediaRow::Standard:
            DecideByMedia(row, input, enabledEntries, disabledEntries);
            break;
        case MediaRow::TrimmingProfiles:
            AllowTrimmingProfiles<DtTrimUnitProfileId>(input, enabledEntries, disabledEntries);
            AllowTrimmingProfiles<DtTrimUnitCoverProfileId>(input, enabledEntries, disabledEntries);
            break;
        // The answer covers the feature as a whole. Unlike in a Standard row, what the record
        // holds plays no part in the condition passed on.
        case MediaRow::ColorValidation:
            // Slot 11: no slot is both provided and fed with media the validation takes.
            DecideAll(row.feature(record, options),
                      PdGetFirstAvailableInputSlotForColorValidation(record, &options) == sc_noInputSlot,
                      enabledEntries, disabledEntries);
            break;
        }
    }
}
