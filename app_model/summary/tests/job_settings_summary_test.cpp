/*
 * Changes a few features of a model's working record, asks the model for its localised summary
 * against a reference record, and compares the list of pairs. Most expected labels and texts are
 * looked up in the same text tables the summary draws on, so a reworded text does not break them.
 * The fixture starts the working record and the reference from equal defaults, which makes a
 * test's own edits the sole differences. The last two tests need no model: they check the
 * feature-name tables and the number formatting directly.
 */
#include "app_model/summary/job_settings_summary.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "app_model/plix/plix_model_functions.h"
#include "core/defaults/core_defaults.h"
#include "core/text_table/text_table.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/text_table/text_table_source.h"
#include "tests/support/scoped_app_model.h"

namespace {

// Expected value for a choice without texts that is switched on, and for a secret that is set; the
// cross below is the opposite case.
const std::string sc_check = "\xE2\x9C\x94";
const std::string sc_cross = "\xE2\x9C\x98";
constexpr auto sc_english = static_cast<PdLanguage_e>(0);

// Goes in two steps: the text table turns the id into a localisation id, which is then looked up
// in the requested language.
std::string Text(PdTextId_t id, PdLanguage_e language = sc_english)
{
    return LocalizeFeature(language, PdTextTable::GetFeatureInfoLocId(id));
}

// Reads the feature's static data, so it needs no record and gives the same label whatever value
// is stored.
template <class Dt>
std::string Label()
{
    return Text(Dt::GetFeatureData().labelTextId);
}

// The stored value is used directly as the index into the options, so the record must hold an
// existing choice of that feature.
template <class Dt>
std::string GetChoiceText(const PdCoreData& record)
{
    return Text(Dt::GetFeatureData().options[record.Member<Dt>().Val()].textId);
}

// The model core with its working record, compared with the default record in US English.
class JobSettingsSummaryTest : public ::testing::Test {
protected:
    // The reference was already filled by its member initialiser, so resetting the working record
    // here leaves the two equal.
    void SetUp() override
    {
        // The source that was installed before is kept so that TearDown can put it back; otherwise
        // this one would stay active for later tests in the same program.
        m_previousSource = PdInstallTextTableSource();
        Current() = PdGetCoreDefaults();
        // Pins the measure unit, since it decides both number and unit text: with 0 a stored
        // overlap of 254000 reads 25.4, with 1 it reads 1.00.
        m_model.GetCurrentMeasureUnit().SetVal(0);
    }
    void TearDown() override { PdInstallLocalizationSource(m_previousSource); }

    // Hands out a reference to the model's own record, so an edit made through it is what the next
    // Summary() call compares.
    PdCoreData& Current() { return m_model.GetCoreData(); }

    // The list starts with a stale entry, so each exact comparison also proves that the call
    // replaces the old content instead of appending to it.
    PdLocalizedJobSettings_t Summary(PdLanguage_e language = sc_english)
    {
        PdLocalizedJobSettings_t pairs = {{"stale", "entry"}};
        m_model.GetLocalizedJobSettings(language, m_reference, pairs);
        return pairs;
    }

