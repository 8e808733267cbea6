/*
 * Checks which features and values the rules for installed options show or hide, and that the
 * result agrees with the core predicates. A test sets installable options, runs the rules through
 * a small state class, then asks that state or its raw lists about members of the record it passed
 * in. An entry with an empty value list stands for the whole feature, an entry with values for
 * those values alone, and a feature without an entry counts as shown. The tray features share one
 * table, so loops can treat them alike.
 */
#include "app_model/ui_state/ui_state.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/ui_state/tests/ui_state_test_support.h"
#include "core/allowances/option_availability.h"
#include "core/allowances/tray_availability.h"
#include "core/defaults/core_defaults.h"
#include "core/definitions/tray_table.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// A state filled by the installed options' rules alone, on lists an earlier step may have filled.
class OptionState final : public PdUiStateBase {
public:
    void UpdateTargetUiStates(const PdCoreData& record, const PdInstallableOptions& options,
                              const PdCustomerSpecificUiConstraintData*) override
    {
        // Both lists are filled in place and nothing empties them first. The tests on earlier
        // steps and on repeated runs depend on that.
        PdUiState::AutoInstallableOptionConstraints(record, options, shown, hidden);
    }
    void Apply(const PdCoreData& record, const PdInstallableOptions& options)
    {
        UpdateTargetUiStates(record, options, nullptr);
    }
    void HideValue(const PdDataTrait& feature, unsigned long value) { DecideOne(feature, true, value, shown, hidden); }
};

// The state names features by the members of the given record, so the record has to outlive it,
// and later questions must not use the members of an equal copy.
OptionState Options(const PdCoreData& record, const PdInstallableOptions& options)
{
    OptionState state;
    state.Apply(record, options);
    return state;
}

// A null pointer means the list holds no decision about the feature. An entry with an empty value
// list is different: it decides the feature as a whole.
const PdConstrainedEnums* EntryOf(const Entries_t& entries, const PdDataTrait& feature)
{
    for (const PdConstrainedEnums& entry : entries)
        if (entry.trait == PdDataTraitReference(feature))
            return &entry;
    return nullptr;
}

// The seven tray features; their values for each tray come from the tray table.
using Member_t = const PdDataTrait& (*)(const PdCoreData&);
using Forbidden_t = bool (*)(unsigned long value, const PdInstallableOptions& options);

template <class Dt>
const PdDataTrait& MemberOf(const PdCoreData& record)
{
    return record.Member<Dt>();
}

// The cast back to the feature's own type checks nothing, so the value must come from the
// enumeration of that same feature.
template <class Dt>
bool IsForbidden(unsigned long value, const PdInstallableOptions& options)
{
    return IsConstrainedToInstallableOptions<Dt>(static_cast<typename Dt::CoreData_t>(value), options);
}

struct TrayFeature {
    const char* name;
    PdTrayColumn_e column;
    Member_t member;
    Forbidden_t forbidden;
};

// In each row the column and both template arguments must name the same feature. Otherwise numbers
// from one feature's column would be looked up in another feature's enumeration.
const TrayFeature sc_trayFeatures[] = {
    {"PerfectBindTray", PdTrayColumn_PerfectBindTray, &MemberOf<DtPerfectBindTray>, &IsForbidden<DtPerfectBindTray>},
    {"FrontCoverTray", PdTrayColumn_FrontCoverTray, &MemberOf<DtFrontCoverTray>, &IsForbidden<DtFrontCoverTray>},
    {"BackCoverTray", PdTrayColumn_BackCoverTray, &MemberOf<DtBackCoverTray>, &IsForbidden<DtBackCoverTray>},
    {"HeaderPage", PdTrayColumn_HeaderPage, &MemberOf<DtHeaderPage>, &IsForbidden<DtHeaderPage>},
    {"InputSlot", PdTrayColumn_InputSlot, &MemberOf<DtInputSlot>, &IsForbidden<DtInputSlot>},
    {"Tab1Tray", PdTrayColumn_Tab1Tray, &MemberOf<DtTab1Tray>, &IsForbidden<DtTab1Tray>},
    {"Tab2Tray", PdTrayColumn_Tab2Tray, &MemberOf<DtTab2Tray>, &IsForbidden<DtTab2Tray>},
};

