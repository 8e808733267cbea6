/*
 * Checks how installed options are settled after a change, on two levels: the sub-unit rules alone
 * through HandleSubUnits, and the whole check through ConstrainedIOSet or CheckAndSetIO, which
 * also searches the table of valid configurations. Starting states are written as raw bytes from
 * offset and value pairs. Results are compared as whole byte images, together with the ordered
 * offsets of the recorded options. The search position outlives a call, so the fixture resets it
 * before and after a test, and some loops reset it again to give their cases the same start.
 */
#include "core/options/check_and_set_io.h"
#include "core/options/sub_unit_dependencies.h"
#include "core/options/valid_configurations.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "util/threading/critical_section.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using ChangedList = std::list<PdDataTraitReference>;

// An option named without its object: the test binds it to the options it works on.
using OptionOf = const PdDataTrait& (*)(const PdInstallableOptions&);
// Returns the member by reference, because the rules recognise the changed option by its address.
// A copy would match nothing.
template <class Dt>
const PdDataTrait& Option(const PdInstallableOptions& options)
{
    return options.Member<Dt>();
}

struct OptionValue {
    // Byte position of the option inside the options image.
    std::size_t offset;
    unsigned char value;
};
// Takes the offset from the option's type, so the case tables stay correct if the options are
// reordered.
template <class Dt>
OptionValue Set(unsigned char value)
{
    return {PdInstallableOptionsMemberOf<Dt>::offset, value};
}

// Writes the bytes directly instead of going through the setters, so a starting state may break
// the rules under test. Options not named keep the value the default constructor gives them.
PdInstallableOptions Options(const std::vector<OptionValue>& values)
{
    PdInstallableOptions options;
    for (const OptionValue& v : values)
        options.GetImage()[v.offset] = v.value;
    return options;
}

// Copies the whole object, so a comparison also catches a change to an option the case does not
// mention.
std::vector<unsigned char> Image(const PdInstallableOptions& options)
{
    return std::vector<unsigned char>(options.GetImage(), options.GetImage() + sizeof(PdInstallableOptions));
}

// The byte offsets of the options named in the list, in list order. The record's features that
// the adjustment appends are left out; they come after every option.
std::vector<std::size_t> OptionOffsets(const ChangedList& list, const PdInstallableOptions& options)
{
    std::vector<std::size_t> offsets;
    bool featureSeen = false;
    // The list holds references to traits, so an option is recognised by where it lies in
    // `options`; the same object that was changed must be passed in.
    const auto* first = reinterpret_cast<const unsigned char*>(options.GetImage());
    for (const PdDataTraitReference& reference : list) {
        const auto* at = reinterpret_cast<const unsigned char*>(reference.Get());
        bool isOption = false;
        // The address is compared with each byte in turn, since an entry may point into the
        // record, and subtracting pointers into different objects is undefined.
        for (std::size_t i = 0; i < sizeof(PdInstallableOptions); ++i) {
            if (at == first + i) {
                offsets.push_back(i);
                isOption = true;
            }
        }
        // Once an entry lies outside the options, a later option entry breaks the order and fails
        // the test.
        EXPECT_FALSE(isOption && featureSeen) << "an option recorded after the record's features";
        featureSeen = featureSeen || !isOption;
    }
    return offsets;
}

// The pack expands in the order written, so the result can be compared directly with a recorded
// order.
template <class... Dt>
std::vector<std::size_t> Offsets()
{
    return {PdInstallableOptionsMemberOf<Dt>::offset...};
}

// Two fixed sources for the measuring unit. They ignore their argument, so the outcome does not
// depend on the default that is passed in.
PdMeasureUnit_e Metric(PdDefault_e)
{
    return PdMeasureUnit_Metric;
}
PdMeasureUnit_e Imperial(PdDefault_e)
{
    return PdMeasureUnit_Imperial;
}

// The search position and the measuring unit source are not members of this class and would carry
// over from one test to the next. Both are therefore set before a test and put back after it.
class InstalledOptionsConsistency : public testing::Test {
protected:
    void SetUp() override
    {
        PdResetValidCombinationSearch();
        // Metric is the starting point for the tests here; the folder test switches the source
        // itself.
        PdSetCheckAndSetIoMeasuringUnitSource(&Metric);
    }
    void TearDown() override
    {
        PdSetCheckAndSetIoMeasuringUnitSource(nullptr);
        PdResetValidCombinationSearch();
    }

