/*
 * Exercises the search for a target paper size and the setter that applies its result. The search
 * cases run against numbered constraint tables and compare the record byte for byte, since a
 * search may return a size but must leave the job, the changed list and the touched list as they
 * were. The setter cases supply device page sizes and tray data through DeviceLists and follow a
 * chosen custom paper into the width, height, type and name fields. The order of the entries on
 * the changed list is checked too, because each field goes through its own setter.
 */
#include "core/procedures/best_matching_paper_size.h"

#include <cstring>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/device_lists.h"

#include <gtest/gtest.h>

namespace {

// Constraint tables that need no installed options: 2 refuses every size but SRA3 and
// TabloidExtra (custom sizes pass), 5 every size but A3, SRA3 and TabloidExtra, 7 (postcard full
// bleed) every size but A6 and Postcard with small custom sizes only, 11 A4 and Letter fed long
// edge first, 12 neither A4 nor Letter, 20 every size but A3, Tabloid and custom sizes.
PdPaperSizeConstraint_e Table(int id)
{
    return static_cast<PdPaperSizeConstraint_e>(id);
}

PdCoreData Job(PdPageSize_e pageSize)
{
    // Target size and feed direction start on Auto, so that a case depends on the page size and on
    // what it sets itself, not on the defaults for these two.
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtPageSize>().Set(pageSize);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
    record.Member<DtFeedDir>().Set(PdFeedDir_Auto);
    return record;
}

// Width and height are in 1/1000 mm, so 210000 is 210 mm. The record's custom size fields use
// 1/10000 mm, and the expected values there are ten times as large.
PdPageSizeData Paper(std::uint32_t kind, PdPageSize_e pageSize, std::uint32_t width, std::uint32_t height,
                     const char* name)
{
    PdPageSizeData paper;
    paper.kind = kind;
    paper.pageSize = pageSize;
    paper.width = width;
    paper.height = height;
    std::strncpy(paper.name, name, sizeof(paper.name) - 1);
    return paper;
}

// Where a feature first appears on the changed list; the list's size when it is not there.
template <class Dt>
std::size_t FirstChange(const PdCoreData& record, const std::list<PdDataTraitReference>& changed)
{
    // Counting from zero means a found entry has an index below the list's size, which callers
    // must test before they trust an order.
    std::size_t at = 0;
    for (const PdDataTraitReference& reference : changed) {
        if (reference == PdDataTraitReference(record.Member<Dt>()))
            return at;
        ++at;
    }
    return at;
}

}  // namespace

