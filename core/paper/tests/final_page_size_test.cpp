/*
 * Checks how a print record is turned into the sheet that is really printed on: its size, extents
 * in micrometres, name, orientation, feed direction and the source these came from. Most tests
 * build a record with MakeRecord, change a few members and compare what PdGetFinalPageSize
 * returns. The remaining ones call the steps behind such a result directly: the layout sheet, the
 * final orientation, the other binding side and whether the binding side matters.
 */
#include "core/paper/final_page_size.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Ten of these units make one micrometre, so 200 * sc_mm in a record is expected as 200000 in a
// result.
constexpr unsigned int sc_mm = 10000;  // record lengths are 1/10000 mm

// Sets the target paper size and the feed direction to Auto, so that the sheet follows from page
// size and layout until a test sets a target. Members not set here keep the values of a newly
// constructed record.
PdCoreData MakeRecord(PdPageSize_e pageSize, PdLayout_e layout, PdNUpCount_e nUpCount, PdOrientation_e orientation)
{
    PdCoreData record;
    record.Member<DtPageSize>().Set(pageSize);
    record.Member<DtLayout>().Set(layout);
    record.Member<DtNUpCount>().Set(nUpCount);
    record.Member<DtOrientation>().Set(orientation);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
    record.Member<DtFeedDir>().Set(PdFeedDir_Auto);
    return record;
}

}  // namespace

// The page size depends on the locale, so either A4 or Letter is right. The extents stay 0 even
// though a standard size is set: construction does not look them up.
TEST(FinalPageSize, DefaultConstructedHoldsTheLocaleDefaultAndNothingElse)
{
    const PdFinalPageSize size;
    EXPECT_TRUE(size.pageSize == PdPageSize_A4 || size.pageSize == PdPageSize_Letter);
    EXPECT_EQ(size.width, 0u);
    EXPECT_EQ(size.name[0], '\0');
    EXPECT_EQ(size.source, PdFinalPageSize::Source_Constructed);
    EXPECT_FALSE(size.bindingSideRelevant);
    EXPECT_FALSE(size.IsByPaperProfile());
    EXPECT_FALSE(size.IsByPerPageSetting());
}

TEST(FinalPageSize, SourcePredicates)
{
    PdFinalPageSize size;
    // A per-page setting that names a paper profile answers true to both questions; the two
    // predicates do not exclude each other.
    const struct {
        PdFinalPageSize::Source_e source;
        bool byProfile;
        bool byPerPage;
    } cases[] = {{PdFinalPageSize::Source_PageSize, false, false},
                 {PdFinalPageSize::Source_TargetPaperSize, false, false},
                 {PdFinalPageSize::Source_MainPaperProfile, true, false},
                 {PdFinalPageSize::Source_PerPageSetting, false, true},
                 {PdFinalPageSize::Source_PerPageSettingByPaperProfile, true, true}};
    for (const auto& c : cases) {
        size.source = c.source;
        EXPECT_EQ(size.IsByPaperProfile(), c.byProfile) << c.source;
        EXPECT_EQ(size.IsByPerPageSetting(), c.byPerPage) << c.source;
    }
}

// Two A4 pages side by side measure 420 by 297 mm, which is A3. The sheet is given with its short
// side as the width, and the turn shows in the orientation alone.
TEST(FinalPageSize, BookletOfA4PrintsOnA3TurnedToLandscape)
{
    PdCoreData record = MakeRecord(PdPageSize_A4, PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port);
    PdFinalPageSize size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.pageSize, PdPageSize_A3);
    EXPECT_EQ(size.width, 297000u);
    EXPECT_EQ(size.height, 420000u);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_PageSize);
    EXPECT_EQ(size.orientation, PdOrientation_Land);

    // Two pages per side turn the page a second time, which brings the booklet back to portrait.
    record.Member<DtNUpCount>().Set(PdNUpCount_2);
    size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.orientation, PdOrientation_Port);
}

