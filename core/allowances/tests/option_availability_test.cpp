/*
 * Checks whether a feature's value is ruled out by the installed options, where true means
 * constrained, that is, not available. A large table gives feature, value, options and the
 * expected answer; loops then cover the empty configuration, and a sweep runs over the whole
 * feature list with sample values and configurations. Questions from the table and from the loops
 * go through one helper that asks with and without a fallback, since the fallback must never
 * influence the answer. Separate tests cover what is written to the fallback and how a value is
 * compared with its default.
 */
#include "core/allowances/option_availability.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/definitions/feature_definitions.h"
#include "core/record/feature_list.h"
#include "tests/support/option_setters.h"

namespace {

using namespace pd_option_test;

// Asks with and without a fallback; the two answers must agree.
template <class Dt>
bool Ask(typename Dt::CoreData_t value, const PdInstallableOptions& options)
{
    // Starts at the feature's default. What the call writes into it is dropped here, as this
    // helper compares just the two answers.
    Dt fallback;
    const bool without = IsConstrainedToInstallableOptions<Dt>(value, options);
    const bool with = IsConstrainedToInstallableOptions<Dt>(value, options, &fallback);
    // A failed expectation does not stop the test, so the remaining cases still run, and the
    // feature name tells which one disagreed.
    EXPECT_EQ(without, with) << Dt::GetFeatureName();
    return without;
}

// One row of the table: a label for the failure message, the question with its feature and value
// already bound, the configuration to ask it on, and whether the value is expected to be ruled
// out. The options are held by value, so a row can be built from a temporary.
struct AnswerCase {
    const char* what;
    std::function<bool(const PdInstallableOptions&)> ask;
    PdInstallableOptions options;
    bool constrained;
};

template <class Dt>
std::function<bool(const PdInstallableOptions&)> Value(typename Dt::CoreData_t value)
{
    // The lambda copies the value, and std::function hides the feature type. That is how rows for
    // trays, ranges and switches fit into one array.
    return [value](const PdInstallableOptions& o) { return Ask<Dt>(value, o); };
}

// Text values are kept alive by the literal they point to.
template <class Dt>
std::function<bool(const PdInstallableOptions&)> Text(const char* value)
{
    // Copies the pointer and not the characters, so a buffer that goes away before the row is run
    // must not be passed.
    return [value](const PdInstallableOptions& o) { return Ask<Dt>(value, o); };
}

}  // namespace

