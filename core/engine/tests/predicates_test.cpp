/*
 * Checks the comparisons that rules are written with and the mode they run under. PdIsEqual reads
 * an installed unit from the options and other features from the record, so its answer for a unit
 * depends on options being present. Text features may be compared by choice index or by literal
 * text. GetConstraintsMode takes its answer from the printer data held in the cascade's parameters
 * and falls back to normal when there is none. The last test shows that this printer data refers
 * to the caller's lists.
 */
#include "core/engine/predicates.h"

#include <list>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/engine/constrained_set.h"
#include "core/engine/constraints_mode.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "core/record/feature_list.h"
#include "tests/support/device_lists.h"

#include <gtest/gtest.h>

namespace {

// Zero is part of the range on purpose: without options even a comparison with the "none" choice
// must fail, so a rule cannot read missing options as a unit that is not installed.
template <class Dt>
void ExpectNeverEqualWithoutOptions(const PdCoreData& record)
{
    // Every choice of every unit, and one past the largest.
    for (unsigned int value = 0; value <= 15; ++value)
        EXPECT_FALSE(PdIsEqual<Dt>(record, nullptr, value)) << Dt::GetFeatureName() << " " << value;
}

}  // namespace

TEST(RulePredicates, ExactlyTheTenOptionUnitsAreInstallableOptions)
{
    std::size_t units = 0;
    PdInstallableOptionFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        // Counting over the full list catches an extra unit as well as a missing one; a unit added
        // to the predicate needs the total below changed.
        units += PdIsInstallableOption<Dt>() ? 1 : 0;
    });
    EXPECT_EQ(units, 10u);
    // The same count over the record's features must stay at zero, because those are compared by
    // their stored value and need no options.
    std::size_t recordFeatures = 0;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        recordFeatures += PdIsInstallableOption<Dt>() ? 1 : 0;
    });
    EXPECT_EQ(recordFeatures, 0u);
}

// A rule that tests for "not installed" through PdIsEqual therefore does not fire when the options
// pointer is null.
TEST(RulePredicates, OptionUnitsWithoutOptionsAreNeverEqualNoneIncluded)
{
    const PdCoreData record(PdGetCoreDefaults());
    ExpectNeverEqualWithoutOptions<DtMultiFolder>(record);
    ExpectNeverEqualWithoutOptions<DtStacker>(record);
    ExpectNeverEqualWithoutOptions<DtSaddleStitcher>(record);
    ExpectNeverEqualWithoutOptions<DtStapler>(record);
    ExpectNeverEqualWithoutOptions<DtBinder>(record);
    ExpectNeverEqualWithoutOptions<DtPunchUnit>(record);
    ExpectNeverEqualWithoutOptions<DtPostInserter>(record);
    ExpectNeverEqualWithoutOptions<DtThirdPartyFinisher>(record);
    ExpectNeverEqualWithoutOptions<DtNo2RRStampConstraints>(record);
    ExpectNeverEqualWithoutOptions<DtNo2CreaseConstraints>(record);
    // Other installed options read nothing without options either.
    ExpectNeverEqualWithoutOptions<DtRelayUnit>(record);
}

TEST(RulePredicates, OptionUnitsWithOptionsAndRecordFeaturesCompareTheirValue)
{
    PdCoreData record(PdGetCoreDefaults());
    PdInstallableOptions options;
    options.Member<DtStapler>().SetVal(1);
    EXPECT_TRUE(PdIsEqual<DtStapler>(record, &options, PdStapler_ZV_207));
    EXPECT_FALSE(PdIsEqual<DtStapler>(record, &options, 0));
    // With options present, a unit that was not set compares equal to 0, unlike in the test above.
    EXPECT_TRUE(PdIsEqual<DtRelayUnit>(record, &options, 0));

    record.Member<DtStaple>().SetVal(PdStaple_1Staple);
    EXPECT_TRUE(PdIsEqual<DtStaple>(record, nullptr, PdStaple_1Staple));
    EXPECT_FALSE(PdIsEqual<DtStaple>(record, nullptr, PdStaple_None));

    // 300 needs more than a byte: 300 - 256 is 44, so a comparison cut down to eight bits would
    // wrongly accept 44 below.
    record.Member<DtTrimUnitProfileId>().SetVal(300);
    EXPECT_TRUE(PdIsEqual<DtTrimUnitProfileId>(record, nullptr, static_cast<unsigned short>(300)));
    EXPECT_FALSE(PdIsEqual<DtTrimUnitProfileId>(record, nullptr, static_cast<unsigned short>(44)));

    // A negative value must keep its sign through the comparison and not match its magnitude.
    record.Member<DtGutter>().SetVal(-5);
    EXPECT_TRUE(PdIsEqual<DtGutter>(record, nullptr, -5));
    EXPECT_FALSE(PdIsEqual<DtGutter>(record, nullptr, 5));
}