    // A new fixture object is made for each test, so the record starts from the core defaults.
    // Loops inside one test share it.
    PdCoreData record = PdGetCoreDefaults();
};

// ---- Sub-unit rules -------------------------------------------------------------------------

struct SubUnitCase {
    const char* name;
    std::vector<OptionValue> before;
    // Names the option that counts as just changed. Its new value is already part of `before`, so
    // the case about removing the stapler simply starts without one.
    OptionOf changed;
    // The complete expected state: an option left out here must end at its default value.
    std::vector<OptionValue> after;
    // The offsets of the options that really changed, in the order of the changes. The option
    // named in `changed` is not listed, because the rules leave it as it is.
    std::vector<std::size_t> recorded;
};

std::vector<SubUnitCase> SubUnitCases()
{
    // The folder and kit cases install the stapler ZV_207 to keep its own rule quiet. Without it,
    // a changed kit would also bring the stapler, and a changed folder would lose the kit in a
    // later step.
    return {
        {"a new punch kit of the other hole type changes the folder",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_24),
          Set<DtStapler>(PdStapler_ZV_207)},
         &Option<DtPunchUnit>,
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_24), Set<DtPunchUnit>(PdPunchUnit_ZV_221_24),
          Set<DtStapler>(PdStapler_ZV_207)},
         Offsets<DtMultiFolder>()},
        {"a 2/3-hole folder changes a 4-hole kit",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_4),
          Set<DtStapler>(PdStapler_ZV_207)},
         &Option<DtMultiFolder>,
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_23),
          Set<DtStapler>(PdStapler_ZV_207)},
         Offsets<DtPunchUnit>()},
        {"a 2/4-hole folder changes a 2/3-hole kit",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_24), Set<DtPunchUnit>(PdPunchUnit_ZV_221_23),
          Set<DtStapler>(PdStapler_ZV_207)},
         &Option<DtMultiFolder>,
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_24), Set<DtPunchUnit>(PdPunchUnit_ZV_221_24),
          Set<DtStapler>(PdStapler_ZV_207)},
         Offsets<DtPunchUnit>()},
        {"a 2/3-hole kit changes a 2/4-hole folder",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_24), Set<DtPunchUnit>(PdPunchUnit_ZV_221_23),
          Set<DtStapler>(PdStapler_ZV_207)},
         &Option<DtPunchUnit>,
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_23),
          Set<DtStapler>(PdStapler_ZV_207)},
         Offsets<DtMultiFolder>()},
        {"a 2-hole kit fits either folder",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_2),
          Set<DtStapler>(PdStapler_ZV_207)},
         &Option<DtPunchUnit>,
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_2),
          Set<DtStapler>(PdStapler_ZV_207)},
         {}},
        {"the cover sheet feeder removes the folder and moves the finisher beside it to the middle",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPostInserter>(PdPostInserter_ZV_220),
          Set<DtStapler>(PdStapler_ZV_207), Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Middle_ZV_205)},
         &Option<DtPostInserter>,
         {Set<DtPostInserter>(PdPostInserter_ZV_220), Set<DtStapler>(PdStapler_ZV_207),
          Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Middle)},
         Offsets<DtMultiFolder, DtThirdPartyFinisher>()},
        {"the cover sheet feeder leaves a terminal finisher alone",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_24), Set<DtPostInserter>(PdPostInserter_ZV_220),
          Set<DtStapler>(PdStapler_ZV_207), Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal)},
         &Option<DtPostInserter>,
         {Set<DtPostInserter>(PdPostInserter_ZV_220), Set<DtStapler>(PdStapler_ZV_207),
          Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal)},
         Offsets<DtMultiFolder>()},
        {"a folder removes the cover sheet feeder",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPostInserter>(PdPostInserter_ZV_220),
          Set<DtStapler>(PdStapler_ZV_207), Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle)},
         &Option<DtMultiFolder>,
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtStapler>(PdStapler_ZV_207),
          Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle)},
         Offsets<DtPostInserter>()},
        {"a creasing unit brings saddle stitcher 2 and takes the saddle unit away",
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_224), Set<DtSaddleUnit>(PdSaddleUnit_ZV_225),
          Set<DtStapler>(PdStapler_ZV_207), Set<DtCreasingUnit>(PdCreasingUnit_ZV_201)},
         &Option<DtCreasingUnit>,
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtStapler>(PdStapler_ZV_207),
          Set<DtCreasingUnit>(PdCreasingUnit_ZV_201)},
         Offsets<DtSaddleStitcher, DtSaddleUnit>()},
        {"a saddle unit takes the saddle stitcher and its units away",
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtSaddleUnit>(PdSaddleUnit_ZV_225),
          Set<DtStapler>(PdStapler_ZV_207), Set<DtCreasingUnit>(PdCreasingUnit_ZV_201),
          Set<DtTrimUnit>(PdTrimUnit_ZV_227)},
         &Option<DtSaddleUnit>,
         {Set<DtSaddleUnit>(PdSaddleUnit_ZV_225), Set<DtStapler>(PdStapler_ZV_207)},
         Offsets<DtSaddleStitcher, DtCreasingUnit, DtTrimUnit>()},
        {"saddle stitcher 1 takes the units of stitcher 2 away",
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_224), Set<DtCreasingUnit>(PdCreasingUnit_ZV_201),
          Set<DtSquareFoldUnit>(PdSquareFoldUnit_ZV_206), Set<DtTrimUnit>(PdTrimUnit_ZV_227)},
         &Option<DtSaddleStitcher>,
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_224)},
         Offsets<DtCreasingUnit, DtSquareFoldUnit, DtTrimUnit>()},
        {"a slitting unit takes the trimmer away, and the trimmer's units with it",
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtTrimUnit>(PdTrimUnit_ZV_227),
          Set<DtTrimmer>(PdTrimmer_ZV_229), Set<DtCreaserDeboss>(PdCreaserDeboss_ZV_202)},
         &Option<DtTrimUnit>,
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtTrimUnit>(PdTrimUnit_ZV_227)},
         Offsets<DtTrimmer, DtCreaserDeboss>()},
        {"a trimmer takes the slitting and creasing units away",
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtCreasingUnit>(PdCreasingUnit_ZV_201),
          Set<DtTrimUnit>(PdTrimUnit_ZV_227), Set<DtTrimmer>(PdTrimmer_ZV_229)},
         &Option<DtTrimmer>,
         {Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_226), Set<DtTrimmer>(PdTrimmer_ZV_229)},
         Offsets<DtTrimUnit, DtCreasingUnit>()},
        {"a saddle unit brings the stapler unit",
         {Set<DtSaddleUnit>(PdSaddleUnit_ZV_225)},
         &Option<DtSaddleUnit>,
         {Set<DtSaddleUnit>(PdSaddleUnit_ZV_225), Set<DtStapler>(PdStapler_ZV_207)},
         Offsets<DtStapler>()},
        {"removing the stapler unit removes its units",
         {Set<DtPunchUnit>(PdPunchUnit_ZV_221_2), Set<DtPostInserter>(PdPostInserter_ZV_220),
          Set<DtSaddleUnit>(PdSaddleUnit_ZV_225)},
         &Option<DtStapler>,
         {},
         Offsets<DtPunchUnit, DtPostInserter, DtSaddleUnit>()},
        {"a creaser brings the trimmer",
         {Set<DtCreaserEmboss>(PdCreaserEmboss_ZV_203)},
         &Option<DtCreaserEmboss>,
         {Set<DtCreaserEmboss>(PdCreaserEmboss_ZV_203), Set<DtTrimmer>(PdTrimmer_ZV_229)},
         Offsets<DtTrimmer>()},
        {"removing the trimmer removes all seven of its units",
         {Set<DtTrimmerSubUnit>(1), Set<DtCreaserDeboss>(1), Set<DtCreaserEmboss>(1), Set<DtJobSeparator>(1),
          Set<DtLongPaperUnit>(1), Set<DtFdPerforationUnit>(1), Set<DtCdPerforationUnit>(1)},
         &Option<DtTrimmer>,
         {},
         Offsets<DtTrimmerSubUnit, DtCreaserDeboss, DtCreaserEmboss, DtJobSeparator, DtLongPaperUnit,
                 DtFdPerforationUnit, DtCdPerforationUnit>()},
        {"a change outside every rule lets the other options win",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_24),
          Set<DtPostInserter>(PdPostInserter_ZV_220), Set<DtStapler>(PdStapler_ZV_207)},
         &Option<DtPaperSources>,
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPunchUnit>(PdPunchUnit_ZV_221_23),
          Set<DtStapler>(PdStapler_ZV_207)},
         Offsets<DtPunchUnit, DtPostInserter>()},
    };
}