// Tray 0 to 9: Tray1 to Tray9 and MBT.
unsigned long TrayValue(const TrayFeature& feature, unsigned int tray)
{
    // The sum relies on the ten trays following each other from PdUniversalTray_Tray1 on. Tray 2
    // with the InputSlot column reads the row two after Tray1 and so gives the input slot's own
    // number for Tray3.
    return static_cast<unsigned long>(trayMaps[PdUniversalTray_Tray1 + tray][feature.column]);
}

// The trays of a feature that the state hides, as "0123456789" for Tray1 to MBT.
std::string HiddenTrays(const PdUiStateBase& state, const TrayFeature& feature, const PdCoreData& record)
{
    // Each hidden tray adds one digit in rising order, so hiding Tray4 and MBT gives "39" and
    // hiding nothing gives an empty text. One character per tray works for indexes up to 9.
    std::string trays;
    for (unsigned int tray = 0; tray < sc_availabilityTrayCount; ++tray)
        if (!state.IsShown(feature.member(record), TrayValue(feature, tray)))
            trays += static_cast<char>('0' + tray);
    return trays;
}

// Tests that look at single trays need the binder. Without it the PerfectBindTray feature is
// hidden whole, and its trays would read as hidden whatever the paper sources are.
PdInstallableOptions WithBinder()
{
    PdInstallableOptions options;
    options.Member<DtBinder>().Set(PdBinder_ZV_214);
    return options;
}

// Compares three answers for each configuration, feature and tray: what the state hides, what the
// tray check says for the tray index and what the feature's own predicate says for its value.
TEST(AutoInstallableOptionConstraints, ATrayIsHiddenExactlyWhenTheInstalledFeedUnitsForbidIt)
{
    const PdCoreData record = PdGetCoreDefaults();
    PdInstallableOptions options = WithBinder();
    const unsigned long configurations = DtPaperSources::GetFeatureData().optionCount;
    // Pins the number of configurations, so the loop is known to cover the values 0 to 17 and an
    // added one is noticed here.
    ASSERT_EQ(configurations, 18u);
    for (unsigned long sources = 0; sources < configurations; ++sources) {
        options.Member<DtPaperSources>().SetVal(static_cast<unsigned char>(sources));
        const OptionState state = Options(record, options);
        for (const TrayFeature& feature : sc_trayFeatures) {
            SCOPED_TRACE(std::string(feature.name) + " with paper sources " + std::to_string(sources));
            for (unsigned int tray = 0; tray < sc_availabilityTrayCount; ++tray) {
                const bool hidden = !state.IsShown(feature.member(record), TrayValue(feature, tray));
                EXPECT_EQ(hidden, PdIsTrayForbidden(tray, options)) << "tray " << tray;
                EXPECT_EQ(hidden, feature.forbidden(TrayValue(feature, tray), options)) << "tray " << tray;
            }
        }
    }
}

// Holds the expected trays as literal text, so a mistake shared by the rules and the core
// predicates still shows. The preceding test compares the two with each other and could not notice
// it.
TEST(AutoInstallableOptionConstraints, EachPaperSourceConfigurationHidesTheTraysOfItsMissingUnits)
{
    struct Case {
        PdPaperSources_e sources;
        const char* hidden;
    };
    // Rows that differ by ZV_211 alone show what it brings. PdPaperSources_ZV_217 hides "3456789"
    // and PdPaperSources_ZV_217_ZV_211 hides "345678", so digit 9, the MBT, comes back.
    const Case cases[] = {
        {PdPaperSources_None, "0123456789"},        {PdPaperSources_ZV_217, "3456789"},
        {PdPaperSources_ZV_219, "3456789"},         {PdPaperSources_ZV_217_ZV_211, "345678"},
        {PdPaperSources_ZV_218_217, "6789"},        {PdPaperSources_ZV_218_219_ZV_211, "678"},
        {PdPaperSources_ZV_217_217_217, "9"},       {PdPaperSources_ZV_217_217_217_ZV_211, ""},
        {PdPaperSources_ZV_218_217_217_ZV_211, ""},
    };
    const PdCoreData record = PdGetCoreDefaults();
    PdInstallableOptions options = WithBinder();
    for (const Case& c : cases) {
        options.Member<DtPaperSources>().Set(c.sources);
        const OptionState state = Options(record, options);
        for (const TrayFeature& feature : sc_trayFeatures)
            EXPECT_EQ(HiddenTrays(state, feature, record), c.hidden) << feature.name << " with " << c.sources;
    }
}