    const PdLocalizationSource* m_previousSource = nullptr;
    PdAppModel m_model;
    // Declared after the model because members are built in this order and destroyed in reverse:
    // the scope ends while the model still exists.
    ScopedAppModel m_useModel{m_model};
    PdCoreData m_reference = PdGetCoreDefaults();
};

using Pairs = PdLocalizedJobSettings_t;

TEST_F(JobSettingsSummaryTest, EqualRecordsGiveNothingAndThePageSizeIsNeverListed)
{
    EXPECT_EQ(Summary(), Pairs());
    // Picks a value that differs from the default whatever that default is: 0 becomes 1, anything
    // else becomes 0.
    Current().Member<DtPageSize>().SetVal(Current().Member<DtPageSize>().Val() == 0 ? 1 : 0);
    // A changed first page gives no pair while the page range feature itself is unchanged; the
    // from-to test below shows where the number does appear.
    Current().Member<DtPageRangeFrom>().SetVal(5);
    EXPECT_EQ(Summary(), Pairs());
}

TEST_F(JobSettingsSummaryTest, TwoChoicesWithoutTextsShowCheckAndCross)
{
    // The edits are made in the opposite order to the expected pairs, so the list cannot simply
    // follow the order of changes.
    Current().Member<DtFullBleed>().Set(PdFullBleed_True);
    Current().Member<DtDuplex>().Set(PdDuplex_False);
    // Record order: 2-sided comes before full bleed.
    EXPECT_EQ(Summary(), (Pairs{{Label<DtDuplex>(), sc_cross}, {Label<DtFullBleed>(), sc_check}}));
    // A stored value beyond the choices has no text and gives no pair.
    Current().Member<DtDuplex>().SetVal(5);
    // Skipping one feature does not end the walk: full bleed comes later in the record and is
    // still listed.
    EXPECT_EQ(Summary(), (Pairs{{Label<DtFullBleed>(), sc_check}}));
}

TEST_F(JobSettingsSummaryTest, DuplexStaysWhenDisabledButNotWhenHiddenUnlikeOthers)
{
    Current().Member<DtFullBleed>().Set(PdFullBleed_True);
    Current().Member<DtDuplex>().Set(PdDuplex_False);
    // Both features differ and both are disabled, yet duplex alone remains. Hiding it afterwards
    // removes it too, and full bleed is still disabled, so the list ends up empty.
    m_model.GetTargetUiStates().Disable(Current().Member<DtDuplex>());
    m_model.GetTargetUiStates().Disable(Current().Member<DtFullBleed>());
    EXPECT_EQ(Summary(), (Pairs{{Label<DtDuplex>(), sc_cross}}));
    m_model.GetTargetUiStates().Hide(Current().Member<DtDuplex>());
    EXPECT_EQ(Summary(), Pairs());
}

TEST_F(JobSettingsSummaryTest, SecretsShowOnlyWhetherTheyAreSet)
{
    Current().Member<DtPdfPassword>().SetVal("secret");
    EXPECT_EQ(Summary(), (Pairs{{Label<DtPdfPassword>(), sc_check}}));
    // The two passwords must differ to be listed, but the mark depends on the working record:
    // empty there gives the cross, although the reference holds a password.
    m_reference.Member<DtPdfPassword>().SetVal("other");
    Current().Member<DtPdfPassword>().SetVal("");
    EXPECT_EQ(Summary(), (Pairs{{Label<DtPdfPassword>(), sc_cross}}));
}

TEST_F(JobSettingsSummaryTest, AClearedTextIsListedWithAnEmptyValue)
{
    // Clearing a text is a difference in its own right, so the pair stays with an empty value.
    // This is unlike a choice without a text, which gives no pair.
    m_reference.Member<DtSendEMailAddress>().SetVal("someone@example.org");
    EXPECT_EQ(Summary(), (Pairs{{Label<DtSendEMailAddress>(), ""}}));
    Current().Member<DtSendEMailAddress>().SetVal("other@example.org");
    EXPECT_EQ(Summary(), (Pairs{{Label<DtSendEMailAddress>(), "other@example.org"}}));
}

TEST_F(JobSettingsSummaryTest, CompanionValuesFollowTheirMainFeatureOnANamelessLine)
{
    Current().Member<DtBookletSplitting>().Set(PdBookletSplitting_True);
    // The companion's line has an empty name, so its position directly after the main feature is
    // what tells the reader where the 5 belongs.
    Current().Member<DtBookletSplittingPages>().SetVal(5);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtBookletSplitting>(), sc_check}, {"", "5 " + Text(737)}}));

    // The companion alone still lists the main feature's current choice.
    Current() = PdGetCoreDefaults();
    // The main feature still equals the reference here. It is listed all the same, because the
    // nameless line would otherwise have no heading.
    Current().Member<DtFrontSheets>().SetVal(3);
    const std::string choice = Text(DtFrontCoverTray::GetFeatureData().options[Current().Member<DtFrontCoverTray>().Val()].textId);
    // Guards the comparison below: with an empty choice text it would no longer show that the
    // current choice is named.
    ASSERT_FALSE(choice.empty());
    EXPECT_EQ(Summary(), (Pairs{{Label<DtFrontCoverTray>(), choice}, {"", "3 " + Text(765)}}));
}