// Doubling both sides of 210 by 297 mm gives 420 by 594 mm. No page size value stands for that
// sheet, so the result carries sc_noPageSize and the extents have to be used.
TEST(FinalPageSize, FourUpOfA4HasNoStandardSheet)
{
    const PdFinalPageSize size =
        PdGetFinalPageSize(MakeRecord(PdPageSize_A4, PdLayout_4in1Horizontal, PdNUpCount_1, PdOrientation_Port));
    EXPECT_EQ(size.pageSize, sc_noPageSize);
    EXPECT_EQ(size.width, 420000u);
    EXPECT_EQ(size.height, 594000u);
    EXPECT_EQ(size.orientation, PdOrientation_Port);
}

// Two pages of 200 by 300 mm make a sheet of 400 by 300 mm, given short side first as 300 by 400.
// The name belongs to the single page and is left out for the larger sheet; without a layout the
// sheet is that page and keeps its name.
TEST(FinalPageSize, CustomSizeTwoUpKeepsNoName)
{
    PdCoreData record = MakeRecord(sc_noPageSize, PdLayout_2in1, PdNUpCount_1, PdOrientation_Port);
    record.Member<DtCustomPageSizeWidth>().Set(200 * sc_mm);
    record.Member<DtCustomPageSizeHeight>().Set(300 * sc_mm);
    record.Member<DtPageSizeName>().Set("My paper");
    PdFinalPageSize size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.pageSize, sc_noPageSize);
    EXPECT_EQ(size.width, 300000u);
    EXPECT_EQ(size.height, 400000u);
    EXPECT_STREQ(size.name, "");

    record.Member<DtLayout>().Set(PdLayout_None);
    size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.width, 200000u);
    EXPECT_EQ(size.height, 300000u);
    EXPECT_STREQ(size.name, "My paper");
}

// A custom paper profile counts only when both lengths are there. With width 0 and a height of 300
// mm the profile is passed over and the sheet comes from the A4 page size.
TEST(FinalPageSize, PaperProfileWithoutLengthsFallsBackToThePageSize)
{
    PdCoreData record = MakeRecord(PdPageSize_A4, PdLayout_None, PdNUpCount_1, PdOrientation_Port);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_PaperProfile);
    record.Member<DtMainPaperProfileSize>().SetVal(26);
    record.Member<DtMainPaperProfileWidth>().Set(0);
    record.Member<DtMainPaperProfileHeight>().Set(300 * sc_mm);
    PdFinalPageSize size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_PageSize);
    EXPECT_EQ(size.pageSize, PdPageSize_A4);
    EXPECT_EQ(size.width, 210000u);

    // With both lengths present the profile replaces the page size, and its feed direction comes
    // along with it.
    record.Member<DtMainPaperProfileWidth>().Set(250 * sc_mm);
    record.Member<DtMainPaperProfileFeedDir>().SetVal(2);
    size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_MainPaperProfile);
    EXPECT_EQ(size.pageSize, sc_noPageSize);
    EXPECT_EQ(size.width, 250000u);
    EXPECT_EQ(size.height, 300000u);
    EXPECT_EQ(size.feedDirection, PdFeedDir_ShortEdge);
}

// A target size takes precedence over the layout: the booklet would need A3, yet the result is
// Letter. The target's name is copied for a standard size as well as for a custom one.
TEST(FinalPageSize, TargetPaperSizeScalesAndCopiesItsName)
{
    PdCoreData record = MakeRecord(PdPageSize_A4, PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port);
    record.Member<DtTargetPaperSize>().Set(PdPageSizeToTargetPaperSize(PdPageSize_Letter));
    record.Member<DtTargetPaperSizeName>().Set("Target");
    PdFinalPageSize size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_TargetPaperSize);
    EXPECT_EQ(size.pageSize, PdPageSize_Letter);
    EXPECT_EQ(size.width, 215900u);
    EXPECT_EQ(size.height, 279400u);
    EXPECT_STREQ(size.name, "Target");

    // The custom target takes its extents from the record, 123 mm becoming 123000 µm.
    record.Member<DtTargetPaperSize>().Set(sc_customTargetPaperSize);
    record.Member<DtCustomTargetPaperSizeWidth>().Set(123 * sc_mm);
    record.Member<DtCustomTargetPaperSizeHeight>().Set(456 * sc_mm);
    size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.pageSize, sc_noPageSize);
    EXPECT_EQ(size.width, 123000u);
    EXPECT_EQ(size.height, 456000u);
    EXPECT_STREQ(size.name, "Target");
}