TEST(SubUnitRules, TheChangedUnitWinsAndEveryActualChangeIsRecordedInOrder)
{
    for (const SubUnitCase& c : SubUnitCases()) {
        SCOPED_TRACE(c.name);
        PdInstallableOptions options = Options(c.before);
        ChangedList list;
        // The changed option is bound to the very object that is passed in, as the rules compare
        // addresses.
        HandleSubUnits(options, c.changed(options), &list);
        EXPECT_EQ(Image(options), Image(Options(c.after)));
        // For the slitting unit case this expects the trimmer first and the creaser second,
        // because the creaser only loses its main unit through the earlier step.
        EXPECT_EQ(OptionOffsets(list, options), c.recorded);
        // OptionOffsets drops entries that are not options, so the size is checked as well to show
        // that nothing else was recorded.
        EXPECT_EQ(list.size(), c.recorded.size());

        // The same case runs again from a fresh state without a list; recording must have no
        // influence on the result.
        PdInstallableOptions unrecorded = Options(c.before);
        HandleSubUnits(unrecorded, c.changed(unrecorded), nullptr);
        EXPECT_EQ(Image(unrecorded), Image(options)) << "without a changed list";
    }
}

TEST(SubUnitRules, TheSameOptionOfAnotherObjectIsNotTheChangedOne)
{
    PdInstallableOptions options = Options({Set<DtMultiFolder>(PdMultiFolder_ZV_205_23),
                                            Set<DtPunchUnit>(PdPunchUnit_ZV_221_24), Set<DtStapler>(PdStapler_ZV_207)});
    // The copy holds equal values at different addresses.
    const PdInstallableOptions elsewhere = options;
    // The copy's punch unit is not a member of `options`, so the change counts as unrelated. The
    // folder ZV_205_23 then stays and the kit moves from ZV_221_24 to ZV_221_23; had the kit been
    // recognised, the folder would have changed instead.
    HandleSubUnits(options, elsewhere.Member<DtPunchUnit>(), nullptr);
    EXPECT_TRUE(options.Member<DtMultiFolder>() == PdMultiFolder_ZV_205_23);
    EXPECT_TRUE(options.Member<DtPunchUnit>() == PdPunchUnit_ZV_221_23);
}