TEST(RulePredicates, TextWithChoicesComparesByChoiceCodeOrLiteral)
{
    PdCoreData record(PdGetCoreDefaults());
    // The record holds the choice as text, so index 1 has to be translated to this code before the
    // two can be compared.
    const char* code = gc_dfDestinationProfile.options[1].languages.GetFirstAvailablePdlCode();
    ASSERT_NE(code, nullptr);
    record.Member<DtDestinationProfile>().SetVal(code);
    EXPECT_TRUE(PdIsEqual<DtDestinationProfile>(record, nullptr, 1));
    EXPECT_TRUE(PdIsEqual<DtDestinationProfile>(record, nullptr, PdDestinationProfile_ByPaper));
    EXPECT_TRUE(PdIsEqual<DtDestinationProfile>(record, nullptr, code));
    // A null text is no match, whether it comes as a typed pointer or as plain nullptr; the two
    // have different types and may resolve differently in the template.
    EXPECT_FALSE(PdIsEqual<DtDestinationProfile>(record, nullptr, static_cast<const char*>(nullptr)));
    EXPECT_FALSE(PdIsEqual<DtDestinationProfile>(record, nullptr, nullptr));
    EXPECT_FALSE(PdIsEqual<DtDestinationProfile>(record, nullptr, 0));
    // A negative index names no choice and must give false.
    EXPECT_FALSE(PdIsEqual<DtDestinationProfile>(record, nullptr, -1));

    record.Member<DtPdfVt2FilePath>().SetVal("/jobs/a.pdf");
    EXPECT_TRUE(PdIsEqual<DtPdfVt2FilePath>(record, nullptr, "/jobs/a.pdf"));
    // The whole text has to match; a literal that is one character short is not enough.
    EXPECT_FALSE(PdIsEqual<DtPdfVt2FilePath>(record, nullptr, "/jobs/a.pd"));
}

// Valid indexes run from 0 to optionCount - 1. An index equal to the count is the first one
// outside the table and must give false without an option being read.
TEST(RulePredicates, ChoiceIndexAtOrPastTheOptionCountIsNeverEqual)
{
    PdCoreData record(PdGetCoreDefaults());
    const unsigned int count = DtTargetSettings::GetFeatureData().optionCount;
    record.Member<DtTargetSettings>().SetVal("");
    EXPECT_FALSE(PdIsEqual<DtTargetSettings>(record, nullptr, count));
    EXPECT_FALSE(PdIsEqual<DtTargetSettings>(record, nullptr, 1000));
    // The last valid index still has to match, which guards against a bound set one too low.
    const char* last = DtTargetSettings::GetFeatureData().options[count - 1].languages.GetFirstAvailablePdlCode();
    record.Member<DtTargetSettings>().SetVal(last);
    EXPECT_TRUE(PdIsEqual<DtTargetSettings>(record, nullptr, count - 1));
}

TEST(ConstraintsMode, NormalWithoutAViewAndOutsidePlix)
{
    PdCoreData record(PdGetCoreDefaults());
    const DeviceLists lists;
    std::list<PdDataTraitReference> changed;
    // The parameters start without printer data, which is the first of the three cases.
    PdConstrainedSetExParams params(changed, nullptr, record);
    EXPECT_EQ(GetConstraintsMode(params), PdConstraintsMode_Normal);

    const VexaPrinterData normal = lists.View(PdConstraintsMode_Normal, false);
    // Only the address is stored, so the view must stay alive for as long as the parameters are
    // used.
    params.m_printerData = &normal;
    EXPECT_EQ(GetConstraintsMode(params), PdConstraintsMode_Normal);
    const VexaPrinterData plix = lists.View(PdConstraintsMode_Plix, true);
    params.m_printerData = &plix;
    EXPECT_EQ(GetConstraintsMode(params), PdConstraintsMode_Plix);
}

TEST(ConstraintsMode, CascadeRulesSeeTheModeOfTheViewTheyWereGiven)
{
    PdCoreData record(PdGetCoreDefaults());
    const DeviceLists lists;
    const VexaPrinterData plix = lists.View(PdConstraintsMode_Plix, true);
    std::vector<PdConstraintsMode_e> seen;
    // One record serves both passes, first without a view and then with the Plix one, so a mode
    // carried over or ignored would show in the order of the results.
    for (const VexaPrinterData* view : {static_cast<const VexaPrinterData*>(nullptr), &plix}) {
        // The slot test accepts everything, yet a single mode is recorded per run: the twelve
        // fillers never reach the setter. The changed list is null, which the cascade accepts.
        PdRunConstrainedSet(
            record, PdMultiValsOf<DtCollate>(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr),
            nullptr, nullptr, view, [](auto) { return true; },
            [&](auto, PdCoreData&, auto, PdConstrainedSetExParams& p) { seen.push_back(GetConstraintsMode(p)); });
    }
    EXPECT_EQ(seen, (std::vector<PdConstraintsMode_e>{PdConstraintsMode_Normal, PdConstraintsMode_Plix}));
}

TEST(VexaPrinterData, RefersToTheListsWithoutCopying)
{
    // The lists are not const here because one of them grows after the view has been made.
    DeviceLists lists;
    const VexaPrinterData view = lists.View(PdConstraintsMode_Normal, false);
    PdTrimmingProfile profile;
    profile.index = 3;
    // The profile is added after the view was built, so a view that had copied the list would
    // still report a size of 0.
    lists.trimmingProfiles.push_back(profile);
    // Equal addresses mean shared storage, so the lists must outlive every view made from them.
    EXPECT_EQ(&view.m_trimmingProfiles, &lists.trimmingProfiles);
    EXPECT_EQ(view.m_trimmingProfiles.size(), 1u);
    EXPECT_EQ(&view.m_additionalTrayData, &lists.additionalTrayData);
    EXPECT_FALSE(view.m_plixMode);
}