// Each row installs just the units its rule looks at, and neighbouring rows often differ in one
// unit or one value, so a failure points to a single condition. More equipment does not always
// mean fewer constraints. MultiFoldMain is available with a folder alone and constrained once a
// stapler is added. MultiFoldSub is constrained with folder and binder and becomes available again
// with a stacker. Likewise 4Positions works with ZV_226 but not when a saddle unit is there too.
TEST(OptionAvailability, FeatureValueAndOptionsToAnswer)
{
    // Every option keeps its initial state. For the Appe interpreter that state is unknown and
    // differs from NotInstalled: the Appe rip is available here, but constrained in the rows that
    // set NotInstalled.
    const PdInstallableOptions none = Options();
    // Even this configuration forbids some values: an envelope in PI tray 1 and Thick9 in PI tray
    // 2 are ruled out with any equipment, and the multi-hole punch it contains rules out Thin
    // paper.
    const PdInstallableOptions full = FullyEquipped();
    // Values and option bytes outside the choices are asked on purpose. With feed units byte 200
    // Tray1 is available, as it just needs something other than None, while Tray7 and MBT need
    // particular units and stay constrained. Staple 7 is constrained without a stapler, because
    // that rule spares None alone. For the ranges the default is spared instead: divide-output
    // pages 1 is free and 2 is not. Being the default is no general pass, though: Tray1 is the
    // default of the tab 1 tray and is constrained when nothing is installed.
    const AnswerCase cases[] = {
        // Trays: one table for every tray feature.
        {"input slot Auto, nothing installed", Value<DtInputSlot>(PdInputSlot_Auto), none, false},
        {"input slot 11 (no choice) in any configuration", Value<DtInputSlot>(11), none, false},
        {"input slot 11, fully equipped", Value<DtInputSlot>(11), full, false},
        {"Tray1 with one feed unit", Value<DtInputSlot>(PdInputSlot_Tray1),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_217)}), false},
        {"Tray4 with one feed unit", Value<DtInputSlot>(PdInputSlot_Tray4),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_218)}), true},
        {"Tray4 with two feed units", Value<DtInputSlot>(PdInputSlot_Tray4),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_217_217)}), false},
        {"Tray7 with two feed units", Value<DtInputSlot>(PdInputSlot_Tray7),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_217_217)}), true},
        {"Tray9 with three feed units", Value<DtInputSlot>(PdInputSlot_Tray9),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_218_217_217)}), false},
        {"MBT without the bypass unit", Value<DtInputSlot>(PdInputSlot_MBT),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219)}), true},
        {"MBT with the bypass unit", Value<DtInputSlot>(PdInputSlot_MBT),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)}), false},
        {"feed units byte 200: Tray1 (not None)", Value<DtInputSlot>(PdInputSlot_Tray1),
         Options({Set<DtPaperSources>(200)}), false},
        {"feed units byte 200: Tray7", Value<DtInputSlot>(PdInputSlot_Tray7), Options({Set<DtPaperSources>(200)}),
         true},
        {"feed units byte 200: MBT", Value<DtInputSlot>(PdInputSlot_MBT), Options({Set<DtPaperSources>(200)}), true},
        {"header page Auto, nothing installed", Value<DtHeaderPage>(PdHeaderPage_Auto), none, false},
        {"header page Tray2, nothing installed", Value<DtHeaderPage>(PdHeaderPage_Tray2), none, true},
        {"front cover None, nothing installed", Value<DtFrontCoverTray>(PdFrontCoverTray_None), none, false},
        {"back cover MBT, nothing installed", Value<DtBackCoverTray>(PdBackCoverTray_MBT), none, true},
        {"tab 1 tray Tray1 (its default), nothing installed", Value<DtTab1Tray>(PdTab1Tray_Tray1), none, true},
        {"tab 2 tray Tray1 (its default), nothing installed", Value<DtTab2Tray>(PdTab2Tray_Tray1), none, true},
        {"perfect-bind tray Tray1 (its default), nothing installed", Value<DtPerfectBindTray>(PdPerfectBindTray_Tray1),
         none, true},
        {"perfect-bind tray PITray1 without folder, post inserter present",
         Value<DtPerfectBindTray>(PdPerfectBindTray_PITray1),
         Options({Set<DtBinder>(PdBinder_ZV_214), Set<DtPostInserter>(PdPostInserter_ZV_220)}), true},
        {"PI front cover PITray1 without folder, post inserter present",
         Value<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1), Options({Set<DtPostInserter>(PdPostInserter_ZV_220)}),
         false},
        {"perfect-bind tray PBTray with binder", Value<DtPerfectBindTray>(PdPerfectBindTray_PBTray),
         Options({Set<DtBinder>(PdBinder_ZV_214)}), false},
        {"perfect-bind tray PBTray without binder", Value<DtPerfectBindTray>(PdPerfectBindTray_PBTray), none, true},
        {"target size A6 with ZV_219", Value<DtTargetPaperSize>(PdTargetPaperSize_A6),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219)}), true},
        {"target size A6 with ZV_219_ZV_211", Value<DtTargetPaperSize>(PdTargetPaperSize_A6),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)}), false},
        {"target size Postcard with Pelion", Value<DtTargetPaperSize>(PdTargetPaperSize_Postcard),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211), Set<DtMultiHolePunch>(PdMultiHolePunch_Pelion)}),
         true},
        {"target size A4 with ZV_219", Value<DtTargetPaperSize>(PdTargetPaperSize_A4),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219)}), false},
        {"postcard full bleed True without support", Value<DtPostcardFullBleed>(PdPostcardFullBleed_True), none, true},
        // Media: two post-inserter choices forbidden outright.
        {"PI tray 1 Envelope, nothing installed", Value<DtMediaTypePITray1>(PdMediaTypePITray1_Envelope), none, true},
        {"PI tray 1 Envelope, fully equipped", Value<DtMediaTypePITray1>(PdMediaTypePITray1_Envelope), full, true},
        {"PI tray 2 Thick9, nothing installed", Value<DtMediaWeightPITray2>(PdMediaWeightPITray2_Thick9), none, true},
        {"PI tray 2 Thick9, fully equipped", Value<DtMediaWeightPITray2>(PdMediaWeightPITray2_Thick9), full, true},
        {"PI tray 2 Thick8, fully equipped", Value<DtMediaWeightPITray2>(PdMediaWeightPITray2_Thick8), full, false},
        {"tray 1 Thick11 with ZV_219_ZV_211", Value<DtMediaWeightTray1>(PdMediaWeightTray1_Thick11),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)}), true},
        {"tray 4 Thick11 with ZV_219_ZV_211", Value<DtMediaWeightTray4>(PdMediaWeightTray4_Thick11),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)}), false},
        {"tray 4 Thick11 with ZV_218_219", Value<DtMediaWeightTray4>(PdMediaWeightTray4_Thick11),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_218_219)}), true},
        {"MBT Thick10 with a bypass unit", Value<DtMediaWeightMBT>(PdMediaWeightMBT_Thick10),
         Options({Set<DtPaperSources>(PdPaperSources_ZV_217_ZV_211)}), true},
        {"auto weight Thin with Pelion", Value<DtMediaWeightAuto>(PdMediaWeightAuto_Thin), full, true},
        {"media weight 14 (nothing set) with Pelion", Value<DtMediaWeightAuto>(14), full, false},
        // Output and finishing.
        {"staple 7 (no choice) without stapler", Value<DtStaple>(7), none, true},
        {"staple 7 (no choice) with stapler", Value<DtStaple>(7), Options({Set<DtStapler>(PdStapler_ZV_207)}), false},
        {"staple None without stapler", Value<DtStaple>(PdStaple_None), none, false},
        {"stapler byte 9 is not None", Value<DtStaple>(PdStaple_1Staple), Options({Set<DtStapler>(9)}), false},
        {"output bin RelayUnit3ASub with a relay unit", Value<DtOutputBin>(PdOutputBin_RelayUnit3ASub),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223)}), false},
        {"output bin RelayUnit3BSub with one ZV_223", Value<DtOutputBin>(PdOutputBin_RelayUnit3BSub),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223)}), true},
        {"output bin RelayUnit3BSub with two ZV_223", Value<DtOutputBin>(PdOutputBin_RelayUnit3BSub),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223_223)}), false},
        {"output bin MultiFoldMain, folder alone", Value<DtOutputBin>(PdOutputBin_MultiFoldMain),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223), Set<DtMultiFolder>(PdMultiFolder_ZV_205_23)}), false},
        {"output bin MultiFoldMain, folder and stapler", Value<DtOutputBin>(PdOutputBin_MultiFoldMain),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223), Set<DtMultiFolder>(PdMultiFolder_ZV_205_23),
                  Set<DtStapler>(PdStapler_ZV_207)}),
         true},
        {"output bin MultiFoldSub, folder and binder alone", Value<DtOutputBin>(PdOutputBin_MultiFoldSub),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223), Set<DtMultiFolder>(PdMultiFolder_ZV_205_23),
                  Set<DtBinder>(PdBinder_ZV_214)}),
         true},
        {"output bin MultiFoldSub, folder, binder and stacker", Value<DtOutputBin>(PdOutputBin_MultiFoldSub),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223), Set<DtMultiFolder>(PdMultiFolder_ZV_205_23),
                  Set<DtBinder>(PdBinder_ZV_214), Set<DtStacker>(PdStacker_ZV_210)}),
         false},
        {"output bin ThirdPartyFinisher, terminal finisher", Value<DtOutputBin>(PdOutputBin_ThirdPartyFinisher), full,
         false},
        {"output bin ThirdPartyFinisherMiddle, terminal finisher",
         Value<DtOutputBin>(PdOutputBin_ThirdPartyFinisherMiddle), full, true},
        {"punch 3Holes with a 2/3-hole folder", Value<DtPunch>(PdPunch_3Holes),
         Options({Set<DtMultiFolder>(PdMultiFolder_ZV_205_23)}), false},
        {"punch 4Holes with a 2/3-hole folder", Value<DtPunch>(PdPunch_4Holes),
         Options({Set<DtMultiFolder>(PdMultiFolder_ZV_205_23)}), true},
        {"punch 4Holes with a 4-hole punch kit", Value<DtPunch>(PdPunch_4Holes),
         Options({Set<DtPunchUnit>(PdPunchUnit_ZV_221_4)}), false},
        {"punch 2Holes with a 4-hole punch kit", Value<DtPunch>(PdPunch_2Holes),
         Options({Set<DtPunchUnit>(PdPunchUnit_ZV_221_4)}), true},
        {"stitch 4Positions with ZV_226", Value<DtStitch>(PdStitch_4Positions),
         Options({Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226)}), false},
        {"stitch 4Positions with ZV_226 and a saddle unit", Value<DtStitch>(PdStitch_4Positions),
         Options({Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtSaddleUnit>(PdSaddleUnit_ZV_225)}), true},
        {"stitch 4Positions with ZV_224", Value<DtStitch>(PdStitch_4Positions),
         Options({Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_224)}), true},
        {"stitch 2Positions with ZV_224", Value<DtStitch>(PdStitch_2Positions),
         Options({Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_224)}), false},
        {"stitch 2Positions with a saddle unit", Value<DtStitch>(PdStitch_2Positions),
         Options({Set<DtSaddleUnit>(PdSaddleUnit_ZV_225)}), false},
        {"layout CutInTwo without trimmer", Value<DtLayout>(PdLayout_CutInTwo), none, true},
        // Ranges: every value but the default.
        {"divide-output pages 1 (default), nothing installed", Value<DtDivideOutputPages>(1), none, false},
        {"divide-output pages 2, nothing installed", Value<DtDivideOutputPages>(2), none, true},
        {"divide-output pages 2 with stapler", Value<DtDivideOutputPages>(2),
         Options({Set<DtStapler>(PdStapler_ZV_207)}), false},
        {"slit margin -5 without slitter", Value<DtSlitMargin>(-5), none, true},
        {"slit margin 0 (default) without slitter", Value<DtSlitMargin>(0), none, false},
        {"crease position 1 at 70000 (default)", Value<DtCreasePosition1Value>(70000), none, false},
        {"crease position 1 at 80000", Value<DtCreasePosition1Value>(80000), none, true},
        {"trim profile 3 without trimmer", Value<DtTrimUnitProfileId>(3), none, true},
        {"trim profile 3 with trimmer", Value<DtTrimUnitProfileId>(3), Options({Set<DtTrimmer>(PdTrimmer_ZV_229)}),
         false},
        {"cover trim profile 3, trimmer but no saddle or binder", Value<DtTrimUnitCoverProfileId>(3),
         Options({Set<DtTrimmer>(PdTrimmer_ZV_229)}), true},
        {"PI front sheets 1 (default)", Value<DtPIFrontSheets>(1), none, false},
        {"PI front sheets 2 with post inserter", Value<DtPIFrontSheets>(2),
         Options({Set<DtPostInserter>(PdPostInserter_ZV_220)}), false},
        {"perfect-bind trim False, nothing installed", Value<DtPerfectBindTrim>(PdPerfectBindTrim_False), none, true},
        {"perfect-bind trim True (default), nothing installed", Value<DtPerfectBindTrim>(PdPerfectBindTrim_True), none,
         false},
        {"square-fold strength Normal (default)", Value<DtSquareFoldStrength>(PdSquareFoldStrength_Normal), none,
         false},
        {"square-fold strength Weak", Value<DtSquareFoldStrength>(PdSquareFoldStrength_Weak), none, true},
        // Texts and the interpreter.
        {"target settings OFF, nothing installed", Text<DtTargetSettings>("OFF"), none, false},
        {"target settings OFF, fully equipped", Text<DtTargetSettings>("OFF"), full, false},
        {"target settings empty without ZV_208", Text<DtTargetSettings>(""),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223_223)}), true},
        {"target settings empty with ZV_208", Text<DtTargetSettings>(""),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_208_ZV_223)}), false},
        {"PDF/VT path empty, Appe not installed", Text<DtPdfVt2FilePath>(""),
         Options({Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled)}), false},
        {"PDF/VT path set, Appe not installed", Text<DtPdfVt2FilePath>("/jobs/a.pdf"),
         Options({Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled)}), true},
        {"PDF/VT path set, Appe state unknown", Text<DtPdfVt2FilePath>("/jobs/a.pdf"), none, false},
        {"PDF rip Appe, nothing installed", Value<DtPdfRip>(PdPdfRip_Appe), none, false},
        {"PDF rip Appe, Appe not installed", Value<DtPdfRip>(PdPdfRip_Appe),
         Options({Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled)}), true},
        {"PDF rip 5, Appe not installed", Value<DtPdfRip>(5),
         Options({Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled)}), true},
        {"PDF rip Cpsi, Appe not installed", Value<DtPdfRip>(PdPdfRip_Cpsi),
         Options({Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled)}), false},
        {"auto image adjustment Position without ZV_208", Value<DtAutoImageAdjustment>(PdAutoImageAdjustment_Position),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_222_223)}), true},
        {"face up True, nothing installed", Value<DtFaceUp>(PdFaceUp_True), none, false},
        {"face up False, nothing installed", Value<DtFaceUp>(PdFaceUp_False), none, true},
        {"face up False with a relay unit", Value<DtFaceUp>(PdFaceUp_False),
         Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223)}), false},
        // No rule.
        {"page size 200, nothing installed", Value<DtPageSize>(200), none, false},
    };
    // The label goes into the message because the question itself cannot be printed; without it a
    // failure would not tell which row it belongs to.
    for (const AnswerCase& c : cases)
        EXPECT_EQ(c.ask(c.options), c.constrained) << c.what;
}