// Looks at the raw shown list, because IsShown cannot tell a value recorded as shown from one that
// no rule has touched.
TEST(AutoInstallableOptionConstraints, WithEveryFeedUnitTheTrayValuesAreRecordedAsShownInTrayOrder)
{
    const PdCoreData record = PdGetCoreDefaults();
    PdInstallableOptions options = WithBinder();
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_217_217_217_ZV_211);
    const OptionState state = Options(record, options);
    for (const TrayFeature& feature : sc_trayFeatures) {
        SCOPED_TRACE(feature.name);
        EXPECT_EQ(HiddenTrays(state, feature, record), "");
        const PdConstrainedEnums* shown = EntryOf(state.GetShown(), feature.member(record));
        ASSERT_NE(shown, nullptr);
        // Stays empty for PerfectBindTray, so the comparison below then demands an entry without
        // values, which stands for the whole feature. For the other six it holds the numbers in
        // tray order, and a repeated or misplaced value fails.
        std::vector<unsigned long> trays;
        // The binder's own row already showed the cover tray as a whole.
        if (feature.column != PdTrayColumn_PerfectBindTray)
            for (unsigned int tray = 0; tray < sc_availabilityTrayCount; ++tray)
                trays.push_back(TrayValue(feature, tray));
        EXPECT_EQ(std::vector<unsigned long>(shown->values.begin(), shown->values.end()), trays);
    }
}

// Yields the member's address, which is what WholeFeatures collects. The list below holds
// functions and not addresses, because the members exist only once a test has made its record.
template <class Dt>
const PdDataTrait* FeatureOf(const PdCoreData& record)
{
    return &record.Member<Dt>();
}

// The features that need a unit, hidden whole when no option is installed.
const std::vector<const PdDataTrait* (*)(const PdCoreData&)> sc_hiddenWithoutOptions = {
    &FeatureOf<DtFaceUp>,
    &FeatureOf<DtStaple>,
    &FeatureOf<DtDivideOutput>,
    &FeatureOf<DtDivideOutputPages>,
    &FeatureOf<DtTrimUnitProfileId>,
    &FeatureOf<DtTrimUnitCoverProfileId>,
    &FeatureOf<DtPunch>,
    &FeatureOf<DtFold>,
    &FeatureOf<DtFoldDirection>,
    &FeatureOf<DtStitch>,
    &FeatureOf<DtTrim>,
    &FeatureOf<DtSquareFold>,
    &FeatureOf<DtSquareFoldStrength>,
    &FeatureOf<DtSlit>,
    &FeatureOf<DtSlitPositionTop>,
    &FeatureOf<DtSlitPositionBottom>,
    &FeatureOf<DtSlitMargin>,
    &FeatureOf<DtCrease>,
    &FeatureOf<DtCreaseSide>,
    &FeatureOf<DtCreasePosition1Value>,
    &FeatureOf<DtCreasePosition2Value>,
    &FeatureOf<DtCreasePosition3Value>,
    &FeatureOf<DtCreasePosition4Value>,
    &FeatureOf<DtPerfectBindMode>,
    &FeatureOf<DtPerfectBindTrim>,
    &FeatureOf<DtPerfectBindTrimSpine>,
    &FeatureOf<DtPerfectBindDuplex>,
    &FeatureOf<DtPerfectBindPaperProfileIndex>,
    &FeatureOf<DtPerfectBindTray>,
    &FeatureOf<DtPerfectBindPaperSize>,
    &FeatureOf<DtPerfectBindSlit>,
    &FeatureOf<DtPerfectBindSlitPositionTop>,
    &FeatureOf<DtPerfectBindSlitPositionBottom>,
    &FeatureOf<DtPerfectBindCrease>,
    &FeatureOf<DtPIFrontCoverTray>,
    &FeatureOf<DtPIFrontSheets>,
    &FeatureOf<DtPIFrontCoverPaperProfileIndex>,
    &FeatureOf<DtPIBackCoverTray>,
    &FeatureOf<DtPIBackSheets>,
    &FeatureOf<DtPIBackCoverPaperProfileIndex>,
    &FeatureOf<DtThirdPartyFinisherMiddleMode>,
    &FeatureOf<DtThirdPartyFinisherMode>,
    &FeatureOf<DtOutputBin>,
    &FeatureOf<DtOffsetCopies>,
    &FeatureOf<DtOffsetPages>,
    &FeatureOf<DtOffsetCopiesCount>,
    &FeatureOf<DtOffsetPagesCount>,
    &FeatureOf<DtPileSetting>,
    &FeatureOf<DtPostcardFullBleed>,
    &FeatureOf<DtTargetSettings>,
    &FeatureOf<DtAutoImageAdjustment>,
    &FeatureOf<DtAutoDuplexAdjustment>,
};

