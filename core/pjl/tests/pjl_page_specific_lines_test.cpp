#include "core/pjl/pjl_page_specific_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/pjl/pjl_handlers.h"
#include "core/ranges/forms_lines.h"

namespace {

using Entry_t = PdRangeOf<PdTrayData>;
using Line_t = std::pair<std::string, std::string>;

template <class E>
constexpr E As(int value)
{
    return static_cast<E>(value);
}

Entry_t Entry(int printType, const PdPageRanges_t& ranges, int slot)
{
    Entry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(printType);
    entry.value.inputSlot = static_cast<std::uint8_t>(slot);
    entry.value.staple = PdPPSStaple_None;
    entry.value.punch = PdPPSPunch_None;
    entry.ranges = ranges;
    return entry;
}

// A right-bound record whose tray media are all unset, holding the list.
PdCoreData Record(const PdTrayRanges_t& list)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtBinding>().Set(PdBinding_Right);
    record.Member<DtMediaTypeTray2>().SetVal(0);
    record.Member<DtMediaWeightTray2>().SetVal(0);
    record.Member<DtMediaColorTray2>().SetVal(0);
    record.Member<DtMediaPrepunchedTray2>().SetVal(0);
    std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_count);
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    record.Member<DtPageSpecificTrays>().SetVal(bytes.data());
    return record;
}

std::string WriteTrays(const PdCoreData& record, PdSetupCodeMode_e mode = PdSetupCodeMode_Filter)
{
    std::string out;
    HandlePjlCodeArray<DtPageSpecificTrays>(DtPageSpecificTrays::GetFeatureData(), nullptr, nullptr, &out, &record,
                                            PdJobTicketLanguage_PostScript, mode);
    return out;
}

// The key and the raw value of each "@PJL SET" line.
std::vector<Line_t> Lines(const std::string& text)
{
    std::vector<Line_t> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        const std::string body = line.substr(std::string("@PJL SET ").size());
        const std::string::size_type equals = body.find('=');
        lines.emplace_back(body.substr(0, equals), body.substr(equals + 1));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return lines;
}

// The last field of a PERPAGESET value, quotes removed.
std::string PagesOf(const std::string& quotedValue)
{
    const std::string value = quotedValue.substr(1, quotedValue.size() - 2);
    return value.substr(value.rfind(',') + 1);
}

const std::string sc_example = "PRINT,RIGHT,ON,TRAY2,NOSET,NOSET,NOSET,OFF,NONE,OFF,OFF,CONT,3-5";

}  // namespace

TEST(PjlPageSpecificLines, ValueOfTheExample)
{
    const PdCoreData record = Record({});
    EXPECT_EQ(GetPPSLine(PdPPSPrintType_PrintDoubleSided, "RIGHT", PdUniversalTray_Tray2, As<PdTPPSTabType_e>(2),
                         PdPPSStaple_None, PdPPSPunch_None, PdPPSFinishStapling_Off, "3-5", record, nullptr),
              sc_example);
}

TEST(PjlPageSpecificLines, ValueIsEmptyWithoutBindingCodeOrWithTooLongPages)
{
    const PdCoreData record = Record({});
    auto value = [&](const char* binding, const char* pages) {
        return GetPPSLine(PdPPSPrintType_PrintSingleSided, binding, PdUniversalTray_Tray1, As<PdTPPSTabType_e>(2),
                          PdPPSStaple_None, PdPPSPunch_None, PdPPSFinishStapling_Off, pages, record, nullptr);
    };
    const std::string longest(113, '1');
    const std::string tooLong(114, '1');
    EXPECT_EQ(value(nullptr, "1"), "");
    EXPECT_EQ(value("", "1"), "");
    EXPECT_EQ(value("LEFT", nullptr), "");
    EXPECT_EQ(value("LEFT", tooLong.c_str()), "");
    EXPECT_NE(value("LEFT", longest.c_str()), "");
}