// Another target in place of the record's own: the record's custom target extents and name stay
// out, the rest of the record counts as it does for its own target.
TEST(FinalPageSize, AnotherTargetLeavesTheRecordsTargetExtentsAndNameOut)
{
    PdCoreData record = MakeRecord(PdPageSize_A4, PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port);
    record.Member<DtTargetPaperSize>().Set(sc_customTargetPaperSize);
    record.Member<DtCustomTargetPaperSizeWidth>().Set(123 * sc_mm);
    record.Member<DtCustomTargetPaperSizeHeight>().Set(456 * sc_mm);
    record.Member<DtTargetPaperSizeName>().Set("Target");

    PdFinalPageSize size = PdGetFinalPageSize(record, PdPageSizeToTargetPaperSize(PdPageSize_Letter));
    EXPECT_EQ(size.source, PdFinalPageSize::Source_TargetPaperSize);
    EXPECT_EQ(size.pageSize, PdPageSize_Letter);
    EXPECT_EQ(size.width, 215900u);
    EXPECT_EQ(size.height, 279400u);
    EXPECT_STREQ(size.name, "");

    // The custom size as the other target has no extents to go with it, since those in the record
    // belong to the record's own target; the result is 0 by 0.
    size = PdGetFinalPageSize(record, sc_customTargetPaperSize);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_TargetPaperSize);
    EXPECT_EQ(size.width, 0u);
    EXPECT_EQ(size.height, 0u);
    EXPECT_STREQ(size.name, "");

    // Auto: the record's booklet sheet, as with its own target set to Auto.
    size = PdGetFinalPageSize(record, PdTargetPaperSize_Auto);
    // Gives the record the same target that was passed just before, so that the two ways of asking
    // can be compared field by field.
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
    const PdFinalPageSize own = PdGetFinalPageSize(record);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_PageSize);
    EXPECT_EQ(size.pageSize, own.pageSize);
    EXPECT_EQ(size.width, own.width);
    EXPECT_EQ(size.height, own.height);
    EXPECT_EQ(size.orientation, own.orientation);
    EXPECT_EQ(size.feedDirection, own.feedDirection);
}

// With two staples the sheet is fed by the edge that is bound: the top of a portrait page is its
// short edge, the top of a landscape page its long one, and the left side is the reverse. Without
// a finishing that needs the side, Auto stays Auto.
TEST(FinalPageSize, AutomaticFeedFollowsBindingAndOrientationWhenTheSideMatters)
{
    const struct {
        PdBinding_e binding;
        PdOrientation_e orientation;
        PdStaple_e staple;
        PdFeedDir_e expected;
    } cases[] = {
        {PdBinding_Top, PdOrientation_Port, PdStaple_2StaplesNormal, PdFeedDir_ShortEdge},
        {PdBinding_Left, PdOrientation_Port, PdStaple_2StaplesNormal, PdFeedDir_LongEdge},
        {PdBinding_Left, PdOrientation_Land, PdStaple_2StaplesWide, PdFeedDir_ShortEdge},
        {PdBinding_Top, PdOrientation_Land, PdStaple_2StaplesNarrow, PdFeedDir_LongEdge},
        {PdBinding_Top, PdOrientation_Port, PdStaple_None, PdFeedDir_Auto},
    };
    for (const auto& c : cases) {
        PdCoreData record = MakeRecord(PdPageSize_A4, PdLayout_None, PdNUpCount_1, c.orientation);
        record.Member<DtBinding>().Set(c.binding);
        record.Member<DtStaple>().Set(c.staple);
        const PdFinalPageSize size = PdGetFinalPageSize(record);
        EXPECT_EQ(size.feedDirection, c.expected) << c.binding << " " << c.orientation << " " << c.staple;
        // The binding is handed on even where it has no say in the feed direction.
        EXPECT_EQ(size.binding, c.binding);
    }
}