TEST(BestMatchingPaperSize, CandidateSearch)
{
    const PdTargetPaperSize_e custom = sc_customTargetPaperSize;
    // The "fits" rows use table 12, which A4 passes, so the answer is Auto whichever list is
    // named. In the other rows the final size is refused and the list decides: with table 20 an A4
    // job gets A3 and a Letter job Tabloid, the first passing size of its region. Where nothing on
    // the list passes, a size still comes back, such as A4 or Letter under table 5.
    const struct {
        const char* name;
        PdPageSize_e pageSize;
        PdTargetPaperSize_e recordTarget;
        int flags;
        int constraint;
        PdTargetPaperSize_e expected;
    } cases[] = {
        {"fits: A4/Letter list", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeA4Letter, 12, PdTargetPaperSize_Auto},
        {"fits: standard list", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeStandard, 12, PdTargetPaperSize_Auto},
        {"fits: tab list", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeTab, 12, PdTargetPaperSize_Auto},
        {"fits: postcard list", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizePostcard, 12, PdTargetPaperSize_Auto},
        {"fits: large list", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeLarge, 12, PdTargetPaperSize_Auto},
        {"fits: custom list", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeCustom, 12, PdTargetPaperSize_Auto},
        {"none passes, metric job", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeA4Letter, 5, PdTargetPaperSize_A4},
        {"none passes, inch job", PdPageSize_Letter, PdTargetPaperSize_Auto, BestSizeA4Letter, 5,
         PdTargetPaperSize_Letter},
        {"A4-first list, A3 passes", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeStandard, 20,
         PdTargetPaperSize_A3},
        {"Letter-first list, Tabloid passes", PdPageSize_Letter, PdTargetPaperSize_Auto, BestSizeStandard, 20,
         PdTargetPaperSize_Tabloid},
        {"final size of no region: the page size's", PdPageSize_Letter, PdTargetPaperSize_Postcard, BestSizeStandard,
         20, PdTargetPaperSize_Tabloid},
        {"final size of no region, metric page", PdPageSize_A4, PdTargetPaperSize_Postcard, BestSizeStandard, 20,
         PdTargetPaperSize_A3},
        {"tab list, none passes, metric", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeTab, 2,
         PdTargetPaperSize_OVA4Tab1},
        {"tab list, none passes, inch", PdPageSize_Letter, PdTargetPaperSize_Auto, BestSizeTab, 2,
         PdTargetPaperSize_OVLetterTab},
        {"postcard, passing", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizePostcard, 7, PdTargetPaperSize_Postcard},
        {"postcard, untested", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizePostcard, 2,
         PdTargetPaperSize_Postcard},
        {"large, TabloidExtra passes", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeLarge, 2,
         PdTargetPaperSize_TabloidExtra},
        {"large, nothing passes", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeLarge, 7,
         PdTargetPaperSize_TabloidExtra},
        {"large, only the custom size passes", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeLarge, 20, custom},
        {"custom, untested", PdPageSize_A4, PdTargetPaperSize_Auto, BestSizeCustom, 7, custom},
        {"unknown selector", PdPageSize_A4, PdTargetPaperSize_Auto, 6, 2, PdTargetPaperSize_Auto},
        {"negative selector", PdPageSize_A4, PdTargetPaperSize_Auto, -1, 2, PdTargetPaperSize_Auto},
    };
    for (const auto& c : cases) {
        PdCoreData record = Job(c.pageSize);
        record.Member<DtTargetPaperSize>().Set(c.recordTarget);
        // Copied after the target size is set, so the later comparison covers just what the search
        // does.
        const PdCoreData before = record;
        std::list<PdDataTraitReference> changed;
        const PdConstrainedSetExParams params(changed, nullptr, record);
        // The cast lets the table hold selectors such as 6 and -1, which name no candidate list
        // and must give Auto.
        EXPECT_EQ(GetBestMatchingTargetPaperSize(record, params, static_cast<PdBestSizeFlags_e>(c.flags),
                                                 Table(c.constraint)),
                  c.expected)
            << c.name;
        // The whole image is compared, so a feed direction or binding that was tried and not put
        // back would show here, not just a changed target size.
        EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData))) << c.name;
        EXPECT_TRUE(changed.empty()) << c.name;
        EXPECT_TRUE(params.m_touched.empty()) << c.name;
    }
}

TEST(BestMatchingPaperSize, RegionFallsBackToTheDefaultPageSize)
{
    // Postcard has no region, and neither has the final size printed on it.
    PdCoreData record = Job(PdPageSize_Postcard);
    std::list<PdDataTraitReference> changed;
    const PdConstrainedSetExParams params(changed, nullptr, record);
    // The expected region is worked out from the default page size at run time, so the test holds
    // with an inch default as well as with a metric one.
    const bool inchDefault = PdGetPaperRegion(PdGetDefaultPageSize()) == PdPaperRegion_Inch;
    // Table 20 passes both A3 and Tabloid, so the answer tells which region's list was walked.
    EXPECT_EQ(GetBestMatchingTargetPaperSize(record, params, BestSizeStandard, Table(20)),
              inchDefault ? PdTargetPaperSize_Tabloid : PdTargetPaperSize_A3);
    // Table 5 refuses both A4 and Letter, so this shows the region's choice when no candidate
    // passes.
    EXPECT_EQ(GetBestMatchingTargetPaperSize(record, params, BestSizeA4Letter, Table(5)),
              inchDefault ? PdTargetPaperSize_Letter : PdTargetPaperSize_A4);
}

TEST(BestMatchingPaperSize, NoTrialsOnceBindingOrFeedDirectionIsFixed)
{
    // A4 fed long edge first is refused; fed automatically it passes.
    const struct {
        const char* name;
        bool fixFeed;
        bool fixBinding;
        PdTargetPaperSize_e expected;
    } cases[] = {
        {"both free: the feed trial finds Auto", false, false, PdTargetPaperSize_Auto},
        {"feed direction fixed", true, false, PdTargetPaperSize_A4},
        {"binding fixed", false, true, PdTargetPaperSize_A4},
    };
    for (const auto& c : cases) {
        PdCoreData record = Job(PdPageSize_A4);
        // Without this the job would pass table 11 at once, and the three cases could not be told
        // apart.
        record.Member<DtFeedDir>().Set(PdFeedDir_LongEdge);
        const PdCoreData before = record;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, record);
        if (c.fixFeed)
            params.m_touched.push_back(PdDataTraitReference(record.Member<DtFeedDir>()));
        if (c.fixBinding)
            params.m_touched.push_back(PdDataTraitReference(record.Member<DtBinding>()));
        // Taken after the case has put its own entries on the list, so an equal count later means
        // that the search left none of its own behind.
        const std::size_t touched = params.m_touched.size();
        EXPECT_EQ(GetBestMatchingTargetPaperSize(record, params, BestSizeA4Letter, Table(11)), c.expected) << c.name;
        EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData))) << c.name;
        EXPECT_TRUE(changed.empty()) << c.name;
        EXPECT_EQ(params.m_touched.size(), touched) << c.name;
    }
}