TEST(PjlPageSpecificLines, KindSidesStaplePunchTabAndFinishFields)
{
    PdCoreData record = Record({});
    record.Member<DtTab1NumOfTabs>().SetVal(5);
    record.Member<DtTab2NumOfTabs>().SetVal(1);
    const struct {
        int printType, tabType, staple, punch, finish, binding;
        std::string expected;  // fields 1, 3 and 9 to 12
    } cases[] = {
        {0, 2, 0, 0, 0, PdBinding_Right, "THRU,THRU,NONE,THRU,THRU,CONT"},
        {1, 2, 1, 1, 0, PdBinding_Right, "BLANK,OFF,NONE,OFF,OFF,CONT"},
        {2, 2, 2, 2, 1, PdBinding_Right, "BLANK,OFF,NONE,LEFT1POINT,2,END"},
        {3, 2, 3, 3, 0, PdBinding_Right, "PRINT,OFF,NONE,RIGHT1POINT,3,CONT"},
        {4, 2, 4, 4, 0, PdBinding_Right, "PRINT,ON,NONE,RIGHT1POINT,4,CONT"},
        {4, 2, 4, 4, 0, PdBinding_Left, "PRINT,ON,NONE,LEFT1POINT,4,CONT"},
        {4, 2, 4, 4, 0, PdBinding_Top, "PRINT,ON,NONE,LEFT1POINT,4,CONT"},
        {5, 0, 5, 5, 0, PdBinding_Right, "PRINT,OFF,TAB5,ANY2POINTPITCH3,10,CONT"},
        {6, 1, 6, 6, 0, PdBinding_Right, "THRU,THRU,TAB,ANY2POINTPITCH2,11,CONT"},
        {7, 3, 7, 7, 0, PdBinding_Right, "THRU,THRU,NONE,ANY2POINTPITCH1,THRU,CONT"},
    };
    for (const auto& c : cases) {
        record.Member<DtBinding>().SetVal(static_cast<unsigned char>(c.binding));
        const std::string value =
            GetPPSLine(As<PdPPSPrintType_e>(c.printType), "B", PdUniversalTray_Tray2, As<PdTPPSTabType_e>(c.tabType),
                       As<PdPPSStaple_e>(c.staple), As<PdPPSPunch_e>(c.punch), As<PdPPSFinishStapling_e>(c.finish), "7",
                       record, nullptr);
        std::vector<std::string> fields;
        std::string::size_type start = 0;
        for (std::string::size_type comma; (comma = value.find(',', start)) != std::string::npos; start = comma + 1)
            fields.push_back(value.substr(start, comma - start));
        fields.push_back(value.substr(start));
        ASSERT_EQ(fields.size(), 13u) << value;
        EXPECT_EQ(fields[0] + "," + fields[2] + "," + fields[8] + "," + fields[9] + "," + fields[10] + "," + fields[11],
                  c.expected)
            << c.printType;
    }
}

TEST(PjlPageSpecificLines, ValuesOfAnEntry)
{
    const PdCoreData record = Record({});
    std::list<std::string> values{"stale"};
    auto get = [&](int printType, const PdPageRanges_t& ranges) {
        GetPPSLine(As<PdPPSPrintType_e>(printType), "LEFT", PdUniversalTray_Tray1, As<PdTPPSTabType_e>(2),
                   PdPPSStaple_None, PdPPSPunch_None, PdPPSFinishStapling_Off, ranges, record, nullptr, values);
    };
    get(PdPPSPrintType_PrintSingleSided, {});
    EXPECT_TRUE(values.empty());
    get(PdPPSPrintType_InsertBlankBeforeFstPage, {});
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.front().substr(values.front().rfind(',') + 1), "F");
    get(PdPPSPrintType_InsertBlankBeforeFstPage, {PdPageRange(4, 9)});
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.front().substr(values.front().rfind(',') + 1), "F");
    get(PdPPSPrintType_InsertBlankSheet, {PdPageRange(2), PdPageRange(5, 8)});
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.front().substr(values.front().rfind(",2") + 1), "2,5-8");
}