// ---- Valid configurations and the search -----------------------------------------------------

// The options an entry stands for, with the first choice of each installed group.
PdInstallableOptions OptionsOf(const PdValidCombination& entry)
{
    PdInstallableOptions options;
    options.Member<DtMultiHolePunch>().SetVal(static_cast<unsigned char>(entry.punch));
    // An entry only tells whether there is a folder, not which hole type it has, so one of the two
    // is picked here.
    options.Member<DtMultiFolder>().SetVal(entry.folder != 0 ? PdMultiFolder_ZV_205_23 : PdMultiFolder_None);
    options.Member<DtStacker>().SetVal(static_cast<unsigned char>(entry.stacker));
    options.Member<DtOutputTrayUnit>().SetVal(static_cast<unsigned char>(entry.outputTray));
    // The saddle column is treated the same way: any value other than 0 becomes ZV_224.
    options.Member<DtSaddleStitcher>().SetVal(entry.saddle != 0 ? PdSaddleStitcher_ZV_224 : PdSaddleStitcher_None);
    options.Member<DtBinder>().SetVal(static_cast<unsigned char>(entry.binder));
    options.Member<DtStapler>().SetVal(static_cast<unsigned char>(entry.stapler));
    options.Member<DtTrimmer>().SetVal(static_cast<unsigned char>(entry.trimmer));
    options.Member<DtBannerTrayUnit>().SetVal(static_cast<unsigned char>(entry.banner));
    options.Member<DtThirdPartyFinisher>().SetVal(static_cast<unsigned char>(entry.finisher));
    options.Member<DtRelayUnit>().SetVal(static_cast<unsigned char>(entry.relay));
    return options;
}