TEST(BestMatchingPaperSize, SetsTheChoiceAndReportsItsCall)
{
    // Created before the setter runs, so that the reported calls can be read through the static
    // Calls() afterwards.
    SeamRecorder seams;
    PdCoreData record = Job(PdPageSize_A4);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, record);
    // Table 20 refuses the job's A4, and A3 is the first size of the metric list that passes.
    SetBestMatchingPaperSize(record, params, BestSizeStandard, Table(20));
    EXPECT_EQ(record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A3);
    // The report itself is under test: the rule tests read their requests from it.
    ASSERT_FALSE(SeamRecorder::Calls().empty());
    // The first entry is the call made above; the change of target size may report further calls
    // after it.
    const SeamRecorder::Call& call = SeamRecorder::Calls().front();
    EXPECT_EQ(call.name, "SetBestMatchingPaperSize");
    // Addresses are compared, so the report has to name the caller's own record and cascade state,
    // not copies of them.
    EXPECT_EQ(call.record, &record);
    EXPECT_EQ(call.params, &params);
    EXPECT_EQ(call.value, BestSizeStandard);
    EXPECT_EQ(call.constraint, 20);
    EXPECT_TRUE(params.m_touched.empty());
}

TEST(BestMatchingPaperSize, CustomChoiceTakesTheDevicePageSize)
{
    // Custom entries of the device list carry the "no page size" value, which is what sets them
    // apart from the A4 entry.
    constexpr PdPageSize_e customSize = sc_noPageSize;
    // Just the first row has a tray whose data is known, custom and of matching size, and it gets
    // Custom B. Each other row spoils one of these conditions and must end on Custom A, the first
    // custom entry of the list.
    const struct {
        const char* name;
        int inputSlot;
        bool targetKnown;
        int trayTarget;
        bool lengthsKnown;
        std::uint32_t width, height;  // 1/10000 mm
        int type;
        const char* paperName;
    } cases[] = {
        {"Tray2 holds 200 x 300 mm", PdInputSlot_Tray2, true, 28, true, 2000000, 3000000, 1, "Custom B"},
        {"Auto has no tray data", PdInputSlot_Auto, true, 28, true, 2100000, 2970000, 0, "Custom A"},
        {"tray target not custom", PdInputSlot_Tray2, true, PdTargetPaperSize_A4, true, 2100000, 2970000, 0,
         "Custom A"},
        {"tray target unknown", PdInputSlot_Tray2, false, 28, true, 2100000, 2970000, 0, "Custom A"},
        {"tray extents unknown", PdInputSlot_Tray2, true, 28, false, 2100000, 2970000, 0, "Custom A"},
    };
    for (const auto& c : cases) {
        DeviceLists lists;
        // A4 comes first although it is not custom, so taking the head of the list would fail.
        // Custom A stands before Custom B, so Custom B can be reached only through the tray's
        // extents.
        lists.pageSizes = {Paper(1, PdPageSize_A4, 210000, 297000, "A4"),
                           Paper(0, customSize, 210000, 297000, "Custom A"),
                           Paper(1, customSize, 200000, 300000, "Custom B")};
        // A reference, so the values below land in the lists that the view is taken from.
        PdAdditionalTrayData::TrayData& tray2 = lists.additionalTrayData.trays[1];
        tray2.targetPaperSize = {c.targetKnown, static_cast<std::uint32_t>(c.trayTarget)};
        // The long side is given first: side 1 has to meet Custom B's height of 300000 and side 2
        // its width of 200000.
        tray2.sideLength1 = {c.lengthsKnown, 300000};
        tray2.sideLength2 = {c.lengthsKnown, 200000};
        // Taken once the lists are filled; the lists stay in scope for as long as the view is
        // used.
        const VexaPrinterData device = lists.View();

        PdCoreData record = Job(PdPageSize_A4);
        record.Member<DtInputSlot>().Set(static_cast<PdInputSlot_e>(c.inputSlot));
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, record);
        params.m_printerData = &device;
        SetBestMatchingPaperSize(record, params, BestSizeCustom, Table(2));

        // The device's 200000 in 1/1000 mm becomes 2000000 in 1/10000 mm.
        EXPECT_EQ(record.Member<DtCustomTargetPaperSizeWidth>().Val(), c.width) << c.name;
        EXPECT_EQ(record.Member<DtCustomTargetPaperSizeHeight>().Val(), c.height) << c.name;
        // The expected type equals the kind of the chosen entry: 0 for Custom A, 1 for Custom B.
        EXPECT_EQ(record.Member<DtTargetPaperSizeType>().Val(), c.type) << c.name;
        EXPECT_STREQ(record.Member<DtTargetPaperSizeName>().Val(), c.paperName) << c.name;
        EXPECT_EQ(record.Member<DtTargetPaperSize>().Val(), sc_customTargetPaperSize) << c.name;

        // Width, height, type, name, then the target size itself; a type already NotFromEngine
        // does not change.
        std::vector<std::size_t> order = {FirstChange<DtCustomTargetPaperSizeWidth>(record, changed),
                                          FirstChange<DtCustomTargetPaperSizeHeight>(record, changed)};
        if (c.type != 0)
            order.push_back(FirstChange<DtTargetPaperSizeType>(record, changed));
        order.push_back(FirstChange<DtTargetPaperSizeName>(record, changed));
        order.push_back(FirstChange<DtTargetPaperSize>(record, changed));
        // An absent feature gets the list's size as its index. With the last index below that size
        // and the indexes strictly rising, every feature in the vector is proved to be on the
        // list.
        EXPECT_LT(order.back(), changed.size()) << c.name;
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_LT(order[i - 1], order[i]) << c.name << " " << i;
        EXPECT_TRUE(params.m_touched.empty()) << c.name;
    }
}

