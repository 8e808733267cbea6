/*
 * Checks how a record of print settings becomes the title and value pairs of the print dialog's
 * summary. Most tests run PDConvertToSummary on the default record or a changed copy and look a
 * pair up by its localized title; expected texts come from the feature definitions through the
 * same text tables, so rewording a text breaks no test. The others cover the number conversion
 * alone, the dictionary that carries the pairs, and the panel's SummaryInfo, which puts three rows
 * of its own before the converted pairs.
 */
#include "print_panel/summary.h"

#include "core/defaults/core_defaults.h"
#include "core/record/feature_list.h"
#include "print_panel/panel_texts.h"
#include "print_panel/record_pieces.h"
#include "print_panel/tests/panel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr PdLanguage_e sc_usEnglish = static_cast<PdLanguage_e>(0);

// Feature definitions hold summary text ids, not panel text ids, so each id goes through
// PdPanelSummaryTextId before the lookup. It serves labels and choice texts alike.
std::string Text(unsigned long id, int language = 0)
{
    return PdPanelText(static_cast<PdLanguage_e>(language), PdPanelSummaryTextId(id));
}

// Gives the first pair with this title, or null when there is none. The pointer leads into the
// caller's vector, so it is valid only while that vector lives unchanged.
const PdSummaryPair_t* FindTitle(const PdSummaryPairs_t& pairs, const std::string& title)
{
    const auto found =
        std::find_if(pairs.begin(), pairs.end(), [&](const PdSummaryPair_t& p) { return p.first == title; });
    return found == pairs.end() ? nullptr : &*found;
}

PdCoreData CustomTarget()
{
    PdCoreData record(PdGetCoreDefaults());
    // Choice 28 is the one whose summary is built from the name and the two sizes below, not from
    // a choice text alone.
    record.Member<DtTargetPaperSize>().SetVal(28);
    record.Member<DtTargetPaperSizeName>().SetVal("A");
    // Sizes are in ten-thousandths of a millimetre: 2100000 is 210 mm, which is 21.0 cm, or 8.27
    // inches after dividing by 254000.
    record.Member<DtCustomTargetPaperSizeWidth>().SetVal(2100000);
    record.Member<DtCustomTargetPaperSizeHeight>().SetVal(2970000);
    return record;
}

}  // namespace

// Pins the number of features that can give a pair. The same 78 is the upper bound for the default
// record and part of the label count further down, so a feature added or removed changes all
// three.
TEST(SummaryFeatures, SeventyEightFeaturesTheirOwnPpdKeywordCanShow)
{
    std::size_t count = 0;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        // The test is made at compile time, so the body is not instantiated for other storage
        // kinds and their definitions need not have the members it reads.
        if constexpr (!PdIsLeftOutOfSummary<Dt>() && (Dt::sc_storageKind == PdStorageKind_e::Enumerated ||
                                                      Dt::sc_storageKind == PdStorageKind_e::Range)) {
            const char* keyword = Dt::GetFeatureData().languages.ppdCode;
            if (keyword != nullptr && keyword[0] != '\0')
                ++count;
        }
    });
    EXPECT_EQ(count, 78u);
    // The texts and byte arrays show nothing.
    EXPECT_EQ(PdCountFeaturesIf([](auto tag) {
                  using Dt = typename decltype(tag)::Trait_t;
                  return Dt::sc_storageKind == PdStorageKind_e::Text || Dt::sc_storageKind == PdStorageKind_e::Bytes;
              }),
              62u);
}

TEST(SummaryTest, TheDefaultRecordShowsTheFeaturesThePpdKnowsInRecordOrder)
{
    // Starts with a leftover pair to show that the conversion replaces the vector's content
    // instead of appending to it.
    PdSummaryPairs_t pairs{{"stale", "pair"}};
    PDConvertToSummary(PdGetCoreDefaults(), pairs, sc_usEnglish);
    ASSERT_FALSE(pairs.empty());
    EXPECT_LE(pairs.size(), 78u);
    EXPECT_EQ(FindTitle(pairs, "stale"), nullptr);

    // Staple and the job-information line count the PPD knows.
    const PdSummaryPair_t* staple = FindTitle(pairs, Text(DtStaple::GetFeatureData().labelTextId));
    ASSERT_NE(staple, nullptr);
    EXPECT_EQ(staple->second, Text(DtStaple::GetFeatureData().options[0].textId));
    const PdSummaryPair_t* lines = FindTitle(pairs, Text(DtNumLines::GetFeatureData().labelTextId));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->second, std::to_string(DtNumLines::GetFeatureData().defaultValue));
    // Both pointers lead into the same vector, so comparing them compares positions: staple comes
    // before the line count.
    EXPECT_LT(staple, lines);
    const PdSummaryPair_t* target = FindTitle(pairs, Text(DtTargetPaperSize::GetFeatureData().labelTextId));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->second, Text(DtTargetPaperSize::GetFeatureData().options[0].textId));
    // Paper size and input slot give no pair here; SummaryInfo adds these rows itself, and a pair
    // from the record would list them twice.
    for (const unsigned long label :
         {DtPageSize::GetFeatureData().labelTextId, DtInputSlot::GetFeatureData().labelTextId})
        EXPECT_EQ(FindTitle(pairs, Text(label)), nullptr) << label;
    // A choice without a text (the two-sided choices) is left out.
    EXPECT_EQ(FindTitle(pairs, Text(DtDuplex::GetFeatureData().labelTextId)), nullptr);
    for (const PdSummaryPair_t& pair : pairs) {
        EXPECT_FALSE(pair.first.empty());
        EXPECT_FALSE(pair.second.empty());
    }
}