TEST_F(InstalledOptionsConsistency, EveryValidConfigurationIsKeptAsItIs)
{
    for (std::size_t i = 0; i < sc_validCombinationCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        PdInstallableOptions options = OptionsOf(sc_validCombinations[i]);
        const std::vector<unsigned char> before = Image(options);
        ChangedList list;
        // The relay unit is named as the changed option because it takes part in the search; an
        // option outside the table's columns would skip the search and prove nothing.
        CheckAndSetIO(record, options, options.Member<DtRelayUnit>(), &list);
        EXPECT_EQ(Image(options), before);
        // The list itself may hold features of the record, so only the options in it are required
        // to be absent.
        EXPECT_TRUE(OptionOffsets(list, options).empty());
        // Position 0 is what an exact match leaves behind.
        EXPECT_EQ(PdGetValidCombinationSearchPosition(), 0u);
    }
}

TEST_F(InstalledOptionsConsistency, AStaplerOnABarePrinterTakesTheFirstStaplerLine)
{
    PdInstallableOptions options;
    ChangedList list;
    // A stapler alone is not a valid configuration, so the search has to add something: it settles
    // on entry 127, which brings relay 3.
    ConstrainedIOSet<DtStapler>(options, record, PdStapler_ZV_207, &list);
    EXPECT_EQ(Image(options), Image(Options({Set<DtStapler>(PdStapler_ZV_207), Set<DtRelayUnit>(3)})));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(OptionOffsets(list, options), (Offsets<DtStapler, DtRelayUnit>()));
    EXPECT_EQ(PdGetValidCombinationSearchPosition(), 127u);
}

TEST_F(InstalledOptionsConsistency, AFolderOnABarePrinterKeepsItsHoleType)
{
    PdInstallableOptions options;
    ChangedList list;
    // The metric source would pick ZV_205_24 for a folder brought by the search. That ZV_205_23
    // survives shows that a folder already installed is not chosen anew.
    ConstrainedIOSet<DtMultiFolder>(options, record, PdMultiFolder_ZV_205_23, &list);
    EXPECT_EQ(Image(options),
              Image(Options({Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtRelayUnit>(1)})));
    EXPECT_EQ(OptionOffsets(list, options), (Offsets<DtMultiFolder, DtRelayUnit>()));
    EXPECT_EQ(PdGetValidCombinationSearchPosition(), 1u);
}

TEST_F(InstalledOptionsConsistency, EqualEntriesTakeTurnsBecauseTheSearchStartsAfterTheLastChoice)
{
    // Both arrays are read by turn: the first turn gives relay 3 at entry 127, the second relay 1
    // at entry 129. The sixth is back at relay 3 and entry 127, so the search wraps around.
    const unsigned char expectedRelays[] = {3, 1, 11, 13, 9, 3};
    const std::size_t expectedPositions[] = {127, 129, 131, 133, 135, 127};
    for (std::size_t turn = 0; turn < std::size(expectedRelays); ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // The options start afresh in each turn while the search position is deliberately not
        // reset; that position is the only reason the results differ.
        PdInstallableOptions options;
        ConstrainedIOSet<DtStapler>(options, record, PdStapler_ZV_207, nullptr);
        EXPECT_EQ(options.Member<DtRelayUnit>().Val(), expectedRelays[turn]);
        EXPECT_EQ(PdGetValidCombinationSearchPosition(), expectedPositions[turn]);
    }
}

TEST_F(InstalledOptionsConsistency, AnExactMatchChangesNothingAndResetsThePosition)
{
    PdInstallableOptions first;
    // Moves the position away from 0, as the reset checked below would otherwise prove nothing.
    ConstrainedIOSet<DtStapler>(first, record, PdStapler_ZV_207, nullptr);
    ASSERT_NE(PdGetValidCombinationSearchPosition(), 0u);

    PdInstallableOptions options;
    ChangedList list;
    // The folder is already None, so the value stays and the bare printer matches exactly.
    ConstrainedIOSet<DtMultiFolder>(options, record, PdMultiFolder_None, &list);
    EXPECT_EQ(Image(options), Image(PdInstallableOptions()));
    // The option that was set is recorded even though its value did not change.
    EXPECT_EQ(OptionOffsets(list, options), Offsets<DtMultiFolder>());
    EXPECT_EQ(PdGetValidCombinationSearchPosition(), 0u);
}