TEST(PjlPageSpecificLines, LongPageListsSplitIntoDescendingChunks)
{
    const PdCoreData record = Record({});
    PdPageRanges_t ranges;
    for (unsigned short page = 1000; page < 1400; page += 3)  // 134 pages of four digits
        ranges.push_back(PdPageRange(page));
    std::list<std::string> values;
    GetPPSLine(PdPPSPrintType_PrintSingleSided, "LEFT", PdUniversalTray_Tray1, As<PdTPPSTabType_e>(2), PdPPSStaple_None,
               PdPPSPunch_None, PdPPSFinishStapling_Off, ranges, record, nullptr, values);
    ASSERT_EQ(values.size(), 7u);  // 22 pages per chunk (22 * 5 - 1 = 109; 23 would take 114)
    std::vector<unsigned int> seen;
    for (const std::string& value : values) {
        const std::string pages = value.substr(value.find(",CONT,") + 6);
        EXPECT_LE(pages.size(), sc_nPerPageSetMaxPagesLength);
        unsigned int previous = 0x10000;
        std::string::size_type start = 0;
        for (;;) {
            const std::string::size_type comma = pages.find(',', start);
            const unsigned int page = static_cast<unsigned int>(std::stoul(pages.substr(start, comma - start)));
            EXPECT_LT(page, previous) << pages;
            previous = page;
            seen.push_back(page);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    EXPECT_EQ(seen.size(), ranges.size());
    EXPECT_EQ(seen.front(), ranges.back().from);  // the last page first
}

TEST(PjlPageSpecificLines, EmptyBindingCodeWritesNoLine)
{
    const PdCoreData record = Record({});
    const Entry_t entry = Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(2)}, 1);
    std::list<std::string> values;
    GetPPSLine(PdPPSPrintType_PrintSingleSided, "", PdUniversalTray_Tray1, As<PdTPPSTabType_e>(2), PdPPSStaple_None,
               PdPPSPunch_None, PdPPSFinishStapling_Off, entry.ranges, record, nullptr, values);
    std::string tab1;
    std::string tab2;
    unsigned int number = 1;
    EXPECT_EQ(AddPpsLines(record, values, entry, number, tab1, tab2, nullptr, PdSetupCodeMode_Filter), "");
    EXPECT_EQ(number, 1u);
}

TEST(PjlPageSpecificLines, HandlerWritesTheExampleGroup)
{
    EXPECT_EQ(WriteTrays(Record({})), "");
    const PdCoreData record = Record({Entry(PdPPSPrintType_PrintDoubleSided, {PdPageRange(3, 5)}, 2)});
    EXPECT_EQ(WriteTrays(record), "@PJL SET PERPAGESET1=\"" + sc_example +
                                      "\"\r\n"
                                      "@PJL SET PPSPAPER1=THRU\r\n"
                                      "@PJL SET PPSFEEDDIRECTION1=AUTO\r\n");
}

TEST(PjlPageSpecificLines, CustomSizeAndSameAsBodyPaper)
{
    Entry_t custom = Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(2)}, 1);
    custom.value.paperSizeCode = "My paper";
    custom.value.pageSize = 26;
    custom.value.width = 210000;
    custom.value.height = 297000;
    custom.value.feedDirection = 2;
    Entry_t body = Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(4)}, 3);
    body.value.pageSize = 26;
    body.value.width = 210000;
    body.value.height = 297000;
    Entry_t a4 = Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(6)}, 4);
    a4.value.paperSizeCode = "A4";
    a4.value.pageSize = 1;
    const std::vector<Line_t> lines = Lines(WriteTrays(Record({custom, body, a4})));
    const std::map<std::string, std::string> byKey(lines.begin(), lines.end());
    EXPECT_EQ(byKey.at("PPSPAPER1"), "CUSTOM");
    EXPECT_EQ(byKey.at("PPSCUSTOMPAPER1"), "\"M,2100,2970\"");
    EXPECT_EQ(byKey.at("PPSFEEDDIRECTION1"), "SEF");
    EXPECT_EQ(byKey.at("PPSPAPER2"), "THRU");
    EXPECT_EQ(byKey.count("PPSCUSTOMPAPER2"), 0u);
    EXPECT_EQ(byKey.at("PPSPAPER3"), "A4");
    EXPECT_EQ(byKey.count("PPSCUSTOMPAPER3"), 0u);
}

TEST(PjlPageSpecificLines, NumbersSkipCoversAndTheInsertionBeforeTheFirstPage)
{
    const PdTrayRanges_t list = {
        Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(2)}, 1),
        Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(3)}, 2),
        Entry(PdPPSPrintType_InsertBlankBeforeFstPage, {}, 3),
        Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(4)}, 4),
        Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(5)}, 5),
        Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(6)}, 6),
    };
    auto numbers = [](const PdCoreData& record) {
        std::vector<std::string> pages;
        for (const Line_t& line : Lines(WriteTrays(record))) {
            if (line.first.compare(0, 10, "PERPAGESET") == 0)
                pages.push_back(line.first.substr(10) + ":" + PagesOf(line.second));
        }
        return pages;
    };
    PdCoreData record = Record(list);
    EXPECT_EQ(numbers(record), (std::vector<std::string>{"1:2", "2:3", "5:F", "3:4", "4:5", "6:6"}));
    record.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_Tray2);
    EXPECT_EQ(numbers(record), (std::vector<std::string>{"2:2", "3:3", "5:F", "4:4", "6:5", "7:6"}));
    record.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_None);
    record.Member<DtPIBackCoverTray>().Set(PdPIBackCoverTray_PITray1);
    record.Member<DtBackCoverTray>().Set(PdBackCoverTray_Tray1);
    EXPECT_EQ(numbers(record), (std::vector<std::string>{"1:2", "3:3", "5:F", "6:4", "7:5", "8:6"}));
}