TEST(SummaryTest, TheLanguageAndTheSummaryRowsAreThoseAsked)
{
    PdSummaryPairs_t pairs;
    PDConvertToSummary(PdGetCoreDefaults(), pairs, static_cast<PdLanguage_e>(8));
    const PdSummaryPair_t* staple = FindTitle(pairs, Text(DtStaple::GetFeatureData().labelTextId, 8));
    ASSERT_NE(staple, nullptr);
    EXPECT_EQ(staple->second, Text(DtStaple::GetFeatureData().options[0].textId, 8));
}

// The print dialog keeps the summary by its titles: two features whose US English titles differ
// must differ in every language too, or the later one's value is shown under the title of both.
TEST(SummaryTest, FeaturesWithTitlesOfTheirOwnInUsEnglishKeepThemInEveryLanguage)
{
    // Starts with the three rows SummaryInfo puts in front, since they share the dictionary with
    // the converted pairs and could clash with their titles.
    std::vector<unsigned long> labels = {DtPageSize::GetFeatureData().labelTextId,
                                         DtOrientation::GetFeatureData().labelTextId,
                                         DtInputSlot::GetFeatureData().labelTextId};
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (!PdIsLeftOutOfSummary<Dt>() && (Dt::sc_storageKind == PdStorageKind_e::Enumerated ||
                                                      Dt::sc_storageKind == PdStorageKind_e::Range)) {
            if (pd_summary_detail::HasPpdKeyword(Dt::GetFeatureData().languages))
                labels.push_back(Dt::GetFeatureData().labelTextId);
        }
    });
    ASSERT_EQ(labels.size(), 3u + 78u);
    for (int language = 1; language < 9; ++language) {
        std::map<std::string, std::pair<std::string, unsigned long>> english;  // by the language's title
        for (const unsigned long label : labels) {
            const std::string title = PdSummaryTitle(static_cast<PdLanguage_e>(language), label);
            const std::string us = PdSummaryTitle(sc_usEnglish, label);
            // emplace keeps the first entry for a title, so a later label is compared with the
            // first one that used it. Two labels that already share a US English title may share a
            // translated one; two with different US titles may not.
            const auto [seen, added] = english.emplace(title, std::make_pair(us, label));
            EXPECT_TRUE(added || seen->second.first == us)
                << language << ": \"" << title << "\" titles row " << seen->second.second << " \""
                << seen->second.first << "\" and row " << label << " \"" << us << "\"";
        }
    }
}

TEST(SummaryTest, AValueAtOrAboveItsChoiceCountIsLeftOut)
{
    const struct {
        unsigned int staple;
        unsigned int target;
        bool shown;
    } cases[] = {{1, 2, true}, {DtStaple::GetFeatureData().optionCount, 29, false}, {255, 255, false}};
    // One flag covers both features, so each row needs two valid or two invalid values. For the
    // target, 28 is still a choice and 29 is the first value past the end; 255 is the largest a
    // byte holds.
    for (const auto& c : cases) {
        PdCoreData record(PdGetCoreDefaults());
        record.Member<DtStaple>().SetVal(static_cast<unsigned char>(c.staple));
        record.Member<DtTargetPaperSize>().SetVal(static_cast<unsigned char>(c.target));
        PdSummaryPairs_t pairs;
        PDConvertToSummary(record, pairs, sc_usEnglish);
        EXPECT_EQ(FindTitle(pairs, Text(DtStaple::GetFeatureData().labelTextId)) != nullptr, c.shown) << c.staple;
        EXPECT_EQ(FindTitle(pairs, Text(DtTargetPaperSize::GetFeatureData().labelTextId)) != nullptr, c.shown)
            << c.target;
    }
}

TEST(SummaryTest, ANumberIsShownInWholeUnitsOfItsDefinition)
{
    const struct {
        unsigned int value;
        std::uint32_t unit;
        const char* keyword;
        const char* shown;  // null: no pair
    } cases[] = {
        {2100000, 10000, "QXTest", "210"}, {2109999, 10000, "QXTest", "210"}, {7, 0, "QXTest", "7"},
        {7, 1, "QXTest", "7"},             {2100000, 10000, nullptr, nullptr}, {0, 10000, "QXTest", "0"},
    };
    for (const auto& c : cases) {
        const PdRangeFeature<unsigned int> definition{PdPdlLanguages::Ppd(c.keyword), 1234, PdPdlFactors(1), c.unit, 0,
                                                      600000000, 0, {}, PdRangeOptions::NoUi()};
        PdSummaryPairs_t pairs;
        LocalizeContext context(pairs, PdGetCoreDefaults(), sc_usEnglish);
        ConvertToSummaryRange(c.value, definition, context);
        if (c.shown == nullptr) {
            EXPECT_TRUE(pairs.empty());
        } else {
            ASSERT_EQ(pairs.size(), 1u);
            EXPECT_EQ(pairs[0], PdSummaryPair_t(Text(1234), c.shown)) << c.value;
        }
    }
}