TEST_F(InstalledOptionsConsistency, AnOptionOutsideTheColumnsLeavesTheSearchOut)
{
    PdInstallableOptions first;
    // Leaves the position at 127 as a marker: an exact match would turn it into 0 and another
    // choice would move it on.
    ConstrainedIOSet<DtStapler>(first, record, PdStapler_ZV_207, nullptr);
    ASSERT_EQ(PdGetValidCombinationSearchPosition(), 127u);

    // No relay unit: not a configuration, yet nothing else moves.
    PdInstallableOptions invalid = Options({Set<DtStapler>(PdStapler_ZV_207)});
    ChangedList list;
    // Paper sources are not a column of the table, so the missing relay unit is not added. The
    // same stapler set through ConstrainedIOSet would have brought one.
    ConstrainedIOSet<DtPaperSources>(invalid, record, PdPaperSources_ZV_217, &list);
    EXPECT_EQ(Image(invalid),
              Image(Options({Set<DtStapler>(PdStapler_ZV_207), Set<DtPaperSources>(PdPaperSources_ZV_217)})));
    EXPECT_EQ(OptionOffsets(list, invalid), Offsets<DtPaperSources>());
    EXPECT_EQ(PdGetValidCombinationSearchPosition(), 127u);

    // A valid configuration does not reset the position either.
    PdInstallableOptions bare;
    // The bare printer is an exact match, so a search would have put the position back to 0. It
    // stays at 127, which shows that no search took place.
    ConstrainedIOSet<DtSecurePrintMandatory>(bare, record, PdSecurePrintMandatory_SetByUser, nullptr);
    EXPECT_EQ(PdGetValidCombinationSearchPosition(), 127u);
}

TEST_F(InstalledOptionsConsistency, AFolderBroughtByTheConfigurationFollowsTheMeasuringUnit)
{
    // The same change runs under both measuring units; only the hole type of the folder may
    // differ.
    const struct {
        PdMeasuringUnitSource_t source;
        PdMultiFolder_e folder;
    } cases[] = {{&Metric, PdMultiFolder_ZV_205_24}, {&Imperial, PdMultiFolder_ZV_205_23}};
    for (const auto& c : cases) {
        // The first case leaves the position at 3. Without the reset the second search would start
        // behind that entry and could choose another one.
        PdResetValidCombinationSearch();
        PdSetCheckAndSetIoMeasuringUnitSource(c.source);
        // Relay 9 first stands behind the folder alone (entry 3).
        PdInstallableOptions options;
        ChangedList list;
        // Here the folder comes from the chosen entry, not from the caller, so its hole type has
        // to be picked: ZV_205_24 for metric and ZV_205_23 for imperial.
        ConstrainedIOSet<DtRelayUnit>(options, record, 9, &list);
        EXPECT_EQ(Image(options), Image(Options({Set<DtMultiFolder>(c.folder), Set<DtRelayUnit>(9)})));
        // The relay unit comes first as the option that was set, then the folder that the search
        // added.
        EXPECT_EQ(OptionOffsets(list, options), (Offsets<DtRelayUnit, DtMultiFolder>()));
        EXPECT_EQ(PdGetValidCombinationSearchPosition(), 3u);
    }
}

struct TakeOverCase {
    const char* name;
    std::vector<OptionValue> before;
    // A plain function pointer is enough, because the lambdas in the table capture nothing. The
    // option type is a template argument, so it could not be stored as a value.
    void (*change)(PdInstallableOptions&, PdCoreData&, ChangedList*);
    std::vector<OptionValue> after;
    // Starts with the option that was set, followed by those the configuration added or changed.
    std::vector<std::size_t> recorded;
    // Index of the table entry the search must end on.
    std::size_t position;
};