TEST(PjlPageSpecificLines, LongPagesTakeSeveralNumbersAndNothingPast200)
{
    PdPageRanges_t ranges;
    for (unsigned int page = 10000; page < 10000 + 2 * 4300; page += 2)  // 19 five-digit pages per chunk
        ranges.push_back(PdPageRange(static_cast<unsigned short>(page)));
    const PdCoreData record = Record({Entry(PdPPSPrintType_PrintSingleSided, ranges, 1)});
    const std::vector<Line_t> lines = Lines(WriteTrays(record));
    std::map<std::string, std::string> byKey(lines.begin(), lines.end());
    unsigned int highest = 0;
    for (const Line_t& line : lines) {
        if (line.first.compare(0, 10, "PERPAGESET") != 0)
            continue;
        const unsigned int number = static_cast<unsigned int>(std::stoul(line.first.substr(10)));
        highest = std::max(highest, number);
        EXPECT_LE(PagesOf(line.second).size(), sc_nPerPageSetMaxPagesLength);
        EXPECT_EQ(byKey.count("PPSPAPER" + std::to_string(number)), 1u) << number;
        EXPECT_EQ(byKey.count("PPSFEEDDIRECTION" + std::to_string(number)), 1u) << number;
    }
    EXPECT_EQ(highest, 200u);
    EXPECT_EQ(byKey.count("PERPAGESET201"), 0u);
    EXPECT_EQ(byKey.count("PERPAGESET5"), 1u);  // no insertion before the first page: 5 is free
}

TEST(PjlPageSpecificLines, InsertedTabsInJobFilesBecomeBlankSheets)
{
    auto tabBefore = [](const PdPageRanges_t& ranges) {
        Entry_t entry = Entry(PdPPSPrintType_InsertTabBefore, ranges, 1);
        entry.value.tab.insert = PdTPPSInsert_Before;
        entry.value.tab.pageMode = PdTPPSPageMode_NoTab;
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.tab.tabType = PdTPPSTabType_Tab1;
        entry.value.insertedTabSheets.push_back(sheet);
        return entry;
    };
    auto perPageSets = [](const std::string& text) {
        std::vector<std::string> values;
        for (const Line_t& line : Lines(text)) {
            if (line.first.compare(0, 10, "PERPAGESET") == 0)
                values.push_back(line.first + "=" + line.second.substr(0, line.second.find(',')) +
                                 "\":" + PagesOf(line.second));
        }
        return values;
    };
    const PdCoreData both = Record({tabBefore({PdPageRange(1), PdPageRange(4)})});
    EXPECT_EQ(perPageSets(WriteTrays(both, PdSetupCodeMode_JobFile)),
              (std::vector<std::string>{"PERPAGESET5=\"BLANK\":F"}));
    const PdCoreData fourth = Record({tabBefore({PdPageRange(4)})});
    EXPECT_EQ(perPageSets(WriteTrays(fourth, PdSetupCodeMode_JobFile)),
              (std::vector<std::string>{"PERPAGESET1=\"BLANK\":3"}));
}

TEST(PjlPageSpecificLines, TabDescriptionsOnceAtTheEnd)
{
    auto tab = [](int tabType, unsigned short page, int staple) {
        Entry_t entry = Entry(PdPPSPrintType_Tab, {PdPageRange(page)}, 1);
        entry.value.tab.tabType = static_cast<std::uint8_t>(tabType);
        entry.value.staple = static_cast<std::uint8_t>(staple);
        return entry;
    };
    PdCoreData record =
        Record({tab(PdTPPSTabType_Tab1, 2, PdPPSStaple_None), tab(PdTPPSTabType_Tab2, 4, PdPPSStaple_None),
                tab(PdTPPSTabType_Tab1, 6, PdPPSStaple_1StapleLeft)});
    record.Member<DtTab1Tray>().Set(PdTab1Tray_Tray3);
    record.Member<DtTab2Tray>().Set(PdTab2Tray_MBT);
    record.Member<DtTab1PageSize>().Set(PdTab1PageSize_OVA4Tab2);
    record.Member<DtTab2PageSize>().Set(PdTab2PageSize_OVLetterTab);
    record.Member<DtTab1NumOfTabs>().SetVal(5);
    record.Member<DtTab2NumOfTabs>().SetVal(1);
    const std::vector<Line_t> lines = Lines(WriteTrays(record));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], Line_t("OVINDEXINFO1", "\"TRAY3,A4TAB15MM,TAB5\""));
    EXPECT_EQ(lines.back(), Line_t("OVINDEXINFO2", "\"MANUALFEED,LETTERTAB,TAB\""));
    unsigned int count = 0;
    for (const Line_t& line : lines)
        count += line.first.compare(0, 11, "OVINDEXINFO") == 0 ? 1 : 0;
    EXPECT_EQ(count, 2u);
    const std::map<std::string, std::string> byKey(lines.begin(), lines.end());
    EXPECT_EQ(byKey.at("PPSPAPER1"), "A4TAB15MM");
    EXPECT_EQ(byKey.at("PPSFEEDDIRECTION1"), "LEF");
}