TEST_F(JobSettingsSummaryTest, MeasuredValuesFollowTheUnitAndCountsNever)
{
    m_model.GetCurrentMeasureUnit().SetVal(1);
    // Stored in 1/10000 mm: 254000 / 10000 gives 25.4. For inches the value is first scaled by
    // 10/254 to 10000, then divided by 10000, which gives 1.00.
    Current().Member<DtHorizontalOverlap>().SetVal(254000);
    Current().Member<DtNumCopies>().SetVal(2);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtHorizontalOverlap>(), "1.00 " + Text(1854)}, {Label<DtNumCopies>(), "2 " + Text(1835)}}));
    m_model.GetCurrentMeasureUnit().SetVal(0);
    // Compares the first pair alone; the number of copies still differs and follows in record
    // order.
    EXPECT_EQ(Summary().front(), (std::pair<std::string, std::string>(Label<DtHorizontalOverlap>(), "25.4 " + Text(1852))));
}

TEST_F(JobSettingsSummaryTest, CreepAndGutterTakeTheirDecimalsFromTheirSettings)
{
    // 1.5 mm of gutter: one decimal at normal quality, two at high quality.
    Current().Member<DtGutter>().SetVal(15000);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtGutter>(), "1.5 " + Text(1041)}}));
    Current().Member<DtImposQuality>().SetVal(1);
    // The reference gets the same quality, so quality changes the gutter's decimals without
    // becoming a listed difference itself.
    m_reference.Member<DtImposQuality>().SetVal(1);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtGutter>(), "1.50 " + Text(1041)}}));
    // Creep: two decimals per sheet, one for all sheets; its input unit lists it.
    Current() = m_reference;
    // The input unit keeps its default, so the expectation branches on it: 12000 / 10000 reads
    // 1.20 with input unit 0 and 1.2 otherwise. The unit's own line appears because creep is shown
    // beneath it.
    Current().Member<DtCreep>().SetVal(12000);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtCreepInputUnit>(), GetChoiceText<DtCreepInputUnit>(Current())},
                                {"", (Current().Member<DtCreepInputUnit>().Val() == 0 ? "1.20 " + Text(1021) : "1.2 " + Text(1020))}}));
}

TEST_F(JobSettingsSummaryTest, PageRangeFromToReadsAsItsPages)
{
    // With this mode the two page numbers replace the choice's text in one pair; neither number
    // gets a pair of its own.
    Current().Member<DtPageRange>().SetVal(1);
    Current().Member<DtPageRangeFrom>().SetVal(3);
    Current().Member<DtPageRangeTo>().SetVal(7);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtPageRange>(), "3-7"}}));
}

TEST_F(JobSettingsSummaryTest, ATargetSizeWithoutChoiceReadsAsTheFinalPageSize)
{
    Current().Member<DtTargetPaperSize>().SetVal(28);
    // Read after the size has been changed and from the same record the summary uses, so both
    // describe the same final page.
    const std::string name = std::string(m_model.GetPreviewPageSizeDescription(&Current(), PdAppModel::PageSizeDescription_Name).utf8_str());
    const std::string size = std::string(m_model.GetPreviewPageSizeDescription(&Current(), PdAppModel::PageSizeDescription_Size).utf8_str());
    ASSERT_FALSE(name.empty());
    const Pairs pairs = Summary();
    // Stops the test here if nothing is listed, because calling front() on an empty list is
    // undefined.
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.front(), (std::pair<std::string, std::string>(Label<DtTargetPaperSize>(), name + " (" + size + ")")));
}