TEST_F(InstalledOptionsConsistency, TheTakeOverSetsTheMainUnitsInItsOwnOrder)
{
    // The recorded orders matter as much as the states: in the first case the punch precedes the
    // stacker, and the stacker precedes the finisher. The third case starts with most of its units
    // in place, so beyond the relay only the saddle stitcher may be recorded.
    const TakeOverCase cases[] = {
        {"relay 8 is closest to the punch, the open stacker and the middle finisher (entry 506)",
         {},
         [](PdInstallableOptions& o, PdCoreData& r, ChangedList* l) { ConstrainedIOSet<DtRelayUnit>(o, r, 8, l); },
         {Set<DtMultiHolePunch>(PdMultiHolePunch_Pelion), Set<DtStacker>(PdStacker_ZV_210_ZV_213),
          Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Middle), Set<DtRelayUnit>(8)},
         Offsets<DtRelayUnit, DtMultiHolePunch, DtStacker, DtThirdPartyFinisher>(),
         506},
        {"a terminal finisher needs a stacker and a relay unit (entry 599)",
         {},
         [](PdInstallableOptions& o, PdCoreData& r, ChangedList* l) {
             // The finisher is recorded first because it is the option being set; the stacker and
             // the relay unit follow from the chosen entry.
             ConstrainedIOSet<DtThirdPartyFinisher>(o, r, PdThirdPartyFinisher_Terminal, l);
         },
         {Set<DtStacker>(PdStacker_ZV_210), Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal),
          Set<DtRelayUnit>(3)},
         Offsets<DtThirdPartyFinisher, DtStacker, DtRelayUnit>(),
         599},
        {"a saddle configuration brings saddle stitcher 1 (entry 410)",
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle),
          Set<DtStapler>(PdStapler_ZV_207)},
         [](PdInstallableOptions& o, PdCoreData& r, ChangedList* l) { ConstrainedIOSet<DtRelayUnit>(o, r, 2, l); },
         {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_224),
          Set<DtStapler>(PdStapler_ZV_207), Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle),
          Set<DtRelayUnit>(2)},
         Offsets<DtRelayUnit, DtSaddleStitcher>(),
         410},
    };
    for (const TakeOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case the same start. Otherwise the entry found would depend on the case
        // before it.
        PdResetValidCombinationSearch();
        PdInstallableOptions options = Options(c.before);
        ChangedList list;
        c.change(options, record, &list);
        EXPECT_EQ(Image(options), Image(Options(c.after)));
        EXPECT_EQ(OptionOffsets(list, options), c.recorded);
        EXPECT_EQ(PdGetValidCombinationSearchPosition(), c.position);
    }
}

TEST_F(InstalledOptionsConsistency, ASaddleUnitOfStitcherTwoKeepsStitcherTwoThroughTheTakeOver)
{
    // Starts with ZV_224 beside a saddle unit, a pair the sub-unit rules do not allow, so the
    // change below has both of them to settle.
    PdInstallableOptions options = Options({Set<DtSaddleStitcher>(PdSaddleStitcher_ZV_224),
                                            Set<DtSaddleUnit>(PdSaddleUnit_ZV_225), Set<DtStapler>(PdStapler_ZV_207),
                                            Set<DtRelayUnit>(3)});
    ChangedList list;
    // The creasing unit first turns the stitcher into ZV_226 and removes the saddle unit. The
    // search that follows must not put ZV_224 back, although that is the stitcher a saddle
    // configuration brings when none is installed.
    ConstrainedIOSet<DtCreasingUnit>(options, record, PdCreasingUnit_ZV_201, &list);
    EXPECT_TRUE(options.Member<DtSaddleStitcher>() == PdSaddleStitcher_ZV_226);
    EXPECT_TRUE(options.Member<DtSaddleUnit>() == PdSaddleUnit_None);
    EXPECT_TRUE(options.Member<DtCreasingUnit>() == PdCreasingUnit_ZV_201);
    const std::vector<std::size_t> recorded = OptionOffsets(list, options);
    // An assertion rather than an expectation, since the range built below would run past the end
    // of a shorter list.
    ASSERT_GE(recorded.size(), 3u);
    // Only the first three entries are fixed: the option that was set and the two changes made by
    // the sub-unit rules. What the search records afterwards is left open.
    EXPECT_EQ(std::vector<std::size_t>(recorded.begin(), recorded.begin() + 3),
              (Offsets<DtCreasingUnit, DtSaddleStitcher, DtSaddleUnit>()));
}