// Entries that list values are skipped, so a layout feature with one hidden value does not appear
// in the result. The set also makes the order of the rows irrelevant.
std::set<const PdDataTrait*> WholeFeatures(const Entries_t& entries)
{
    std::set<const PdDataTrait*> features;
    for (const PdConstrainedEnums& entry : entries)
        if (entry.values.empty())
            features.insert(entry.trait.Get());
    return features;
}

// Comparing sets catches a feature hidden whole by mistake as well as a forgotten one. Of the
// seven tray features just PerfectBindTray is expected there; the other six lose their trays value
// by value.
TEST(AutoInstallableOptionConstraints, WithoutOptionsEveryTrayAndEveryFeatureNeedingAUnitIsHidden)
{
    const PdCoreData record = PdGetCoreDefaults();
    const OptionState state = Options(record, PdInstallableOptions());

    std::set<const PdDataTrait*> expected;
    for (auto feature : sc_hiddenWithoutOptions)
        expected.insert(feature(record));
    EXPECT_EQ(WholeFeatures(state.GetHidden()), expected);
    for (const TrayFeature& feature : sc_trayFeatures)
        EXPECT_EQ(HiddenTrays(state, feature, record), "0123456789") << feature.name;
    // The perfect binder's own rows ran first: the feature is hidden whole and no tray row lists a value.
    EXPECT_TRUE(EntryOf(state.GetHidden(), record.Member<DtPerfectBindTray>())->values.empty());
    EXPECT_EQ(EntryOf(state.GetShown(), record.Member<DtPerfectBindTray>()), nullptr);

    // The interpreter's features need it marked as missing; without the trimmer cut in two goes.
    EXPECT_TRUE(state.IsShown(record.Member<DtPdfRip>()));
    EXPECT_TRUE(state.IsShown(record.Member<DtUsePdfVt2FilePath>()));
    EXPECT_TRUE(state.IsShown(record.Member<DtPdfVt2FilePath>()));
    EXPECT_FALSE(state.IsShown(record.Member<DtLayout>(), PdLayout_CutInTwo));
    EXPECT_TRUE(state.IsShown(record.Member<DtLayout>(), PdLayout_Booklet));

    // The other options keep their defaults, so the difference from the state above comes from the
    // interpreter alone.
    PdInstallableOptions withoutInterpreter;
    withoutInterpreter.Member<DtAppeInterpreterEnabled>().Set(PdAppeInterpreterEnabled_NotInstalled);
    const OptionState noInterpreter = Options(record, withoutInterpreter);
    EXPECT_FALSE(noInterpreter.IsShown(record.Member<DtPdfRip>()));
    EXPECT_FALSE(noInterpreter.IsShown(record.Member<DtUsePdfVt2FilePath>()));
    EXPECT_FALSE(noInterpreter.IsShown(record.Member<DtPdfVt2FilePath>()));
}

// Two records with equal content show how a feature is identified. The state is built from the
// copy, so the copy's staple feature is hidden, while the original's has no entry and counts as
// shown.
TEST(AutoInstallableOptionConstraints, DecidesOnTheShownPairOnlyAndNamesTheGivenRecordsMembers)
{
    const PdCoreData record = PdGetCoreDefaults();
    const PdCoreData copy = record;
    const OptionState state = Options(copy, PdInstallableOptions());
    EXPECT_TRUE(state.GetEnabled().empty());
    EXPECT_TRUE(state.GetDisabled().empty());
    EXPECT_FALSE(state.IsShown(copy.Member<DtStaple>()));
    EXPECT_TRUE(state.IsShown(record.Member<DtStaple>()));
}