TEST_F(JobSettingsSummaryTest, TheTrimLineAndCoverSizesReadAsNameAndSize)
{
    Current().Member<DtTrimLine>().SetVal(1);
    Current().Member<DtTrimLineSize>().SetVal(27);
    // Sizes use the same 1/10000 mm scale: 2100000 reads 210.0 and 2970000 reads 297.0, joined by
    // an x with one unit text after both.
    Current().Member<DtTrimLineCustomPageSizeWidth>().SetVal(2100000);
    Current().Member<DtTrimLineCustomPageSizeHeight>().SetVal(2970000);
    Current().Member<DtPerfectBindMode>().SetVal(1);
    Current().Member<DtPerfectBindCustomPageSizeWidth>().SetVal(2159000);
    Current().Member<DtPerfectBindCustomPageSizeHeight>().SetVal(2794000);
    const Pairs pairs = Summary();
    // Looks a value up by label, since switching on the trim line and the binding mode may list
    // further pairs around the two sizes.
    const auto valueOf = [&pairs](const std::string& label) {
        for (const auto& pair : pairs)
            if (pair.first == label)
                return pair.second;
        // A marker instead of an empty string, because an empty value is a legitimate result and
        // must not be mistaken for a missing pair.
        return std::string("(not listed)");
    };
    EXPECT_EQ(valueOf(Label<DtTrimLineSize>()), Text(889) + " (210.0x297.0 " + Text(710) + ")");
    EXPECT_EQ(valueOf(Label<DtPerfectBindPaperSize>()), Text(1097) + " (215.9x279.4 " + Text(710) + ")");
}

TEST_F(JobSettingsSummaryTest, PaperProfilesAreNamedFromTheCacheOrNotAtAll)
{
    // The record holds just the profile's number. While no profile in the list has number 5 there
    // is no name to show, so the difference is left out.
    Current().Member<DtMainPaperProfileIndex>().SetVal(5);
    EXPECT_EQ(Summary(), Pairs());

    PdPaperProfileData profile;
    profile.number = 5;
    std::strcpy(profile.name, "Glossy 200");
    PdPaperProfileData::FavoriteSpecialData favorite;
    favorite.number = 3;
    std::strcpy(favorite.name, "Brochures");
    profile.favorites.push_back(favorite);
    m_model.GetPaperProfileList().push_back(profile);
    const Pairs named = Summary();
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.front(), (std::pair<std::string, std::string>(Label<DtMainPaperProfileIndex>(), "Glossy 200")));

    // With type 1 the name comes from the profile's favourite with the matching number: profile 5
    // and favourite 3 give Brochures instead of Glossy 200.
    Current().Member<DtMainPaperProfileType>().SetVal(1);
    Current().Member<DtMainPaperProfileFavoriteSpecial>().SetVal(3);
    const Pairs grouped = Summary();
    ASSERT_FALSE(grouped.empty());
    EXPECT_EQ(grouped.front(), (std::pair<std::string, std::string>(Label<DtMainPaperProfileIndex>(), "Brochures")));

    // Every selection of a profile by index names it the same way.
    PdForEachPaperProfileSelection([this](auto selection) {
        using Selection = decltype(selection);
        // The lambda runs once per selection type and takes the index, type and favourite features
        // from it. Edits pile up in the one record, so the wanted pair is searched for rather than
        // expected in front.
        Current().Member<typename Selection::Index>().SetVal(5);
        Current().Member<typename Selection::Type>().SetVal(1);
        Current().Member<typename Selection::FavoriteSpecial>().SetVal(3);
        const Pairs pairs = Summary();
        const std::pair<std::string, std::string> wanted(Label<typename Selection::Index>(), "Brochures");
        EXPECT_NE(std::find(pairs.begin(), pairs.end(), wanted), pairs.end())
            << typename Selection::Index().GetFeatureName();
    });
}

TEST_F(JobSettingsSummaryTest, DeviceNamesShowAsTheirChoiceOrAsStored)
{
    // A target-settings name that is the code of a choice shows the choice's text; any other as
    // stored.
    m_reference.Member<DtTargetSettings>().SetVal("Calibrated");
    // The difference was made in the reference, but the value shown is the working record's: its
    // default name is the code of a choice and therefore reads as that choice's text.
    EXPECT_EQ(Summary(), (Pairs{{Label<DtTargetSettings>(), Text(323)}}));
    // Named target settings need the relay unit that validates colour.
    m_model.GetInstallableOptions().Member<DtRelayUnit>().Set(PdRelayUnit_ZV_208_ZV_223);
    Current().Member<DtTargetSettings>().SetVal("House Target 2");
    EXPECT_EQ(Summary(), (Pairs{{Label<DtTargetSettings>(), "House Target 2"}}));

    // Both records are reset because the first half changed both; a leftover target name would
    // show up in the exact comparisons below.
    Current() = PdGetCoreDefaults();
    m_reference = PdGetCoreDefaults();
    // As with paper profiles, an index without a matching list entry gives no pair; once a profile
    // with index 7 is in the list, its name is shown.
    Current().Member<DtTrimUnitProfileId>().SetVal(7);
    EXPECT_EQ(Summary(), Pairs());
    PdTrimmingProfile trim;
    trim.index = 7;
    std::strcpy(trim.name, "Trim A4 edges");
    m_model.GetTrimmingProfileList().push_back(trim);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtTrimUnitProfileId>(), "Trim A4 edges"}}));
}