TEST(OptionAvailability, NothingInstalledLeavesOnlyAutoSlotAndAutoBin)
{
    const PdInstallableOptions none;
    // Stops before optionCount. The table above expects slot 11, which is no choice, to be
    // available, so a value past the choices would not follow the rule that everything except Auto
    // is constrained.
    for (unsigned int slot = 0; slot < gc_dfInputSlot.optionCount; ++slot)
        EXPECT_EQ(Ask<DtInputSlot>(static_cast<unsigned char>(slot), none), slot != PdInputSlot_Auto) << slot;
    // Includes optionCount itself, one past the last choice. Unlike the input slot, the output bin
    // rule also constrains a value that is no choice.
    for (unsigned int bin = 0; bin <= gc_dfOutputBin.optionCount; ++bin)
        EXPECT_EQ(Ask<DtOutputBin>(static_cast<unsigned char>(bin), none), bin != PdOutputBin_Auto) << bin;
}

TEST(OptionAvailability, FallbackReceivesTheOneAllowedChoice)
{
    const PdInstallableOptions none;
    // With nothing installed True is the one allowed value. It is written to the fallback whether
    // the value asked about was refused or accepted, so a written fallback does not by itself mean
    // that the value was constrained.
    for (PdFaceUp_e value : {PdFaceUp_False, PdFaceUp_True}) {
        // Starts at the value that is not allowed, so the check below proves that the call wrote
        // to it.
        DtFaceUp fallback(PdFaceUp_False);
        IsConstrainedToInstallableOptions<DtFaceUp>(static_cast<unsigned char>(value), none, &fallback);
        EXPECT_EQ(fallback, PdFaceUp_True);
    }
    // With a relay unit both values are allowed. There is no single choice left to offer, so the
    // fallback keeps what the caller put in.
    DtFaceUp untouched(PdFaceUp_False);
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtFaceUp>(
        PdFaceUp_False, Options({Set<DtRelayUnit>(PdRelayUnit_ZV_223)}), &untouched));
    EXPECT_EQ(untouched, PdFaceUp_False);

    const PdInstallableOptions noAppe = Options({Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled)});
    // The rip asked for is refused and its replacement is Cpsi. Starting the fallback at Appe
    // makes the change visible.
    DtPdfRip rip(PdPdfRip_Appe);
    EXPECT_TRUE(IsConstrainedToInstallableOptions<DtPdfRip>(PdPdfRip_Appe, noAppe, &rip));
    EXPECT_EQ(rip, PdPdfRip_Cpsi);
    // The same question with the interpreter state unknown: nothing is refused and nothing is
    // replaced.
    DtPdfRip kept(PdPdfRip_Appe);
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtPdfRip>(PdPdfRip_Appe, none, &kept));
    EXPECT_EQ(kept, PdPdfRip_Appe);

    // The filler of unused multi-value slots is no feature: nothing is forbidden.
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtInvalidCoreData>(nullptr, none));

    // The fallback differs from the value asked about, so the test would notice if a feature
    // without a rule had either the value or a default copied into it.
    DtPageSize page(PdPageSize_A3);
    EXPECT_FALSE(IsConstrainedToInstallableOptions<DtPageSize>(PdPageSize_A4, none, &page));
    EXPECT_EQ(page, PdPageSize_A3);
}