// Every option installed that the rows ask for, with paper sources that lack no tray.
PdInstallableOptions FullyEquipped()
{
    // Tests take this equipment as a base and change one option, so that a hidden feature can be
    // traced to that option.
    PdInstallableOptions options;
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_217_217_217_ZV_211);
    options.Member<DtMultiFolder>().Set(PdMultiFolder_ZV_205_24);
    options.Member<DtStacker>().Set(PdStacker_ZV_210_210_ZV_213);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_ZV_226);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_ZV_201);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_ZV_227);
    options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_ZV_206);
    options.Member<DtTrimmer>().Set(PdTrimmer_ZV_229);
    options.Member<DtStapler>().Set(PdStapler_ZV_207);
    options.Member<DtBinder>().Set(PdBinder_ZV_214);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_24);
    options.Member<DtPostInserter>().Set(PdPostInserter_ZV_220);
    options.Member<DtSaddleUnit>().Set(PdSaddleUnit_None);
    options.Member<DtThirdPartyFinisher>().Set(PdThirdPartyFinisher_Middle);
    options.Member<DtRelayUnit>().Set(PdRelayUnit_ZV_208_ZV_230_ZV_222_223_223_234);
    options.Member<DtPostcardFullBleedBit>().Set(PdPostcardFullBleedBit_Installed);
    options.Member<DtAppeInterpreterEnabled>().Set(PdAppeInterpreterEnabled_Installed);
    return options;
}

// Compares the hidden list as one text, in the order of its entries. A new rule row can therefore
// change the expected text even when no earlier decision changes.
TEST(AutoInstallableOptionConstraints, WithEveryUnitOnlyTheValuesNoUnitOffersAreHidden)
{
    const PdCoreData record = PdGetCoreDefaults();
    const OptionState state = Options(record, FullyEquipped());
    FeatureNames names;
    names.Add(record.Member<DtMediaWeightMBT>(), "WeightMBT");
    names.Add(record.Member<DtMediaWeightPITray1>(), "WeightPI1");
    names.Add(record.Member<DtMediaWeightPITray2>(), "WeightPI2");
    names.Add(record.Member<DtMediaTypePITray1>(), "TypePI1");
    names.Add(record.Member<DtMediaTypePITray2>(), "TypePI2");
    names.Add(record.Member<DtStitch>(), "Stitch");
    names.Add(record.Member<DtOutputBin>(), "OutputBin");
    names.Add(record.Member<DtPunch>(), "Punch");
    names.Add(record.Member<DtThirdPartyFinisherMode>(), "ThirdPartyFinisherMode");
    // The bypass unit takes no heavy paper, the post inserter neither nor envelopes and embossed
    // paper; saddle stitcher 2 stitches at four positions; the multi folder's main bin needs a
    // line without stacker, saddle stitcher, stapler and binder; the middle finisher has no end
    // mode; there is no multi-hole punch and the 2/4 hole kit does not punch 3 holes.
    const auto values = [](std::initializer_list<unsigned long> list) {
        // Builds the notation that Describe uses. A size above 1 means a number already follows
        // the bracket, so 4 and 7 give "[4,7]", and an empty list gives "[]", the form of a
        // feature hidden whole.
        std::string text = "[";
        for (unsigned long value : list)
            text += (text.size() > 1 ? "," : "") + std::to_string(value);
        return text + "]";
    };
    // Both inserter trays are compared with numbers from the Auto enumerations, so these features
    // must share their numbering. The bypass tray has its own text because Thick9 remains
    // available there.
    const std::string heavy = values({PdMediaWeightAuto_Thick9, PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thick11});
    const std::string notFed = values({PdMediaTypeAuto_Embossed, PdMediaTypeAuto_Envelope});
    EXPECT_EQ(names.Describe(state.GetHidden()),
              "WeightMBT" + values({PdMediaWeightMBT_Thick10, PdMediaWeightMBT_Thick11}) + " WeightPI1" + heavy +
                  " WeightPI2" + heavy + " TypePI1" + notFed + " TypePI2" + notFed + " Punch" +
                  values({PdPunch_3Holes, PdPunch_GBCStreampunch, PdPunch_GBCDoubleStreampunch}) +
                  " ThirdPartyFinisherMode[] OutputBin" +
                  values({PdOutputBin_MultiFoldMain, PdOutputBin_ThirdPartyFinisher}));
}