TEST_F(JobSettingsSummaryTest, RepeatedPagesNameTheirLastPage)
{
    Current().Member<DtPageSpecificRepeatMode>().SetVal(1);
    // The last page is appended to the mode's text and gets no line of its own, although it
    // differs from the reference as well.
    Current().Member<DtPageSpecificRepeatToPage>().SetVal(5);
    EXPECT_EQ(Summary(), (Pairs{{Label<DtPageSpecificRepeatMode>(), Text(1828) + " 5"}}));
}

TEST_F(JobSettingsSummaryTest, PrintedCoversNameTheirTray)
{
    Current().Member<DtFrontCoverPrinted>().SetVal(1);
    const Pairs pairs = Summary();
    // Exactly one pair: the tray's label appears in brackets within the name and adds no separate
    // line.
    ASSERT_EQ(pairs.size(), 1U);
    EXPECT_EQ(pairs.front().first, "(" + LocalizeFeature(sc_english, DtFrontCoverTray::GetFeatureData().labelTextId) +
                                       ") " + Label<DtFrontCoverPrinted>());
}

TEST_F(JobSettingsSummaryTest, PageSpecificEntriesShowWhichKindsThereAre)
{
    PdTrayRanges_t entries;
    entries.emplace_back(PdTrayData(), PdPageRanges_t{PdPageRange(2, 3)});
    // Confirms that a default tray entry is not a tab, so the single expected pair stands for the
    // tray kind.
    ASSERT_FALSE(entries.front().value.IsTab());
    // SetVal receives a bare pointer without a length, so the buffer is given the feature's full
    // byte count, not just the size of the one entry.
    std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_count);
    ASSERT_TRUE(PdEncodeFromList(entries, bytes.data(), bytes.size(), nullptr));
    Current().Member<DtPageSpecificTrays>().SetVal(bytes.data());
    EXPECT_EQ(Summary(), (Pairs{{Text(835), sc_check}}));
}

// The summary asked for in German or Japanese names every feature, choice, unit and tray in that
// language, whatever language the dialog shows.
TEST_F(JobSettingsSummaryTest, GermanAndJapaneseNameFeaturesChoicesUnitsAndTraysInTheirOwnWords)
{
    Current().Member<DtNumCopies>().SetVal(2);
    Current().Member<DtHorizontalOverlap>().SetVal(254000);
    Current().Member<DtStaple>().SetVal(1);
    Current().Member<DtFrontCoverPrinted>().SetVal(1);
    Current().Member<DtBookletSplitting>().Set(PdBookletSplitting_True);
    Current().Member<DtBookletSplittingPages>().SetVal(5);
    const Pairs english = Summary();
    // Six changes give six pairs, one of them nameless. This list is the pattern for order and
    // empty names in the loop below.
    ASSERT_EQ(english.size(), 6u);
    const auto labelOf = [](const PdEnumFeature& definition, PdLanguage_e language) {
        return LocalizeFeature(language, PdTextTable::GetFeatureInfoLocId(definition.labelTextId));
    };
    for (const int value : {3, 8}) {
        const auto language = static_cast<PdLanguage_e>(value);
        SCOPED_TRACE(value);
        const Pairs pairs = Summary(language);
        const Pairs expected = {
            {Text(DtNumCopies::GetFeatureData().labelTextId, language), "2 " + Text(1835, language)},
            {Text(DtHorizontalOverlap::GetFeatureData().labelTextId, language), "25.4 " + Text(1852, language)},
            {Text(DtStaple::GetFeatureData().labelTextId, language),
             Text(DtStaple::GetFeatureData().options[1].textId, language)},
            {"(" + labelOf(DtFrontCoverTray::GetFeatureData(), language) + ") " +
                 Text(DtFrontCoverPrinted::GetFeatureData().labelTextId, language),
             sc_check},  // two choices without texts
            {Text(DtBookletSplitting::GetFeatureData().labelTextId, language), sc_check},
            {"", "5 " + Text(737, language)},
        };
        // Has to hold before the paired loop below, which tests the end of one list alone while
        // advancing through both.
        ASSERT_EQ(pairs.size(), english.size());
        for (const auto& pair : expected)
            EXPECT_NE(std::find(pairs.begin(), pairs.end(), pair), pairs.end()) << pair.first << " = " << pair.second;
        // In record order, as in US English, and not one name is the US English one.
        for (auto pair = pairs.begin(), us = english.begin(); pair != pairs.end(); ++pair, ++us) {
            EXPECT_EQ(pair->first.empty(), us->first.empty()) << us->first;
            // The expected texts come from the same tables, so a fallback to English would satisfy
            // the search above. Requiring a different name exposes it; nameless companion lines
            // have nothing to compare.
            if (!us->first.empty())
                EXPECT_NE(pair->first, us->first);
        }
        // The same check for a choice's text, which the loop over names does not cover.
        EXPECT_NE(Text(DtStaple::GetFeatureData().options[1].textId, language),
                  Text(DtStaple::GetFeatureData().options[1].textId));
    }
}