namespace {

// A few configurations: nothing, everything, every byte at 1, and bytes beyond every choice.
std::vector<PdInstallableOptions> SampleConfigurations()
{
    // Six configurations in all: these two, three filled with one byte value each, and one mixed.
    std::vector<PdInstallableOptions> samples{PdInstallableOptions(), FullyEquipped()};
    for (unsigned char fill : {1, 2, 250}) {
        PdInstallableOptions o;
        // Writes the record as raw bytes over its full size, which relies on the image spanning
        // the whole object and on the record holding plain data only. This reaches each option
        // without naming it, so options added later are covered as well.
        std::memset(o.GetImage(), fill, sizeof(PdInstallableOptions));
        samples.push_back(o);
    }
    PdInstallableOptions mixed;
    // The pattern repeats as 0, 2, 4, 1, 3, so neighbouring options get different values and rules
    // that combine several options meet mixed states.
    for (std::size_t i = 0; i < sizeof(PdInstallableOptions); ++i)
        mixed.GetImage()[i] = static_cast<unsigned char>((i * 7) % 5);
    samples.push_back(mixed);
    return samples;
}

template <class Dt>
std::vector<typename Dt::CoreData_t> SampleValues()
{
    using Value_t = typename Dt::CoreData_t;
    // The kind is known at compile time, and if constexpr drops the other branches. Each return
    // list therefore has to fit just its own value type: null would not compile for a number, nor
    // text for an enumerated value.
    constexpr PdStorageKind_e kind = Dt::Storage_t::sc_storageKind;
    if constexpr (kind == PdStorageKind_e::Enumerated) {
        std::vector<Value_t> values;
        const unsigned int count = Dt::GetFeatureData().optionCount;
        // Goes two past the last choice: with three choices the values are 0 to 4, and 255 is
        // added below as the largest value of a byte. The rules have to give a steady answer for
        // stored values that name no choice.
        for (unsigned int v = 0; v <= count + 1; ++v)
            values.push_back(static_cast<Value_t>(v));
        values.push_back(static_cast<Value_t>(255));
        return values;
    } else if constexpr (kind == PdStorageKind_e::Range) {
        // Takes the default, which the range rules spare, and its successor, which they do not.
        // Zero is added as a common edge and may repeat the default.
        const auto d = static_cast<Value_t>(Dt::GetFeatureData().defaultValue);
        return {d, static_cast<Value_t>(d + 1), 0};
    } else if constexpr (kind == PdStorageKind_e::Text) {
        // OFF is the default of the target settings, and x is a text that matches no default used
        // in these tests.
        return {"", "OFF", "x"};
    } else {
        return {nullptr};  // byte arrays: no rule reads them
    }
}

}  // namespace