TEST(SummaryTest, ACustomTargetSizeIsShownInCentimetresInAMetricLocale)
{
    PdSummaryPairs_t pairs;
    PDConvertToSummary(CustomTarget(), pairs, sc_usEnglish);
    const PdSummaryPair_t* target = FindTitle(pairs, Text(DtTargetPaperSize::GetFeatureData().labelTextId));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->second, "A (21.0x29.7 " + PdPanelText(sc_usEnglish, sc_panelUnitCentimetreTextId) + ")");
}

TEST(SummaryTest, ACustomTargetSizeIsShownInInchesInAUsLocale)
{
    PdSummaryPairs_t pairs;
    PDConvertToSummary(CustomTarget(), pairs, sc_usEnglish);
    const PdSummaryPair_t* target = FindTitle(pairs, Text(DtTargetPaperSize::GetFeatureData().labelTextId));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->second, "A (8.27x11.69 " + PdPanelText(sc_usEnglish, sc_panelUnitInchTextId) + ")");
}

// AppendObject takes the value first, then the key. A repeated key therefore yields two rows that
// both show the last value, which is why titles have to be distinct in every language.
TEST(SummaryDict, ARepeatedKeyIsListedTwiceCountedOnceAndKeepsTheLastValue)
{
    com_talmo_ovrx_qav770_129_summaryDict summary(2);
    summary.AppendObject("one", "key");
    summary.AppendObject("other", "second");
    summary.AppendObject("two", "key");
    EXPECT_EQ(summary.Keys(), (std::vector<std::string>{"key", "second", "key"}));
    EXPECT_EQ(summary.Count(), 2u);
    ASSERT_NE(summary.ObjectForKey("key"), nullptr);
    EXPECT_EQ(*summary.ObjectForKey("key"), "two");
    EXPECT_EQ(summary.ObjectForKey("missing"), nullptr);
}

TEST(SummaryInfo, PaperOrientationAndInputSlotFirstThenThePairsAfterThePiecesAreRewritten)
{
    // The scoped source is given the address of texts, so texts is declared first and destroyed
    // last.
    const RowNamingTexts texts(3);
    const ScopedTextSource scoped(&texts);
    PanelDialog dialog;
    ASSERT_NE(dialog.panel, nullptr);
    // The paper row repeats this name as it stands, while orientation and input slot are shown by
    // their choice texts in language 3.
    dialog.pageFormat.paper.name = "A4 as the dialog names it";
    dialog.pageFormat.orientation = PmOrientation_Landscape;
    dialog.settings.SetString("InputSlot", "Tray2");

    const com_talmo_ovrx_qav770_129_summaryDict summary = dialog.panel->SummaryInfo();

    EXPECT_NE(ValueOf(dialog.settings, PdRecordPieceKey(146)), "<none>");
    const PdCoreData& record = dialog.panel->GetCoreData();
    // The dialog's "Tray2" has reached the record as choice 2, the same index the expected input
    // slot text uses below.
    EXPECT_EQ(record.Member<DtInputSlot>().Val(), 2);
    const std::vector<std::string>& keys = summary.Keys();
    ASSERT_GE(keys.size(), 3u);
    const struct {
        unsigned long label;
        std::string value;
    } heads[] = {
        {DtPageSize::GetFeatureData().labelTextId, "A4 as the dialog names it"},
        {DtOrientation::GetFeatureData().labelTextId, Text(DtOrientation::GetFeatureData().options[1].textId, 3)},
        {DtInputSlot::GetFeatureData().labelTextId, Text(DtInputSlot::GetFeatureData().options[2].textId, 3)},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(keys[i], Text(heads[i].label, 3));
        ASSERT_NE(summary.ObjectForKey(keys[i]), nullptr);
        // Since the last value for a key wins, this also shows that no converted pair with the
        // same title has replaced one of the three head rows.
        EXPECT_EQ(*summary.ObjectForKey(keys[i]), heads[i].value);
    }
    PdSummaryPairs_t pairs;
    // Converts the panel's record again in the same language to get the expected tail: keys[3]
    // must be pairs[0].first, and so on. The size check comes first because the loop reads keys[i
    // + 3] unchecked.
    PDConvertToSummary(record, pairs, static_cast<PdLanguage_e>(3));
    ASSERT_EQ(keys.size(), pairs.size() + 3);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        EXPECT_EQ(keys[i + 3], pairs[i].first);
}