TEST(PjlPageSpecificLines, UserDefinedColourNameOnlyWithAName)
{
    PdCoreData record = Record({Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(2)}, 3),
                                Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(4)}, 4)});
    record.Member<DtMediaColorTray3>().SetVal(13);
    record.Member<DtCustomMediaColorNameTray3>().SetVal("Sky blue");
    record.Member<DtMediaColorTray4>().SetVal(13);
    record.Member<DtCustomMediaColorNameTray4>().SetVal("");
    const std::vector<Line_t> lines = Lines(WriteTrays(record));
    const std::map<std::string, std::string> byKey(lines.begin(), lines.end());
    EXPECT_EQ(byKey.at("PPSMEDIACOLORNAME1"), "\"Sky blue\"");
    EXPECT_EQ(byKey.count("PPSMEDIACOLORNAME2"), 0u);
    EXPECT_NE(byKey.at("PERPAGESET2").find(",NOSET,OFF,"), std::string::npos);
}

TEST(PjlPageSpecificLines, FormsWriteAtMostThreeLines)
{
    PdFormRanges_t forms;
    for (unsigned int form = 1; form <= 4; ++form) {
        PdPageRanges_t ranges;
        for (unsigned short page = 1000; page < 1000 + 2 * 45; page += 2)
            ranges.push_back(PdPageRange(page));
        forms.emplace_back(form, ranges);
    }
    PdCoreData record = PdGetCoreDefaults();
    std::vector<unsigned char> bytes(DtPageSpecificForms::sc_count);
    ASSERT_TRUE(PdEncodeFromList(forms, bytes.data(), bytes.size(), nullptr));
    record.Member<DtPageSpecificForms>().SetVal(bytes.data());
    auto write = [&](PdJobTicketLanguage_e language) {
        std::string out;
        HandlePjlCodeArray<DtPageSpecificForms>(DtPageSpecificForms::GetFeatureData(), nullptr, nullptr, &out, &record,
                                                language, PdSetupCodeMode_Filter);
        return out;
    };
    PdFormRanges_t decoded;
    std::list<std::string> texts;
    PdDecodeToCorrectedList(record, decoded, texts);
    ASSERT_GT(texts.size(), 3u);
    const std::vector<Line_t> lines = Lines(write(PdJobTicketLanguage_PostScript));
    ASSERT_EQ(lines.size(), 3u);
    auto text = texts.begin();
    for (unsigned int i = 0; i < 3; ++i, ++text) {
        EXPECT_EQ(lines[i].first, "TALMOOVERLAYPAGE" + std::to_string(i + 1));
        EXPECT_EQ(lines[i].second, "\"" + *text + "\"");
    }
    EXPECT_EQ(write(PdJobTicketLanguage_Other), "");  // a PostScript-only key
}

TEST(PjlPageSpecificLines, NeverReadBack)
{
    const PdCoreData source = Record({Entry(PdPPSPrintType_PrintDoubleSided, {PdPageRange(3, 5)}, 2)});
    PdCoreData target = source;
    const PjlParser parser(WriteTrays(source), true, PjlParser::JobType_Unknown);
    PdCoreData empty = PdGetCoreDefaults();
    HandlePjlCodeArray<DtPageSpecificTrays>(DtPageSpecificTrays::GetFeatureData(), &parser, &empty, nullptr, nullptr,
                                            PdJobTicketLanguage_Other, PdSetupCodeMode_JobFile);
    EXPECT_EQ(std::memcmp(empty.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);
    std::string out;
    HandlePjlCodeArray<DtPageSpecificTrays>(DtPageSpecificTrays::GetFeatureData(), &parser, &target, &out, &source,
                                            PdJobTicketLanguage_PostScript, PdSetupCodeMode_Filter);
    EXPECT_EQ(out, "");  // both directions asked: nothing
}