TEST(OptionAvailability, FallbackNeverChangesTheAnswerAndOnlyTwoRulesWriteIt)
{
    const std::vector<PdInstallableOptions> samples = SampleConfigurations();
    // Calls the generic lambda once per feature in the list. The tag carries only the type, so a
    // feature added to the list is swept without any change here.
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        // Face up and PDF rip are the two features whose rule may replace the value. A new rule
        // that writes a fallback must be added here, or the comparison below fails.
        const bool substitutes = std::is_same<Dt, DtFaceUp>::value || std::is_same<Dt, DtPdfRip>::value;
        for (const PdInstallableOptions& options : samples) {
            for (const auto value : SampleValues<Dt>()) {
                // A new fallback for every call, so a write is noticed at the value and
                // configuration that caused it and does not carry over to the next.
                Dt fallback;
                const Dt before = fallback;
                const bool with = IsConstrainedToInstallableOptions<Dt>(value, options, &fallback);
                // Asks directly instead of through Ask, because the fallback has to be inspected
                // after the call.
                EXPECT_EQ(with, IsConstrainedToInstallableOptions<Dt>(value, options)) << Dt::GetFeatureName();
                // For the two features that do replace the value just the answer is compared here;
                // what they write is checked in the test on the one allowed choice.
                if (!substitutes) {
                    EXPECT_TRUE(fallback == before) << Dt::GetFeatureName();
                }
            }
        }
    });
}