TEST(BestMatchingPaperSize, CustomChoiceWithoutUsableDeviceDataChangesNothing)
{
    // Each row leaves the setter without a custom entry to take measurements from. The target size
    // must then stay as well, or the job would name a custom paper whose width, height and name
    // were never filled in.
    const struct {
        const char* name;
        bool device;
        std::vector<PdPageSizeData> pageSizes;
    } cases[] = {
        {"no device data", false, {}},
        {"empty page-size list", true, {}},
        {"no custom page size", true, {Paper(1, PdPageSize_A4, 210000, 297000, "A4")}},
    };
    for (const auto& c : cases) {
        DeviceLists lists;
        lists.pageSizes.assign(c.pageSizes.begin(), c.pageSizes.end());
        const VexaPrinterData device = lists.View();
        PdCoreData record = Job(PdPageSize_A4);
        const PdCoreData before = record;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, record);
        // The first row has no device data at all, which is a different case from a device that
        // reports an empty list.
        params.m_printerData = c.device ? &device : nullptr;
        SetBestMatchingPaperSize(record, params, BestSizeCustom, Table(2));
        EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData))) << c.name;
        EXPECT_TRUE(changed.empty()) << c.name;
    }
}

TEST(BestMatchingPaperSize, DeviceNamesAreBoundedAndCutAtWholeCharacters)
{
    DeviceLists lists;
    // This is the one custom entry on the list, so it is chosen without any tray data to match.
    PdPageSizeData paper = Paper(0, sc_noPageSize, 100000, 100000, "");
    std::memset(paper.name, 'x', sizeof(paper.name));  // no terminator
    lists.pageSizes = {paper};
    const VexaPrinterData device = lists.View();
    PdCoreData record = Job(PdPageSize_A4);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, record);
    params.m_printerData = &device;
    SetBestMatchingPaperSize(record, params, BestSizeCustom, Table(2));
    // Building a std::string from the stored name stops at the first zero byte, so a length of
    // exactly 127 shows that a terminator follows the last copied character.
    EXPECT_EQ(std::string(record.Member<DtTargetPaperSizeName>().Val()), std::string(127, 'x'));
    EXPECT_EQ(record.Member<DtCustomTargetPaperSizeWidth>().Val(), 1000000u);
}
