// The installed options' automatic rules: every feature and value that needs a unit the printer
// lacks is hidden (trays, media weights and types, finishing, output bins, covers, perfect binding
// and the device-dependent job options). They read only the installed options, never the values
// the user chose, and decide on (shown, hidden) only.

#include <initializer_list>
#include <iterator>

#include "app_model/ui_state/ui_rule_tables.h"
#include "core/definitions/tray_table.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// The trays a paper-source configuration lacks, as universal trays (Tray1 to MBT).
struct PaperSourceRow {
    // The key of the row, compared for equality with the installed configuration. The units within
    // a combination are not taken apart, so each combination that lacks a tray needs its own row:
    // PdPaperSources_ZV_217_217 gains nothing from the row for PdPaperSources_ZV_217. Each
    // configuration appears in one row at most, which lets no more than one row match.
    PdPaperSources_e paperSources;
    // A std::initializer_list refers to its elements without owning them. The rows here are
    // brace-initialised members of a constexpr array at namespace scope, which gives the lists the
    // lifetime of that array. A row filled from a list that belongs to a shorter-lived object
    // would be left pointing at elements that are gone.
    std::initializer_list<PdUniversalTray_e> missingTrays;
};

// Three trays to a feed unit; the bypass tray comes with the ZV-211 unit. The two three-unit
// configurations with the bypass unit lack nothing and have no row.
constexpr PaperSourceRow sc_paperSourceRows[] = {
    {PdPaperSources_None,
     {PdUniversalTray_Tray1, PdUniversalTray_Tray2, PdUniversalTray_Tray3, PdUniversalTray_Tray4, PdUniversalTray_Tray5,
      PdUniversalTray_Tray6, PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_217,
     {PdUniversalTray_Tray4, PdUniversalTray_Tray5, PdUniversalTray_Tray6, PdUniversalTray_Tray7, PdUniversalTray_Tray8,
      PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_217_217,
     {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_217_217_217, {PdUniversalTray_MBT}},
    {PdPaperSources_ZV_218,
     {PdUniversalTray_Tray4, PdUniversalTray_Tray5, PdUniversalTray_Tray6, PdUniversalTray_Tray7, PdUniversalTray_Tray8,
      PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_218_217,
     {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_218_217_217, {PdUniversalTray_MBT}},
    {PdPaperSources_ZV_217_ZV_211,
     {PdUniversalTray_Tray4, PdUniversalTray_Tray5, PdUniversalTray_Tray6, PdUniversalTray_Tray7, PdUniversalTray_Tray8,
      PdUniversalTray_Tray9}},
    {PdPaperSources_ZV_217_217_ZV_211, {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9}},
    {PdPaperSources_ZV_218_217_ZV_211, {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9}},
    {PdPaperSources_ZV_217_219,
     {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_218_219,
     {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_219,
     {PdUniversalTray_Tray4, PdUniversalTray_Tray5, PdUniversalTray_Tray6, PdUniversalTray_Tray7, PdUniversalTray_Tray8,
      PdUniversalTray_Tray9, PdUniversalTray_MBT}},
    {PdPaperSources_ZV_217_219_ZV_211, {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9}},
    {PdPaperSources_ZV_218_219_ZV_211, {PdUniversalTray_Tray7, PdUniversalTray_Tray8, PdUniversalTray_Tray9}},
    {PdPaperSources_ZV_219_ZV_211,
     {PdUniversalTray_Tray4, PdUniversalTray_Tray5, PdUniversalTray_Tray6, PdUniversalTray_Tray7, PdUniversalTray_Tray8,
      PdUniversalTray_Tray9}},
};
// Sixteen rows and the two full configurations left out make eighteen known paper sources. The
// count catches a row lost or added by accident, but not a new configuration that nobody entered.
// Such a configuration would match no row, and DecideTraysByPaperSources would then record each
// tray as shown, just as it does for the two full ones.
static_assert(std::size(sc_paperSourceRows) == 16, "the paper-source table has 16 rows");

// Evaluated at compile time by the assertion below, on behalf of DecideTraysByPaperSources, which
// turns a tray into a list index by subtracting PdUniversalTray_Tray1. A tray below that one would
// give an index before the start of the list, and one above PdUniversalTray_MBT an index past the
// ten feed unit trays. The test compares enumerator values, so it relies on Tray1 to Tray9 and MBT
// following one another in the enumeration.
constexpr bool NamesOnlyTraysOfTheFeedUnits()
{
    // The first tray out of range ends the search. The message of the assertion does not say which
    // row is at fault, so a failure means looking through the lists of the table for a tray that
    // is no feed unit tray, such as one of a post inserter.
    for (const PaperSourceRow& row : sc_paperSourceRows)
        for (PdUniversalTray_e tray : row.missingTrays)
            if (tray < PdUniversalTray_Tray1 || tray > PdUniversalTray_MBT)
                return false;
    // Reached when no list holds a tray outside the range. An empty table or an empty list would
    // get here as well, since there is nothing in it to object to; the row count asserted above
    // rules out the empty table.
    return true;
}
// Because this holds at build time, the lookup in DecideTraysByPaperSources needs no range check
// while the program runs. It covers the universal trays alone. The value list of each feature that
// uses the table must in addition offer its own ten values in the order Tray1 to Tray9, then MBT,
// as the index is taken from that order.
static_assert(NamesOnlyTraysOfTheFeedUnits(), "the table names Tray1 to Tray9 and MBT only");

// The paper-source table on one tray feature: each row hides its missing trays while the options
// have its configuration, and records them as shown otherwise.
template <class Dt>
void DecideTraysByPaperSources(const PdUiRuleInput& input, Entries_t& shown, Entries_t& hidden)
{
    // Found once, before the loops, as it is the same for each tray. It is held by its base type,
    // so DecideOne can take any of the features; the data type remains as the template argument
    // that picks the matching value list further down.
    const PdDataTrait& feature = PdMember<Dt>(input.record, input.options);
    // The loop does not stop at the matching row, because rows that do not match also have
    // something to record. With PdPaperSources_ZV_217 installed, Tray4 is passed on as missing by
    // the row of that configuration and as not missing by the row for PdPaperSources_None, among
    // others. One call can thus report the same tray both ways, and leaving the loop early would
    // change which entries are produced.
    for (const PaperSourceRow& row : sc_paperSourceRows) {
        // Holds for the whole row, so it is worked out once and not for each tray. It is true for
        // one row at most, and for none when a full configuration with the bypass unit is
        // installed. The paper source is an installed option, so the user's tray choice has no
        // influence here.
        const bool missing = PdUiIs<DtPaperSources>(input, row.paperSources);
        // Each tray feature has value constants of its own, so the universal tray cannot be
        // recorded directly. Its distance from Tray1 picks the counterpart in the list for this
        // feature: Tray1 gives index 0, Tray4 gives 3 and MBT gives 9. The subscript on begin()
        // checks no bounds and depends on the assertion above. Reordering either the enumeration
        // or one of the value lists would still compile, but would show or hide the wrong trays.
        for (PdUniversalTray_e tray : row.missingTrays)
            PdUiStateBase::DecideOne(feature, missing,
                                     PdFeedUnitTrayValues<Dt>::sc_values.begin()[tray - PdUniversalTray_Tray1], shown,
                                     hidden);
    }
}

// The value sets that several rows name, each in the order its rows decide in.
using Values_t = std::initializer_list<unsigned long>;
// The paper sources whose ZV-219 holds trays 1 to 3, those whose ZV-219 holds trays 4 to 6, and
// those with the ZV-211 bypass unit.
constexpr Values_t sc_zv219AsFirstFeedUnit = {PdPaperSources_ZV_219, PdPaperSources_ZV_219_ZV_211};
// Rows 11, 13 and 15 use this set to hide the Thick11 weight for trays 4, 5 and 6, as the set
// before it does for trays 1 to 3 in rows 5, 7 and 9. With PdPaperSources_ZV_218_219, trays 4 to 6
// lose that weight, while rows 5, 7 and 9 do not match and leave trays 1 to 3 alone. A
// configuration belongs to one of the two sets, depending on where its ZV-219 stands.
constexpr Values_t sc_zv219AsSecondFeedUnit = {PdPaperSources_ZV_217_219, PdPaperSources_ZV_217_219_ZV_211,
                                               PdPaperSources_ZV_218_219, PdPaperSources_ZV_218_219_ZV_211};
// Rows 19 and 20 hide the two heaviest named weights of the bypass tray for these eight sources.
// They are the six rows of the paper-source table that do not list MBT as missing, plus the two
// full configurations that have no row there. A new source with the bypass unit belongs in this
// list and, if it lacks any other tray, in that table too. Missing it here would leave both
// weights on offer for the bypass tray.
constexpr Values_t sc_sourcesWithBypassUnit = {
    PdPaperSources_ZV_217_ZV_211,     PdPaperSources_ZV_217_217_ZV_211,     PdPaperSources_ZV_217_217_217_ZV_211,
    PdPaperSources_ZV_217_219_ZV_211, PdPaperSources_ZV_218_217_ZV_211,     PdPaperSources_ZV_218_217_217_ZV_211,
    PdPaperSources_ZV_219_ZV_211,     PdPaperSources_ZV_218_219_ZV_211};
// Rows 86, 89 and 90 use this set for the automatic stacker bin and the two bins of stacker 2.
// PdStacker_ZV_210_210 is the configuration left out, since it is the one with two ZV-210 units.
// With a single PdStacker_ZV_210 these three rows hide their bins, while rows 87 and 88 do not
// match and stacker 1 keeps its main and sub bins.
constexpr Values_t sc_withoutTwoZv210Stackers = {PdStacker_None, PdStacker_ZV_210, PdStacker_ZV_213,
                                                 PdStacker_ZV_210_ZV_213};
// The narrower companion of the set above: one ZV-210 is enough to escape it. Rows 87 and 88 apply
// it to the bins of stacker 1 and row 106 to the pile setting. PdStacker_ZV_213 counts as having
// no such stacker, so with it alone the stacker 1 and stacker 2 bins are hidden, while row 96 does
// not match and the open stacker bin stays.
constexpr Values_t sc_withoutZv210Stacker = {PdStacker_None, PdStacker_ZV_213};
// Rows 80 and 98 share this set, so the mode of the middle finisher and its output bin disappear
// together. If the two rows named different configurations, a user could pick the bin without the
// mode that belongs to it, or the reverse.
constexpr Values_t sc_withoutMiddleFinisher = {PdThirdPartyFinisher_None, PdThirdPartyFinisher_Terminal};
// The counterpart for the terminal finisher, used by row 81 for its mode and row 99 for its bin.
// PdThirdPartyFinisher_Middle_ZV_205 is in this set but not in the one above, so the terminal mode
// and bin are hidden and the middle ones stay. PdThirdPartyFinisher_Terminal gives the opposite
// result, and PdThirdPartyFinisher_None stands in both sets and hides both pairs. A new
// combination with a middle finisher and no terminal one must be added here.
constexpr Values_t sc_withoutTerminalFinisher = {PdThirdPartyFinisher_None, PdThirdPartyFinisher_Middle,
                                                 PdThirdPartyFinisher_ZV_205_Middle,
                                                 PdThirdPartyFinisher_Middle_ZV_205};
// Rows 111 and 112 hide the target settings and the automatic image adjustment for these seven
// relay unit values. Row 113 names the same seven for the automatic duplex adjustment but spells
// them out in an order of its own, because the order of the values is the order in which a row
// decides. A further relay unit without a ZV-208 therefore has to be entered in both places, or
// the three features would no longer vanish together.
constexpr Values_t sc_relayUnitsWithoutZv208 = {
    PdRelayUnit_None,       PdRelayUnit_ZV_222_223,      PdRelayUnit_ZV_222_223_223, PdRelayUnit_ZV_223,
    PdRelayUnit_ZV_223_223, PdRelayUnit_ZV_223_223_TPFM, PdRelayUnit_ZV_223_TPFM_223};

// Neighbouring conditions must hold together, and PdUiOr starts another alternative. Row 32 hides
// the cover trim profile when there is no trimmer, or when binder, saddle stitcher and saddle unit
// are all absent and the stapler is none or ZV-207. With a trimmer and a binder, neither
// alternative holds and the profile stays. Rows 22, 24, 26 and 27 have no condition, so they hide
// their values on any printer. Rows 64, 71, 75, 79, 82, 83 and 84 name no target and hand the
// decision to DecideTraysByPaperSources for one tray feature each.
constexpr PdUiRule sc_installedOptionRules[] = {
    // 1
    {PdUiRule::Hide,
     {{&PdUiFeature<DtTargetPaperSize>,
       {PdTargetPaperSize_A6, PdTargetPaperSize_B6, PdTargetPaperSize_ISOB6, PdTargetPaperSize_Postcard}}},
     {},
     {{&PdUiIs<DtPaperSources>, {PdPaperSources_ZV_219}, false},
      PdUiOr,
      {&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 2
    {PdUiRule::Hide, {{&PdUiFeature<DtFaceUp>, {}}}, {}, {{&PdUiIs<DtRelayUnit>, {PdRelayUnit_None}, false}}},
    // 3
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightAuto>,
       {PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thin, PdMediaWeightAuto_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 4
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray1>,
       {PdMediaWeightTray1_Thick10, PdMediaWeightTray1_Thin, PdMediaWeightTray1_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 5
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray1>, {PdMediaWeightTray1_Thick11}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_zv219AsFirstFeedUnit, false}}},
    // 6
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray2>,
       {PdMediaWeightTray2_Thick10, PdMediaWeightTray2_Thin, PdMediaWeightTray2_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 7
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray2>, {PdMediaWeightTray2_Thick11}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_zv219AsFirstFeedUnit, false}}},
    // 8
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray3>,
       {PdMediaWeightTray3_Thick10, PdMediaWeightTray3_Thin, PdMediaWeightTray3_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 9
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray3>, {PdMediaWeightTray3_Thick11}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_zv219AsFirstFeedUnit, false}}},
    // 10
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray4>,
       {PdMediaWeightTray4_Thick10, PdMediaWeightTray4_Thin, PdMediaWeightTray4_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 11
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray4>, {PdMediaWeightTray4_Thick11}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_zv219AsSecondFeedUnit, false}}},
    // 12
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray5>,
       {PdMediaWeightTray5_Thick10, PdMediaWeightTray5_Thin, PdMediaWeightTray5_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 13
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray5>, {PdMediaWeightTray5_Thick11}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_zv219AsSecondFeedUnit, false}}},
    // 14
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray6>,
       {PdMediaWeightTray6_Thick10, PdMediaWeightTray6_Thin, PdMediaWeightTray6_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 15
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray6>, {PdMediaWeightTray6_Thick11}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_zv219AsSecondFeedUnit, false}}},
    // 16
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray7>,
       {PdMediaWeightTray7_Thick10, PdMediaWeightTray7_Thin, PdMediaWeightTray7_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 17
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray8>,
       {PdMediaWeightTray8_Thick10, PdMediaWeightTray8_Thin, PdMediaWeightTray8_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 18
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightTray9>,
       {PdMediaWeightTray9_Thick10, PdMediaWeightTray9_Thin, PdMediaWeightTray9_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 19
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightMBT>, {PdMediaWeightMBT_Thick10}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_sourcesWithBypassUnit, false}}},
    // 20
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightMBT>, {PdMediaWeightMBT_Thick11}}},
     {},
     {{&PdUiIs<DtPaperSources>, sc_sourcesWithBypassUnit, false}}},
    // 21
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightMBT>, {PdMediaWeightMBT_Thick10, PdMediaWeightMBT_Thin, PdMediaWeightMBT_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 22
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightPITray1>,
       {PdMediaWeightPITray1_Thick9, PdMediaWeightPITray1_Thick10, PdMediaWeightPITray1_Thick11}}},
     {},
     {}},
    // 23
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightPITray1>,
       {PdMediaWeightPITray1_Thick10, PdMediaWeightPITray1_Thin, PdMediaWeightPITray1_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 24
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightPITray2>,
       {PdMediaWeightPITray2_Thick9, PdMediaWeightPITray2_Thick10, PdMediaWeightPITray2_Thick11}}},
     {},
     {}},
    // 25
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaWeightPITray2>,
       {PdMediaWeightPITray2_Thick10, PdMediaWeightPITray2_Thin, PdMediaWeightPITray2_Thick11}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 26
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaTypePITray1>, {PdMediaTypePITray1_Embossed, PdMediaTypePITray1_Envelope}}},
     {},
     {}},
    // 27
    {PdUiRule::Hide,
     {{&PdUiFeature<DtMediaTypePITray2>, {PdMediaTypePITray2_Embossed, PdMediaTypePITray2_Envelope}}},
     {},
     {}},
    // 28
    {PdUiRule::Hide, {{&PdUiFeature<DtStaple>, {}}}, {}, {{&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 29
    {PdUiRule::Hide,
     {{&PdUiFeature<DtDivideOutput>, {}}},
     {},
     {{&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false}, {&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 30
    {PdUiRule::Hide,
     {{&PdUiFeature<DtDivideOutputPages>, {}}},
     {},
     {{&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false}, {&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 31
    {PdUiRule::Hide, {{&PdUiFeature<DtTrimUnitProfileId>, {}}}, {}, {{&PdUiIs<DtTrimmer>, {PdTrimmer_None}, false}}},
    // 32
    {PdUiRule::Hide,
     {{&PdUiFeature<DtTrimUnitCoverProfileId>, {}}},
     {},
     {{&PdUiIs<DtTrimmer>, {PdTrimmer_None}, false},
      PdUiOr,
      {&PdUiIs<DtBinder>, {PdBinder_None}, false},
      {&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false},
      {&PdUiIs<DtSaddleUnit>, {PdSaddleUnit_None}, false},
      {&PdUiIs<DtStapler>, {PdStapler_None, PdStapler_ZV_207}, false}}},
    // 33
    {PdUiRule::Hide,
     {{&PdUiFeature<DtLayout>, {PdLayout_CutInTwo}}},
     {},
     {{&PdUiIs<DtTrimmer>, {PdTrimmer_None}, false}}},
    // 34
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPunch>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false},
      {&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_None}, false},
      {&PdUiIs<DtPunchUnit>, {PdPunchUnit_None}, false}}},
    // 35
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPunch>, {PdPunch_2Holes}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false},
      {&PdUiIs<DtPunchUnit>, {PdPunchUnit_None, PdPunchUnit_ZV_221_4}, false}}},
    // 36
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPunch>, {PdPunch_3Holes}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None, PdMultiFolder_ZV_205_24}, false},
      {&PdUiIs<DtPunchUnit>,
       {PdPunchUnit_None, PdPunchUnit_ZV_221_2, PdPunchUnit_ZV_221_24, PdPunchUnit_ZV_221_4},
       false}}},
    // 37
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPunch>, {PdPunch_4Holes}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None, PdMultiFolder_ZV_205_23}, false},
      {&PdUiIs<DtPunchUnit>, {PdPunchUnit_None, PdPunchUnit_ZV_221_2, PdPunchUnit_ZV_221_23}, false}}},
    // 38
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPunch>, {PdPunch_GBCStreampunch, PdPunch_GBCDoubleStreampunch}}},
     {},
     {{&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_None}, false}}},
    // 39
    {PdUiRule::Hide,
     {{&PdUiFeature<DtFold>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false},
      {&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false},
      {&PdUiIs<DtSaddleUnit>, {PdSaddleUnit_None}, false}}},
    // 40
    {PdUiRule::Hide,
     {{&PdUiFeature<DtFold>,
       {PdFold_CenterFold, PdFold_ZFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}}},
    // 41
    {PdUiRule::Hide,
     {{&PdUiFeature<DtFold>, {PdFold_MultiLetterFold, PdFold_MultiCenterFold}}},
     {},
     {{&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false},
      {&PdUiIs<DtSaddleUnit>, {PdSaddleUnit_None}, false}}},
    // 42
    {PdUiRule::Hide,
     {{&PdUiFeature<DtFoldDirection>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false},
      {&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false},
      {&PdUiIs<DtSaddleUnit>, {PdSaddleUnit_None}, false}}},
    // 43
    {PdUiRule::Hide,
     {{&PdUiFeature<DtStitch>, {PdStitch_4Positions}}},
     {},
     {{&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_ZV_224}, false},
      PdUiOr,
      {&PdUiIs<DtSaddleUnit>, {PdSaddleUnit_ZV_225}, false}}},
    // 44
    {PdUiRule::Hide,
     {{&PdUiFeature<DtStitch>, {}}},
     {},
     {{&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false},
      {&PdUiIs<DtSaddleUnit>, {PdSaddleUnit_None}, false}}},
    // 45
    {PdUiRule::Hide, {{&PdUiFeature<DtTrim>, {}}}, {}, {{&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false}}},
    // 46
    {PdUiRule::Hide,
     {{&PdUiFeature<DtSquareFold>, {}}},
     {},
     {{&PdUiIs<DtSquareFoldUnit>, {PdSquareFoldUnit_None}, false}}},
    // 47
    {PdUiRule::Hide,
     {{&PdUiFeature<DtSquareFoldStrength>, {}}},
     {},
     {{&PdUiIs<DtSquareFoldUnit>, {PdSquareFoldUnit_None}, false}}},
    // 48
    {PdUiRule::Hide, {{&PdUiFeature<DtSlit>, {}}}, {}, {{&PdUiIs<DtTrimUnit>, {PdTrimUnit_None}, false}}},
    // 49
    {PdUiRule::Hide, {{&PdUiFeature<DtSlitPositionTop>, {}}}, {}, {{&PdUiIs<DtTrimUnit>, {PdTrimUnit_None}, false}}},
    // 50
    {PdUiRule::Hide, {{&PdUiFeature<DtSlitPositionBottom>, {}}}, {}, {{&PdUiIs<DtTrimUnit>, {PdTrimUnit_None}, false}}},
    // 51
    {PdUiRule::Hide, {{&PdUiFeature<DtSlitMargin>, {}}}, {}, {{&PdUiIs<DtTrimUnit>, {PdTrimUnit_None}, false}}},
    // 52
    {PdUiRule::Hide, {{&PdUiFeature<DtCrease>, {}}}, {}, {{&PdUiIs<DtCreasingUnit>, {PdCreasingUnit_None}, false}}},
    // 53
    {PdUiRule::Hide, {{&PdUiFeature<DtCreaseSide>, {}}}, {}, {{&PdUiIs<DtCreasingUnit>, {PdCreasingUnit_None}, false}}},
    // 54
    {PdUiRule::Hide,
     {{&PdUiFeature<DtCreasePosition1Value>, {}}},
     {},
     {{&PdUiIs<DtCreasingUnit>, {PdCreasingUnit_None}, false}}},
    // 55
    {PdUiRule::Hide,
     {{&PdUiFeature<DtCreasePosition2Value>, {}}},
     {},
     {{&PdUiIs<DtCreasingUnit>, {PdCreasingUnit_None}, false}}},
    // 56
    {PdUiRule::Hide,
     {{&PdUiFeature<DtCreasePosition3Value>, {}}},
     {},
     {{&PdUiIs<DtCreasingUnit>, {PdCreasingUnit_None}, false}}},
    // 57
    {PdUiRule::Hide,
     {{&PdUiFeature<DtCreasePosition4Value>, {}}},
     {},
     {{&PdUiIs<DtCreasingUnit>, {PdCreasingUnit_None}, false}}},
    // 58
    {PdUiRule::Hide, {{&PdUiFeature<DtPerfectBindMode>, {}}}, {}, {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 59
    {PdUiRule::Hide, {{&PdUiFeature<DtPerfectBindTrim>, {}}}, {}, {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 60
    {PdUiRule::Hide, {{&PdUiFeature<DtPerfectBindTrimSpine>, {}}}, {}, {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 61
    {PdUiRule::Hide, {{&PdUiFeature<DtPerfectBindDuplex>, {}}}, {}, {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 62
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPerfectBindPaperProfileIndex>, {}}},
     {},
     {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 63
    {PdUiRule::Hide, {{&PdUiFeature<DtPerfectBindTray>, {}}}, {}, {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 64
    {PdUiRule::Hide, {}, {}, {}, &DecideTraysByPaperSources<DtPerfectBindTray>},
    // 65
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPerfectBindTray>, {PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray2}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}}},
    // 66
    {PdUiRule::Hide, {{&PdUiFeature<DtPerfectBindPaperSize>, {}}}, {}, {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 67
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPerfectBindSlit>, {}}},
     {},
     {{&PdUiIs<DtBinder>, {PdBinder_None}, false}, PdUiOr, {&PdUiIs<DtTrimUnit>, {PdTrimUnit_None}, false}}},
    // 68
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPerfectBindSlitPositionTop>, {}}},
     {},
     {{&PdUiIs<DtBinder>, {PdBinder_None}, false}, PdUiOr, {&PdUiIs<DtTrimUnit>, {PdTrimUnit_None}, false}}},
    // 69
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPerfectBindSlitPositionBottom>, {}}},
     {},
     {{&PdUiIs<DtBinder>, {PdBinder_None}, false}, PdUiOr, {&PdUiIs<DtTrimUnit>, {PdTrimUnit_None}, false}}},
    // 70
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPerfectBindCrease>, {}}},
     {},
     {{&PdUiIs<DtBinder>, {PdBinder_None}, false}, PdUiOr, {&PdUiIs<DtCreasingUnit>, {PdCreasingUnit_None}, false}}},
    // 71
    {PdUiRule::Hide, {}, {}, {}, &DecideTraysByPaperSources<DtFrontCoverTray>},
    // 72
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPIFrontCoverTray>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}, {&PdUiIs<DtPostInserter>, {PdPostInserter_None}, false}}},
    // 73
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPIFrontSheets>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}, {&PdUiIs<DtPostInserter>, {PdPostInserter_None}, false}}},
    // 74
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPIFrontCoverPaperProfileIndex>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}, {&PdUiIs<DtPostInserter>, {PdPostInserter_None}, false}}},
    // 75
    {PdUiRule::Hide, {}, {}, {}, &DecideTraysByPaperSources<DtBackCoverTray>},
    // 76
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPIBackCoverTray>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}, {&PdUiIs<DtPostInserter>, {PdPostInserter_None}, false}}},
    // 77
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPIBackSheets>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}, {&PdUiIs<DtPostInserter>, {PdPostInserter_None}, false}}},
    // 78
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPIBackCoverPaperProfileIndex>, {}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false}, {&PdUiIs<DtPostInserter>, {PdPostInserter_None}, false}}},
    // 79
    {PdUiRule::Hide, {}, {}, {}, &DecideTraysByPaperSources<DtHeaderPage>},
    // 80
    {PdUiRule::Hide,
     {{&PdUiFeature<DtThirdPartyFinisherMiddleMode>, {}}},
     {},
     {{&PdUiIs<DtThirdPartyFinisher>, sc_withoutMiddleFinisher, false}}},
    // 81
    {PdUiRule::Hide,
     {{&PdUiFeature<DtThirdPartyFinisherMode>, {}}},
     {},
     {{&PdUiIs<DtThirdPartyFinisher>, sc_withoutTerminalFinisher, false}}},
    // 82
    {PdUiRule::Hide, {}, {}, {}, &DecideTraysByPaperSources<DtInputSlot>},
    // 83
    {PdUiRule::Hide, {}, {}, {}, &DecideTraysByPaperSources<DtTab1Tray>},
    // 84
    {PdUiRule::Hide, {}, {}, {}, &DecideTraysByPaperSources<DtTab2Tray>},
    // 85
    {PdUiRule::Hide, {{&PdUiFeature<DtOutputBin>, {}}}, {}, {{&PdUiIs<DtRelayUnit>, {PdRelayUnit_None}, false}}},
    // 86
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_StackerAuto}}},
     {},
     {{&PdUiIs<DtStacker>, sc_withoutTwoZv210Stackers, false}}},
    // 87
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_Stacker1Main}}},
     {},
     {{&PdUiIs<DtStacker>, sc_withoutZv210Stacker, false}}},
    // 88
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_Stacker1Sub}}},
     {},
     {{&PdUiIs<DtStacker>, sc_withoutZv210Stacker, false}}},
    // 89
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_Stacker2Main}}},
     {},
     {{&PdUiIs<DtStacker>, sc_withoutTwoZv210Stackers, false}}},
    // 90
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_Stacker2Sub}}},
     {},
     {{&PdUiIs<DtStacker>, sc_withoutTwoZv210Stackers, false}}},
    // 91
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_MultiFoldMain}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false},
      PdUiOr,
      {&PdUiIs<DtStacker>, {PdStacker_ZV_213, PdStacker_ZV_210, PdStacker_ZV_210_210, PdStacker_ZV_210_ZV_213}, false},
      PdUiOr,
      {&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_ZV_224, PdSaddleStitcher_ZV_226}, false},
      PdUiOr,
      {&PdUiIs<DtStapler>, {PdStapler_ZV_207}, false},
      PdUiOr,
      {&PdUiIs<DtBinder>, {PdBinder_ZV_214}, false},
      PdUiOr,
      {&PdUiIs<DtMultiHolePunch>, {PdMultiHolePunch_Pelion}, false}}},
    // 92
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_MultiFoldSub}}},
     {},
     {{&PdUiIs<DtMultiFolder>, {PdMultiFolder_None}, false},
      PdUiOr,
      {&PdUiIs<DtBinder>, {PdBinder_ZV_214}, false},
      {&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false},
      {&PdUiIs<DtStacker>, {PdStacker_None}, false}}},
    // 93
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_SaddleSub}}},
     {},
     {{&PdUiIs<DtSaddleStitcher>, {PdSaddleStitcher_None}, false}}},
    // 94
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_StaplerMain, PdOutputBin_StaplerSub}}},
     {},
     {{&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 95
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_BinderSub}}},
     {},
     {{&PdUiIs<DtBinder>, {PdBinder_None}, false}}},
    // 96
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_OpenStacker}}},
     {},
     {{&PdUiIs<DtStacker>, {PdStacker_None, PdStacker_ZV_210, PdStacker_ZV_210_210}, false}}},
    // 97
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_TrimmerSub}}},
     {},
     {{&PdUiIs<DtTrimmer>, {PdTrimmer_None}, false}}},
    // 98
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_ThirdPartyFinisherMiddle}}},
     {},
     {{&PdUiIs<DtThirdPartyFinisher>, sc_withoutMiddleFinisher, false}}},
    // 99
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_ThirdPartyFinisher}}},
     {},
     {{&PdUiIs<DtThirdPartyFinisher>, sc_withoutTerminalFinisher, false}}},
    // 100
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}}},
     {},
     {{&PdUiIs<DtRelayUnit>, {PdRelayUnit_None}, false}}},
    // 101: the single relay unit 3 configurations
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOutputBin>, {PdOutputBin_RelayUnit3BSub}}},
     {},
     {{&PdUiIs<DtRelayUnit>,
       {PdRelayUnit_ZV_223, PdRelayUnit_ZV_222_223, PdRelayUnit_ZV_208_ZV_223, PdRelayUnit_ZV_208_ZV_230_ZV_223_234,
        PdRelayUnit_ZV_208_ZV_222_223, PdRelayUnit_ZV_208_ZV_230_ZV_222_223_234},
       false}}},
    // 102
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOffsetCopies>, {}}},
     {},
     {{&PdUiIs<DtStacker>, {PdStacker_None}, false}, {&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 103
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOffsetPages>, {}}},
     {},
     {{&PdUiIs<DtStacker>, {PdStacker_None}, false}, {&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 104
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOffsetCopiesCount>, {}}},
     {},
     {{&PdUiIs<DtStacker>, {PdStacker_None}, false}, {&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 105
    {PdUiRule::Hide,
     {{&PdUiFeature<DtOffsetPagesCount>, {}}},
     {},
     {{&PdUiIs<DtStacker>, {PdStacker_None}, false}, {&PdUiIs<DtStapler>, {PdStapler_None}, false}}},
    // 106
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPileSetting>, {}}},
     {},
     {{&PdUiIs<DtStacker>, sc_withoutZv210Stacker, false}}},
    // 107
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPostcardFullBleed>, {}}},
     {},
     {{&PdUiIs<DtPostcardFullBleedBit>, {PdPostcardFullBleedBit_None}, false}}},
    // 108
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPdfRip>, {}}},
     {},
     {{&PdUiIs<DtAppeInterpreterEnabled>, {PdAppeInterpreterEnabled_NotInstalled}, false}}},
    // 109
    {PdUiRule::Hide,
     {{&PdUiFeature<DtUsePdfVt2FilePath>, {}}},
     {},
     {{&PdUiIs<DtAppeInterpreterEnabled>, {PdAppeInterpreterEnabled_NotInstalled}, false}}},
    // 110
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPdfVt2FilePath>, {}}},
     {},
     {{&PdUiIs<DtAppeInterpreterEnabled>, {PdAppeInterpreterEnabled_NotInstalled}, false}}},
    // 111
    {PdUiRule::Hide,
     {{&PdUiFeature<DtTargetSettings>, {}}},
     {},
     {{&PdUiIs<DtRelayUnit>, sc_relayUnitsWithoutZv208, false}}},
    // 112
    {PdUiRule::Hide,
     {{&PdUiFeature<DtAutoImageAdjustment>, {}}},
     {},
     {{&PdUiIs<DtRelayUnit>, sc_relayUnitsWithoutZv208, false}}},
    // 113
    {PdUiRule::Hide,
     {{&PdUiFeature<DtAutoDuplexAdjustment>, {}}},
     {},
     {{&PdUiIs<DtRelayUnit>,
       {PdRelayUnit_None, PdRelayUnit_ZV_223_223, PdRelayUnit_ZV_222_223_223, PdRelayUnit_ZV_223,
        PdRelayUnit_ZV_222_223, PdRelayUnit_ZV_223_223_TPFM, PdRelayUnit_ZV_223_TPFM_223},
       false}}},

};
// The number has to be changed together with the table, which is also the time to renumber the
// comments above the rows that follow an insertion. Rows for one feature are often spread over
// several numbers: the punch feature alone takes rows 34 to 38, first as a whole and then by
// value. A count that fits does not show that such a group is complete.
static_assert(std::size(sc_installedOptionRules) == 113, "the installed-option table has 113 rows");
// AutoInstallableOptionConstraints offers a list for shown and a list for hidden entries and
// nothing for disabled ones, so a row that disables would have nowhere to put its result. The
// assertion turns that mistake into a build error. It also keeps out rows that switch between
// disabling and hiding by constraints mode, as the method below is not given a mode.
static_assert(PdHasOnlyHideRows(sc_installedOptionRules), "the installed options only hide");
// A PdUiOr at the start or the end of a condition list, or two in a row, would leave an
// alternative without any condition. As an empty condition list hides without further question in
// rows 22, 24, 26 and 27, an empty alternative could make a row hide its target on any printer.
// Rows 91 and 92 show the two forms in use: one condition for each alternative, and an alternative
// made of three conditions.
static_assert(PdJoinsOnlyConjunctions(sc_installedOptionRules), "every \"or\" joins two conjunctions");

}  // namespace