// Weight is a feature of its own, so all trays can be available while two weights of one tray are
// hidden. Thick9 and Thick10 lie on either side of the limit.
TEST(AutoInstallableOptionConstraints, PaperSourcesWithTheBypassUnitHideNoTrayButTheBypassTraysHeavyPaper)
{
    const PdCoreData record = PdGetCoreDefaults();
    PdInstallableOptions options = WithBinder();
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_217_217_217_ZV_211);
    const OptionState state = Options(record, options);
    for (const TrayFeature& feature : sc_trayFeatures)
        EXPECT_EQ(HiddenTrays(state, feature, record), "") << feature.name;
    const PdDataTrait& weight = record.Member<DtMediaWeightMBT>();
    EXPECT_FALSE(state.IsShown(weight, PdMediaWeightMBT_Thick10));
    EXPECT_FALSE(state.IsShown(weight, PdMediaWeightMBT_Thick11));
    EXPECT_TRUE(state.IsShown(weight, PdMediaWeightMBT_Thin));
    EXPECT_TRUE(state.IsShown(weight, PdMediaWeightMBT_Thick9));
}

// A hole count is shown when the folder or the punch kit offers it. In the first case the kit
// alone shows two and three holes; in the second the folder adds four holes to the same kit.
TEST(AutoInstallableOptionConstraints, ThePunchHolesFollowTheFolderAndThePunchKit)
{
    struct Case {
        PdMultiFolder_e folder;
        PdPunchUnit_e kit;
        PdMultiHolePunch_e multiHole;
        // The last flag speaks of the punch feature as a whole. With the Pelion punch alone it is
        // true although the three hole counts are false, because another punch value remains.
        bool twoHoles, threeHoles, fourHoles, whole;  // shown
    };
    const Case cases[] = {
        {PdMultiFolder_None, PdPunchUnit_ZV_221_23, PdMultiHolePunch_None, true, true, false, true},
        {PdMultiFolder_ZV_205_24, PdPunchUnit_ZV_221_23, PdMultiHolePunch_None, true, true, true, true},
        // Both lists' combinations: the 2/3 hole folder with a 2 hole kit punches no 4 holes.
        {PdMultiFolder_ZV_205_23, PdPunchUnit_ZV_221_2, PdMultiHolePunch_None, true, true, false, true},
        {PdMultiFolder_None, PdPunchUnit_ZV_221_4, PdMultiHolePunch_None, false, false, true, true},
        {PdMultiFolder_None, PdPunchUnit_None, PdMultiHolePunch_Pelion, false, false, false, true},
        {PdMultiFolder_None, PdPunchUnit_None, PdMultiHolePunch_None, false, false, false, false},
    };
    const PdCoreData record = PdGetCoreDefaults();
    const PdDataTrait& punch = record.Member<DtPunch>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.folder) + "/" + std::to_string(c.kit) + "/" + std::to_string(c.multiHole));
        PdInstallableOptions options;
        options.Member<DtMultiFolder>().Set(c.folder);
        options.Member<DtPunchUnit>().Set(c.kit);
        options.Member<DtMultiHolePunch>().Set(c.multiHole);
        const OptionState state = Options(record, options);
        EXPECT_EQ(state.IsShown(punch), c.whole);
        EXPECT_EQ(state.IsShown(punch, PdPunch_2Holes), c.twoHoles);
        EXPECT_EQ(state.IsShown(punch, PdPunch_3Holes), c.threeHoles);
        EXPECT_EQ(state.IsShown(punch, PdPunch_4Holes), c.fourHoles);
        EXPECT_EQ(state.IsShown(punch, PdPunch_GBCStreampunch), c.multiHole == PdMultiHolePunch_Pelion);
        // The core predicate has to give the same answers for the hole counts that depend on
        // combining folder and kit.
        EXPECT_EQ(state.IsShown(punch, PdPunch_3Holes), !IsForbidden<DtPunch>(PdPunch_3Holes, options));
        EXPECT_EQ(state.IsShown(punch, PdPunch_4Holes), !IsForbidden<DtPunch>(PdPunch_4Holes, options));
    }
}