// Values outside the enumerations, as a damaged record may hold them, must give a defined result
// instead of a lookup beyond a table.
TEST(FinalPageSize, OutOfRangeValuesAreTolerated)
{
    PdCoreData record = MakeRecord(PdPageSize_A4, static_cast<PdLayout_e>(200), static_cast<PdNUpCount_e>(13),
                                   PdOrientation_Port);
    PdFinalPageSize size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.orientation, 2);  // not determined
    EXPECT_EQ(size.pageSize, PdPageSize_A4);  // the layout counts as none
    EXPECT_EQ(size.width, 210000u);

    // An unknown page size has no extents, which a caller can tell by the zeros.
    record = MakeRecord(static_cast<PdPageSize_e>(99), PdLayout_None, PdNUpCount_1, PdOrientation_Port);
    size = PdGetFinalPageSize(record);
    EXPECT_EQ(size.width, 0u);
    EXPECT_EQ(size.height, 0u);
}

// Letter is 612 by 792 pt. Two side by side make 1224 by 792 pt, and 1224 / 72 * 25400 is 431800
// µm, the long side of Tabloid.
TEST(FinalPageSize, LayoutSheetInPointsUsesThePointExtents)
{
    PdPageSize_e sheet = sc_noPageSize;
    TlDimension dimensions;
    CalculatePageSizeFromLayout(PdLayout_2in1, PdPageSize_Letter, TlDimension(), 1000,
                                PdGetPaperSizeAccuracy_Points, &sheet, &dimensions);
    EXPECT_EQ(sheet, PdPageSize_Tabloid);
    EXPECT_EQ(dimensions, TlDimension(279400, 431800));  // 792 pt and twice 612 pt

    // Eight copies lie four across and two down: 4 * 10 and 2 * 20 both give 40. The sheet still
    // holds Tabloid from the call before, so this also shows that it is overwritten.
    CalculatePageSizeFromLayout(PdLayout_8Repeat, sc_noPageSize, TlDimension(10, 20), 1000,
                                PdGetPaperSizeAccuracy_Micrometres, &sheet, &dimensions);
    EXPECT_EQ(sheet, sc_noPageSize);
    EXPECT_EQ(dimensions, TlDimension(40, 40));
    // Either output may be null when the caller does not want it.
    CalculatePageSizeFromLayout(PdLayout_2in1, PdPageSize_A4, TlDimension(), 1000,
                                PdGetPaperSizeAccuracy_Micrometres, nullptr, nullptr);  // nothing to write
}

// Each case starts from portrait, so landscape means that the page was turned. Without a layout, 2
// and 8 pages per side turn it and 4 do not. The vertical four-in-one layout stays portrait even
// with 2 pages per side, a count that alone would turn it. An unknown layout such as 40 counts as
// turning here, although the sheet size takes an unknown layout as none.
TEST(FinalPageSize, FinalOrientationByLayout)
{
    const struct {
        PdLayout_e layout;
        PdNUpCount_e nUp;
        PdOrientation_e expected;
    } cases[] = {
        {PdLayout_None, PdNUpCount_1, PdOrientation_Port},     {PdLayout_None, PdNUpCount_2, PdOrientation_Land},
        {PdLayout_None, PdNUpCount_4, PdOrientation_Port},     {PdLayout_None, PdNUpCount_8Reverse, PdOrientation_Land},
        {PdLayout_Booklet, PdNUpCount_4, PdOrientation_Land},  {PdLayout_4in1Vertical, PdNUpCount_2, PdOrientation_Port},
        {PdLayout_4Repeat, PdNUpCount_1, PdOrientation_Port},  {PdLayout_2in1, PdNUpCount_1, PdOrientation_Land},
        {PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land}, {static_cast<PdLayout_e>(40), PdNUpCount_1, PdOrientation_Land},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdGetFinalOrientation(c.layout, c.nUp, PdOrientation_Port), c.expected) << c.layout << " " << c.nUp;
}