TEST(JobSettingsSummaryTablesTest, TheTablesNameTheirFeatures)
{
    struct Case {
        const char* name;
        bool neverListed;
        bool companion;
        bool choiceList;
    };
    // Near matches show that whole names count: PageSize is never listed but PageSizeName is not
    // in that table, and BookletSplittingPages is a companion while BookletSplitting is not. A
    // null name belongs to none of the tables.
    const Case cases[] = {
        {"PageSize", true, false, false},          {"WeightUnitMBT", true, false, false},
        {"Tab2TextPosition", true, false, false},  {"RelayServerSettings", true, false, false},
        {"Duplex", false, false, false},           {"BookletSplittingPages", false, true, false},
        {"PdfVt2FilePath", false, true, false},    {"BookletSplitting", false, false, false},
        {"TargetSettings", false, false, true},    {"DestinationProfile", false, false, true},
        {"PageSizeName", false, false, false},     {nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        // The trace message needs a real string, so the null case is given a printable name.
        SCOPED_TRACE(c.name != nullptr ? c.name : "null");
        EXPECT_EQ(PdIsNeverListedInSummary(c.name), c.neverListed);
        EXPECT_EQ(PdIsSummaryCompanion(c.name), c.companion);
        EXPECT_EQ(PdIsSummaryChoiceListText(c.name), c.choiceList);
    }
}

TEST(LocalizedValueWithUnitTest, ChosenGroupDecidesDecimalsAndUnitText)
{
    // The first group allows one to three decimals, the second, used for inches, exactly two.
    // Neither has a unit text, so the results end without a blank.
    const PdRangeOptions options = PdRangeOptions::Measuring(sc_noTextId, 1, 1, 3, sc_noTextId, 1, 2, 2);
    EXPECT_EQ(GetLocalizedValueWithUnit<unsigned int>(sc_english, false, 15000U, 10000, options), "1.5");
    // Decimals grow only as far as the value needs: 15120 / 10000 takes three, while 15000 above
    // stops at the minimum of one.
    EXPECT_EQ(GetLocalizedValueWithUnit<unsigned int>(sc_english, false, 15120U, 10000, options), "1.512");
    EXPECT_EQ(GetLocalizedValueWithUnit<unsigned int>(sc_english, true, 254000U, 10000, options), "1.00");
    // The sign survives the conversion: -25400 scaled by 10/254 is -1000, and divided by 10000
    // that is -0.10.
    EXPECT_EQ(GetLocalizedValueWithUnit<int>(sc_english, true, -25400, 10000, options), "-0.10");
    // A count has unit value 1 and no decimals, so the number comes out as stored, without a
    // decimal point.
    EXPECT_EQ(GetLocalizedValueWithUnit<unsigned short>(sc_english, false, static_cast<unsigned short>(7), 1,
                                                        PdRangeOptions::Counting(sc_noTextId, 1, 0, 0)),
              "7");
}

}  // namespace