TEST(AutoInstallableOptionConstraints, WithoutRelayUnitTheOutputBinIsHiddenWhateverElseIsInstalled)
{
    const PdCoreData record = PdGetCoreDefaults();
    PdInstallableOptions options = FullyEquipped();
    options.Member<DtRelayUnit>().Set(PdRelayUnit_None);
    const OptionState state = Options(record, options);
    EXPECT_FALSE(state.IsShown(record.Member<DtOutputBin>()));
    EXPECT_TRUE(EntryOf(state.GetHidden(), record.Member<DtOutputBin>())->values.empty());
    // No row may have recorded a single bin as shown on the way, since an entry emptied later
    // would still be found here.
    EXPECT_EQ(EntryOf(state.GetShown(), record.Member<DtOutputBin>()), nullptr);
    EXPECT_FALSE(state.IsShown(record.Member<DtFaceUp>()));
    EXPECT_FALSE(state.IsShown(record.Member<DtTargetSettings>()));
}

TEST(AutoInstallableOptionConstraints, TheSecondRelayUnitBinNeedsTwoRelayUnits3)
{
    const PdCoreData record = PdGetCoreDefaults();
    const PdDataTrait& bin = record.Member<DtOutputBin>();
    PdInstallableOptions options = FullyEquipped();
    // Starts at 1 because PdRelayUnit_None hides the whole output bin feature, as the preceding
    // test checks, and the expectation on RelayUnit3ASub could not hold for it.
    for (unsigned long relay = 1; relay < DtRelayUnit::GetFeatureData().optionCount; ++relay) {
        options.Member<DtRelayUnit>().SetVal(static_cast<unsigned char>(relay));
        const OptionState state = Options(record, options);
        EXPECT_EQ(state.IsShown(bin, PdOutputBin_RelayUnit3BSub),
                  !IsForbidden<DtOutputBin>(PdOutputBin_RelayUnit3BSub, options))
            << relay;
        EXPECT_TRUE(state.IsShown(bin, PdOutputBin_RelayUnit3ASub)) << relay;
    }
}

TEST(AutoInstallableOptionConstraints, TheMultiHolePunchRemovesLightAndHeaviestPaperAndSmallTargetSizes)
{
    const PdCoreData record = PdGetCoreDefaults();
    PdInstallableOptions options;
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_217);
    options.Member<DtMultiHolePunch>().Set(PdMultiHolePunch_Pelion);
    const OptionState state = Options(record, options);

    // The first alternative (no ZV-219) recorded the four sizes as shown, the second hid them: the
    // emptied shown entry stays and stands for the whole feature.
    const PdDataTrait& target = record.Member<DtTargetPaperSize>();
    // A hidden value outweighs the whole-feature entry on the shown side, so these four read as
    // hidden while A5 stays available.
    for (unsigned long size :
         {PdTargetPaperSize_A6, PdTargetPaperSize_B6, PdTargetPaperSize_ISOB6, PdTargetPaperSize_Postcard})
        EXPECT_FALSE(state.IsShown(target, size)) << size;
    EXPECT_TRUE(state.IsShown(target, PdTargetPaperSize_A5));
    const PdConstrainedEnums* shown = EntryOf(state.GetShown(), target);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->values.empty());

    // The thirteen weight features are all checked with numbers of the Auto enumeration, which
    // works because they number their weights alike.
    const std::vector<const PdDataTrait*> weights = {
        &record.Member<DtMediaWeightAuto>(),   &record.Member<DtMediaWeightTray1>(),
        &record.Member<DtMediaWeightTray2>(),  &record.Member<DtMediaWeightTray3>(),
        &record.Member<DtMediaWeightTray4>(),  &record.Member<DtMediaWeightTray5>(),
        &record.Member<DtMediaWeightTray6>(),  &record.Member<DtMediaWeightTray7>(),
        &record.Member<DtMediaWeightTray8>(),  &record.Member<DtMediaWeightTray9>(),
        &record.Member<DtMediaWeightMBT>(),    &record.Member<DtMediaWeightPITray1>(),
        &record.Member<DtMediaWeightPITray2>()};
    for (const PdDataTrait* weight : weights) {
        EXPECT_FALSE(state.IsShown(*weight, PdMediaWeightAuto_Thin));
        EXPECT_FALSE(state.IsShown(*weight, PdMediaWeightAuto_Thick10));
        EXPECT_FALSE(state.IsShown(*weight, PdMediaWeightAuto_Thick11));
        EXPECT_TRUE(state.IsShown(*weight, PdMediaWeightAuto_Normal));
    }

    // With ZV-219 the sizes are hidden by the first alternative and never recorded as shown.
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_219);
    // The punch has to go, or its own rows would hide the small sizes and the part of the paper
    // sources could not be seen.
    options.Member<DtMultiHolePunch>().Set(PdMultiHolePunch_None);
    const OptionState zv219 = Options(record, options);
    EXPECT_FALSE(zv219.IsShown(target, PdTargetPaperSize_A6));
    EXPECT_EQ(EntryOf(zv219.GetShown(), target), nullptr);
    EXPECT_FALSE(zv219.IsShown(record.Member<DtMediaWeightTray1>(), PdMediaWeightTray1_Thick11));
    // The heaviest paper is taken from the first tray but not from Tray4, whose value stays shown
    // although this configuration lacks the tray itself.
    EXPECT_TRUE(zv219.IsShown(record.Member<DtMediaWeightTray4>(), PdMediaWeightTray4_Thick11));
}