TEST(OptionAvailability, EqualToDefaultReadsTheDefinitions)
{
    // Text is compared with the default in the feature's definition, so each feature has to be
    // paired with its own definition.
    EXPECT_TRUE(IsEqualToDefault<DtTargetSettings>("OFF", gc_dfTargetSettings));
    EXPECT_FALSE(IsEqualToDefault<DtTargetSettings>("", gc_dfTargetSettings));
    EXPECT_TRUE(IsEqualToDefault<DtPdfVt2FilePath>("", gc_dfPdfVt2FilePath));
    EXPECT_FALSE(IsEqualToDefault<DtPdfVt2FilePath>("a", gc_dfPdfVt2FilePath));
    // An enumerated default need not be the first choice or zero; here it is Back, and Front is
    // the value that differs.
    EXPECT_TRUE(IsEqualToDefault<DtCreaseSide>(PdCreaseSide_Back, gc_dfCreaseSide));
    EXPECT_FALSE(IsEqualToDefault<DtCreaseSide>(PdCreaseSide_Front, gc_dfCreaseSide));
    EXPECT_TRUE(IsEqualToDefault<DtOffsetCopiesCount>(1, gc_dfOffsetCopiesCount));
    // Ranges are compared exactly and without tolerance: one unit above 100000 already counts as
    // changed.
    EXPECT_TRUE(IsEqualToDefault<DtPerfectBindTrimSpine>(100000, gc_dfPerfectBindTrimSpine));
    EXPECT_FALSE(IsEqualToDefault<DtPerfectBindTrimSpine>(100001, gc_dfPerfectBindTrimSpine));
    EXPECT_TRUE(IsEqualToDefault<DtPIBackCoverPaperProfileIndex>(0, gc_dfPIBackCoverPaperProfileIndex));
    // 256 has a low byte of zero, so a comparison cut down to one byte would take it for the
    // default 0. The full width of the value must be kept.
    EXPECT_FALSE(IsEqualToDefault<DtPIBackCoverPaperProfileIndex>(256, gc_dfPIBackCoverPaperProfileIndex));
}