// Gives other code the same rows that PdUiState::AutoInstallableOptionConstraints applies, so both
// routes work from one table and cannot drift apart. The rows come without a result: whoever takes
// the table has to evaluate it against a record and a set of installed options. The order of the
// rows is part of what is handed out, since entries are decided row by row.
PdUiRuleTable PdGetInstalledOptionUiRules()
{
    // Converts the constexpr array at namespace scope to PdUiRuleTable. The rows are fixed at
    // build time and exist for as long as the program runs, so calls may come at any time and in
    // any order.
    return sc_installedOptionRules;
}

// Runs the table for one record and one set of installed options and delivers the outcome through
// the two reference parameters; nothing is returned. The caller owns both lists. The lists need to
// be read together, because a feature or value that several rows name can be reported once as
// shown and once as hidden. Output bins are an example: with a relay unit but no stapler, row 85
// reports the feature as a whole as shown, while row 94 hides its two stapler bins.
void PdUiState::AutoInstallableOptionConstraints(const PdCoreData& record, const PdInstallableOptions& options,
                                                 Entries_t& shownEntries, Entries_t& hiddenEntries)
{
    // Takes the array directly and not through PdGetInstalledOptionUiRules, with the same rows as
    // a result. The record goes along because looking up a member, as DecideTraysByPaperSources
    // does, takes both the record and the options; the conditions themselves look at installed
    // units. The assertions above make the table fit for this call, so another table passed here
    // would have to consist of hiding rows as well.
    PdApplyUiHideRules(sc_installedOptionRules, record, options, shownEntries, hiddenEntries);
}