// The rules must not give back what an earlier step removed. With full equipment they hide neither
// Tray2 nor the staple themselves, so what stays hidden is due to the earlier step.
TEST(AutoInstallableOptionConstraints, AValueAnEarlierStepHidStaysHidden)
{
    const PdCoreData record = PdGetCoreDefaults();
    OptionState state;
    state.HideValue(record.Member<DtInputSlot>(), PdInputSlot_Tray2);
    state.Hide(record.Member<DtStaple>());
    state.Apply(record, FullyEquipped());
    EXPECT_FALSE(state.IsShown(record.Member<DtInputSlot>(), PdInputSlot_Tray2));
    EXPECT_TRUE(state.IsShown(record.Member<DtInputSlot>(), PdInputSlot_Tray3));
    EXPECT_FALSE(state.IsShown(record.Member<DtStaple>()));
    // Besides being hidden, the value must be absent from the shown entry, so that the two lists
    // do not contradict each other.
    const PdConstrainedEnums* shown = EntryOf(state.GetShown(), record.Member<DtInputSlot>());
    ASSERT_NE(shown, nullptr);
    for (unsigned long value : shown->values)
        EXPECT_NE(value, static_cast<unsigned long>(PdInputSlot_Tray2));
}

// A second pass must find its own decisions and leave them alone. The options are chosen so that
// both lists get entries, with some trays shown and others hidden.
TEST(AutoInstallableOptionConstraints, ASecondRunOnTheSameListsChangesNothing)
{
    const PdCoreData record = PdGetCoreDefaults();
    FeatureNames names;
    for (const TrayFeature& feature : sc_trayFeatures)
        names.Add(feature.member(record), feature.name);
    names.Add(record.Member<DtTargetPaperSize>(), "TargetPaperSize");
    names.Add(record.Member<DtPunch>(), "Punch");
    names.Add(record.Member<DtOutputBin>(), "OutputBin");
    PdInstallableOptions options;
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_218_217);
    options.Member<DtMultiHolePunch>().Set(PdMultiHolePunch_Pelion);
    options.Member<DtRelayUnit>().Set(PdRelayUnit_ZV_223);
    OptionState state;
    state.Apply(record, options);
    const std::string shown = names.Describe(state.GetShown());
    const std::string hidden = names.Describe(state.GetHidden());
    // The texts cover the named features in detail; the count covers the rest, so an entry added
    // twice for another feature is noticed too.
    const std::size_t entries = state.GetShown().size() + state.GetHidden().size();
    state.Apply(record, options);
    EXPECT_EQ(names.Describe(state.GetShown()), shown);
    EXPECT_EQ(names.Describe(state.GetHidden()), hidden);
    EXPECT_EQ(state.GetShown().size() + state.GetHidden().size(), entries);
}

}  // namespace