// The device query's series: every option in byte order, no changed list, a scratch record.
void SettleAsTheDeviceQueryDoes(PdInstallableOptions& options)
{
    // Held for the whole series, so that code taking the same lock cannot run between two checks
    // and move the shared search position.
    TlCriticalSectionLocker lock(PdGetCheckAndSetIoLock());
    // The checks may adjust the record they are given, so they get one of their own and the
    // fixture's record stays as it was. The macro below then expands to one check per option in
    // the definition list, leaving out DtInstallableOptionsConfigured.
    PdCoreData scratch = PdGetCoreDefaults();
#define PD_INSTALLABLE_OPTION(Name)                                                  \
    if constexpr (!std::is_same<Dt##Name, DtInstallableOptionsConfigured>::value) \
        CheckAndSetIO(scratch, options, options.Member<Dt##Name>(), nullptr);
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
}

TEST_F(InstalledOptionsConsistency, ADeviceAnswerWithoutAValidConfigurationBecomesOne)
{
    // Each answer breaks several rules at once. The first has a saddle unit and a cover sheet
    // feeder without the stapler, and a creaser without the trimmer; the last holds only the
    // values 200 and 77, to show that odd numbers settle too.
    const std::vector<OptionValue> answers[] = {
        {Set<DtMultiFolder>(PdMultiFolder_ZV_205_23), Set<DtPostInserter>(PdPostInserter_ZV_220),
         Set<DtCreaserDeboss>(PdCreaserDeboss_ZV_202), Set<DtSaddleUnit>(PdSaddleUnit_ZV_225)},
        {Set<DtStacker>(PdStacker_ZV_210_210_ZV_213), Set<DtBinder>(PdBinder_ZV_214), Set<DtBannerTrayUnit>(1),
         Set<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal), Set<DtOutputTrayUnit>(1)},
        {Set<DtMultiHolePunch>(PdMultiHolePunch_Pelion), Set<DtTrimUnit>(PdTrimUnit_ZV_227),
         Set<DtTrimmer>(PdTrimmer_ZV_229), Set<DtRelayUnit>(14), Set<DtPunchUnit>(PdPunchUnit_ZV_221_4)},
        {Set<DtRelayUnit>(200), Set<DtStacker>(77)},
    };
    for (const std::vector<OptionValue>& answer : answers) {
        // The answers carry no names, so a failure prints their bytes instead.
        SCOPED_TRACE(testing::PrintToString(Image(Options(answer))));
        PdInstallableOptions options = Options(answer);
        // Every option gets its turn as the changed one, so a later check may undo what an earlier
        // one chose. The test therefore asks only for a stable end state, not for a particular
        // one.
        SettleAsTheDeviceQueryDoes(options);

        // Settled: another check finds an exact match and changes nothing.
        const std::vector<unsigned char> settled = Image(options);
        ChangedList list;
        // Names the relay unit so that the search really runs; the position of 0 below then
        // confirms the exact match.
        CheckAndSetIO(record, options, options.Member<DtRelayUnit>(), &list);
        EXPECT_EQ(Image(options), settled);
        EXPECT_TRUE(OptionOffsets(list, options).empty());
        EXPECT_EQ(PdGetValidCombinationSearchPosition(), 0u);
    }
}

// Every option of bytes 1 to 40 goes through the one template the same way.
TEST_F(InstalledOptionsConsistency, EveryOptionIsAppendedFirstEvenWhenItsValueStays)
{
// Setting 0 on fresh options changes no value, yet the option must be recorded, as the first entry
// and as the only option. The definition list supplies the types, so an option added there is
// tested without a change here.
#define PD_INSTALLABLE_OPTION(Name)                                                                   \
    if constexpr (!std::is_same<Dt##Name, DtInstallableOptionsConfigured>::value) {                  \
        SCOPED_TRACE(#Name);                                                                          \
        PdInstallableOptions options;                                                                 \
        ChangedList list;                                                                             \
        ConstrainedIOSet<Dt##Name>(options, record, 0, &list);                                        \
        ASSERT_FALSE(list.empty());                                                                   \
        EXPECT_TRUE(list.front() == PdDataTraitReference(options.Member<Dt##Name>()));                \
        EXPECT_EQ(OptionOffsets(list, options), Offsets<Dt##Name>());                                 \
        EXPECT_EQ(Image(options), Image(PdInstallableOptions()));                                     \
    }
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
}

}  // namespace