// Away from the top, the other side is the top. From the top, a single staple decides first, even
// against a reversed page order; without one, a reversed order gives right and a normal one left.
// In the last case a layout is set and the reversed order no longer counts.
TEST(FinalPageSize, BestOtherBindingSide)
{
    EXPECT_EQ(PdGetBestOtherBindingSide(PdBinding_Right, PdStaple_1StapleRight, PdNUpCount_1, PdLayout_None), PdBinding_Top);
    EXPECT_EQ(PdGetBestOtherBindingSide(PdBinding_Top, PdStaple_1StapleLeft, PdNUpCount_2Reverse, PdLayout_None), PdBinding_Left);
    EXPECT_EQ(PdGetBestOtherBindingSide(PdBinding_Top, PdStaple_1StapleRight, PdNUpCount_1, PdLayout_None), PdBinding_Right);
    EXPECT_EQ(PdGetBestOtherBindingSide(PdBinding_Top, PdStaple_None, PdNUpCount_16Reverse, PdLayout_None), PdBinding_Right);
    EXPECT_EQ(PdGetBestOtherBindingSide(PdBinding_Top, PdStaple_None, PdNUpCount_9, PdLayout_None), PdBinding_Left);
    EXPECT_EQ(PdGetBestOtherBindingSide(PdBinding_Top, PdStaple_None, PdNUpCount_2Reverse, PdLayout_2in1), PdBinding_Left);
}

// For the custom size the extents are the only thing that tells two papers apart, and they must
// match in the given order: 200 by 100 is not 100 by 200. For a standard size they are ignored, so
// A4 equals A4 even when asked with 0 by 0.
TEST(FinalPageSize, IsEqualComparesExtentsOnlyForTheCustomSize)
{
    PdFinalPageSize custom;
    custom.pageSize = sc_noPageSize;
    custom.width = 100000;
    custom.height = 200000;
    PdFinalPageSize a4;
    a4.pageSize = PdPageSize_A4;
    a4.width = 210000;
    a4.height = 297000;
    // Cut to 32 bits this would be 100000 again and match the custom width, so the comparison has
    // to be made in 64 bits.
    const std::uint64_t beyond32Bits = (std::uint64_t(1) << 32) + 100000;
    const struct {
        // Refers to the sizes above without copying them; they have to stay unchanged while the
        // table is in use.
        const PdFinalPageSize& size;
        PdPageSize_e asked;
        std::uint64_t width, height;
        bool equal;
    } cases[] = {
        {custom, sc_noPageSize, 100000, 200000, true},
        {custom, sc_noPageSize, 200000, 100000, false},
        {custom, sc_noPageSize, 100000, 200001, false},
        {custom, sc_noPageSize, beyond32Bits, 200000, false},
        {custom, sc_noPageSize, 100000, beyond32Bits, false},
        {custom, PdPageSize_A4, 100000, 200000, false},
        {a4, PdPageSize_A4, 0, 0, true},
        {a4, PdPageSize_A4, beyond32Bits, 1, true},
        {a4, PdPageSize_A3, 210000, 297000, false},
        {a4, sc_noPageSize, 210000, 297000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.size.IsEqual(c.asked, c.width, c.height), c.equal)
            << c.size.pageSize << " " << c.asked << " " << c.width << "x" << c.height;
}

// Two staples or punched holes make the side matter by themselves. A single staple does so only
// along with a Z-fold, and neither the Z-fold alone nor a single staple with a centre fold is
// enough.
TEST(GeneralAllowances, BindingSideRelevance)
{
    EXPECT_FALSE(PdIsBindingSideRelevant(PdStaple_None, PdPunch_None, PdFold_None));
    for (PdStaple_e staple : {PdStaple_2StaplesWide, PdStaple_2StaplesNormal, PdStaple_2StaplesNarrow})
        EXPECT_TRUE(PdIsBindingSideRelevant(staple, PdPunch_None, PdFold_None)) << staple;
    EXPECT_FALSE(PdIsBindingSideRelevant(PdStaple_1StapleLeft, PdPunch_None, PdFold_None));
    EXPECT_TRUE(PdIsBindingSideRelevant(PdStaple_None, PdPunch_2Holes, PdFold_None));
    EXPECT_TRUE(PdIsBindingSideRelevant(PdStaple_1Staple, PdPunch_None, PdFold_ZFold));
    EXPECT_FALSE(PdIsBindingSideRelevant(PdStaple_None, PdPunch_None, PdFold_ZFold));
    EXPECT_FALSE(PdIsBindingSideRelevant(PdStaple_1Staple, PdPunch_None, PdFold_CenterFold));
}
