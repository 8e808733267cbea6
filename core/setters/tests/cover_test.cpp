/*
 * Checks the rules that tie a cover's tray, sheet count, printed state and paper profile to one
 * another, to the main paper and to the layout. The typed fixture takes its features from a cover
 * descriptor, so each typed test runs once for the front cover and once for the back cover. State
 * is seeded with Put, which runs no rules, and changed with Request or RequestTogether. A
 * recurring rule is that a requested value wins and the setting that conflicts with it gives way.
 * The plain tests at the end cover the one difference between the two covers, the page-specific
 * check.
 */
#include "core/setters/cover_descriptors.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// Front and back cover run the same rules on their own features.
template <class Cover>
class CoverTwinTest : public CoverRuleTest {
protected:
    using TrayFeature = typename Cover::Tray_t;
    using SheetsFeature = typename Cover::Sheets_t;
    using PrintedFeature = typename Cover::Printed_t;
    using IndexFeature = typename Cover::ProfileIndex_t;
    using SizeFeature = typename Cover::ProfileSize_t;

    // A cover paper profile of a standard size with its extents, in 1/10000 mm.
    void PutProfile(int size, int feedDir)
    {
        // Any non-zero index would do. It has to differ from 0, the value that a dropped profile
        // is expected to show.
        Put<IndexFeature>(5);
        Put<SizeFeature>(size);
        // 1480000 stands for 148 mm and 2100000 for 210 mm. Sizes other than 26 all get these same
        // extents, so A4, A5 and B5 profiles differ here by size code and feed direction only.
        Put<typename Cover::ProfileWidth_t>(size == 26 ? 0 : 1480000);
        Put<typename Cover::ProfileHeight_t>(size == 26 ? 0 : 2100000);
        Put<typename Cover::ProfileFeedDir_t>(feedDir);
    }

    // Tray1 to Tray3 then cannot feed A5 in either direction nor B5 short edge first.
    void InstallSingleSecondSource() { Install<DtPaperSources>(16); }
};

using CoverTypes = ::testing::Types<PdFrontCover, PdBackCover>;
// GoogleTest needs this before the first TYPED_TEST of the suite. A descriptor added to the list
// must supply each nested type that the fixture names.
TYPED_TEST_SUITE(CoverTwinTest, CoverTypes);

// Untyped, because its tests name the front and back cover features directly and set one against
// the other.
class CoverRulesTest : public CoverRuleTest {};

}  // namespace

TYPED_TEST(CoverTwinTest, NoTrayResetsSheetsPrintedStateAndProfileWhereFree)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    using Printed = typename TestFixture::PrintedFeature;
    using Index = typename TestFixture::IndexFeature;
    const auto putCover = [this] {
        // A typed test body is a class template with a dependent base, so inherited members need
        // this-> and calls with explicit template arguments need the template keyword.
        this->Reset();
        // The PdFrontCover constants are used for both covers, so these tests rely on the back
        // cover's enumerators having the same numbers.
        this->template Put<Tray>(PdFrontCoverTray_Tray2);
        this->template Put<Sheets>(5);
        this->template Put<Printed>(PdFrontCoverPrinted_True);
        this->template Put<Index>(3);
    };

    putCover();
    // Each seeded value differs from its reset value, so every reset is visible: sheets go from 5
    // to 1, the printed state from True to False and the index from 3 to 0.
    this->template Request<Tray>(PdFrontCoverTray_None);
    EXPECT_EQ(this->template Get<Sheets>(), 1);
    EXPECT_EQ(this->template Get<Printed>(), PdFrontCoverPrinted_False);
    EXPECT_EQ(this->template Get<Index>(), 0);

    putCover();
    // The count equals the seeded one, yet naming it in the change protects it: 5 stays, while the
    // printed state and the index are still reset.
    this->template RequestTogether<Tray, Sheets>(PdFrontCoverTray_None, 5);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_None);
    EXPECT_EQ(this->template Get<Sheets>(), 5);
    EXPECT_EQ(this->template Get<Printed>(), PdFrontCoverPrinted_False);
    EXPECT_EQ(this->template Get<Index>(), 0);
}

TYPED_TEST(CoverTwinTest, BypassTrayCarriesAtMost250Sheets)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    // 251 and 250 sit on either side of the limit: 251 is cut to 250 and 250 is left alone. Tray1
    // and Tray9 show that the limit belongs to the bypass tray, as their 400 and 500 sheets stay.
    const struct {
        int tray;
        int sheets;
        int expected;
    } cases[] = {
        {PdFrontCoverTray_MBT, 400, 250},   {PdFrontCoverTray_MBT, 251, 250}, {PdFrontCoverTray_MBT, 250, 250},
        {PdFrontCoverTray_Tray1, 400, 400}, {PdFrontCoverTray_Tray9, 500, 500},
    };
    for (const auto& c : cases) {
        this->Reset();
        this->template Put<Sheets>(c.sheets);
        this->template Request<Tray>(c.tray);
        EXPECT_EQ(this->template Get<Tray>(), c.tray) << c.tray << " " << c.sheets;
        EXPECT_EQ(this->template Get<Sheets>(), c.expected) << c.tray << " " << c.sheets;
    }
}

TYPED_TEST(CoverTwinTest, CoverSwitchesOffLayoutsItCannotCombineWith)
{
    using Tray = typename TestFixture::TrayFeature;
    // Booklet and 2Repeat are the counterexamples: a rule that simply cleared any layout would
    // fail on these two rows.
    const struct {
        int layout;
        int expected;
    } cases[] = {
        {PdLayout_AdhBinding, PdLayout_None},     {PdLayout_2in1, PdLayout_None},
        {PdLayout_4in1Horizontal, PdLayout_None}, {PdLayout_4in1Vertical, PdLayout_None},
        {PdLayout_CutInTwo, PdLayout_None},       {PdLayout_Booklet, PdLayout_Booklet},
        {PdLayout_2Repeat, PdLayout_2Repeat},
    };
    for (const auto& c : cases) {
        this->Reset();
        this->template Put<DtLayout>(c.layout);
        this->template Request<Tray>(PdFrontCoverTray_Tray3);
        EXPECT_EQ(this->template Get<DtLayout>(), c.expected) << c.layout;
    }
    // Without a cover nothing is switched off.
    this->Reset();
    this->template Put<DtLayout>(PdLayout_2in1);
    this->template Request<Tray>(PdFrontCoverTray_None);
    EXPECT_EQ(this->template Get<DtLayout>(), PdLayout_2in1);
}

TYPED_TEST(CoverTwinTest, SeparationAndGroupCollationAreSwitchedOff)
{
    using Tray = typename TestFixture::TrayFeature;
    this->template Put<DtSeparation>(PdSeparation_True);
    // Group collation does not just go off; it falls back to Sort.
    this->template Put<DtCollate>(PdCollate_Group);
    this->template Request<Tray>(PdFrontCoverTray_Tray1);
    EXPECT_EQ(this->template Get<DtSeparation>(), PdSeparation_False);
    EXPECT_EQ(this->template Get<DtCollate>(), PdCollate_Sort);
}

TYPED_TEST(CoverTwinTest, PrintedBindingCoverBecomesBlankFromTheBinderTray)
{
    using Tray = typename TestFixture::TrayFeature;
    // Both binding values are seeded away from the expected ones, so the test sees the mode go
    // from 2In1 to Blank and the tray from Tray1 to PBTray. The requested cover tray must come
    // through unchanged.
    this->template Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    this->template Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
    this->template Request<Tray>(PdFrontCoverTray_Tray4);
    EXPECT_EQ(this->template Get<DtPerfectBindMode>(), PdPerfectBindMode_Blank);
    EXPECT_EQ(this->template Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray4);
}

TYPED_TEST(CoverTwinTest, PosterPrintingIsSwitchedOffOnlyInThePlugInModes)
{
    using Tray = typename TestFixture::TrayFeature;
    // The second row has device data but Normal mode and still keeps the poster, which shows that
    // the mode decides and not the presence of device data.
    const struct {
        bool deviceData;
        PdConstraintsMode_e mode;
        int expected;
    } cases[] = {
        {false, PdConstraintsMode_Normal, PdPosterPrint_Central},
        {true, PdConstraintsMode_Normal, PdPosterPrint_Central},
        {true, PdConstraintsMode_Plix, PdPosterPrint_Off},
        {true, PdConstraintsMode_Extended, PdPosterPrint_Off},
    };
    for (const auto& c : cases) {
        this->Reset();
        // Both are fixture members and not arguments of Request, so they must be set before it.
        // Setting them in every row also keeps a value from carrying over from the row before.
        this->m_withDeviceData = c.deviceData;
        this->m_mode = c.mode;
        this->template Put<DtPosterPrint>(PdPosterPrint_Central);
        this->template Request<Tray>(PdFrontCoverTray_Tray1);
        EXPECT_EQ(this->template Get<DtPosterPrint>(), c.expected) << c.deviceData << " " << c.mode;
    }
}

TYPED_TEST(CoverTwinTest, EnvelopeMainPaperMovesToTheAutomaticTray)
{
    using Tray = typename TestFixture::TrayFeature;
    const struct {
        int autoType;
        int expectedAutoType;
    } cases[] = {
        {PdMediaTypeAuto_Envelope, PdMediaTypeAuto_NoSet},
        {PdMediaTypeAuto_Plain, PdMediaTypeAuto_Plain},
    };
    // Moving the main paper from Tray1 to Auto is not enough if Auto itself is set to envelopes.
    // In that row the type has to become NoSet as well, while Plain is kept.
    for (const auto& c : cases) {
        this->Reset();
        this->template Put<DtInputSlot>(PdInputSlot_Tray1);
        this->template Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
        this->template Put<DtMediaTypeAuto>(c.autoType);
        this->template Request<Tray>(PdFrontCoverTray_Tray2);
        EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray2) << c.autoType;
        EXPECT_EQ(this->template Get<DtInputSlot>(), PdInputSlot_Auto) << c.autoType;
        EXPECT_EQ(this->template Get<DtMediaTypeAuto>(), c.expectedAutoType) << c.autoType;
    }
}

TYPED_TEST(CoverTwinTest, CoverGivesWayToEnvelopeMainPaperChosenInTheSameChange)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    using Printed = typename TestFixture::PrintedFeature;
    using Index = typename TestFixture::IndexFeature;
    this->template Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    this->template Put<Sheets>(4);
    this->template Put<Printed>(PdFrontCoverPrinted_True);
    this->template Put<Index>(2);

    // The reverse of the previous test. The slot is named in the change, so the main paper cannot
    // be moved to Auto and the cover is dropped instead. Its other settings are reset as for a
    // request of None: sheets from 4 to 1 and the index from 2 to 0.
    this->template RequestTogether<DtInputSlot, Tray>(PdInputSlot_Tray1, PdFrontCoverTray_Tray2);

    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_None);
    EXPECT_EQ(this->template Get<DtInputSlot>(), PdInputSlot_Tray1);
    EXPECT_EQ(this->template Get<Sheets>(), 1);
    EXPECT_EQ(this->template Get<Printed>(), PdFrontCoverPrinted_False);
    EXPECT_EQ(this->template Get<Index>(), 0);
}

TYPED_TEST(CoverTwinTest, MainPaperProfileIsClearedOnlyWhenNoPartOfItIsBeingSet)
{
    using Tray = typename TestFixture::TrayFeature;
    const auto putProfile = [this] {
        this->Reset();
        this->template Put<DtInputSlot>(PdInputSlot_Tray1);
        this->template Put<DtMainPaperProfileIndex>(7);
        this->template Put<DtMainPaperProfileSize>(26);
        this->template Put<DtMainPaperProfileMediaType>(PdMediaTypeAuto_Plain);
        this->template Put<DtMainPaperProfileMediaWeight>(14);
        this->template Put<DtMainPaperProfileMediaColor>(14);
        this->template Put<DtMainPaperProfileMediaPrepunched>(1);
    };

    putProfile();
    // Only the cover tray is requested here, so nothing protects the main paper profile and its
    // index goes from 7 to 0.
    this->template Request<Tray>(PdFrontCoverTray_Tray2);
    EXPECT_EQ(this->template Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray2);

    putProfile();
    // The weight is a single part of the profile, but naming it in the change is enough to keep
    // the index at 7.
    this->template RequestTogether<DtMainPaperProfileMediaWeight, Tray>(3, PdFrontCoverTray_Tray2);
    EXPECT_EQ(this->template Get<DtMainPaperProfileIndex>(), 7);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray2);
}

TYPED_TEST(CoverTwinTest, TraySetterDropsAProfileTheTrayCannotFeed)
{
    using Tray = typename TestFixture::TrayFeature;
    using Index = typename TestFixture::IndexFeature;
    const struct {
        bool options;
        int size;
        int feedDir;
        int expectedIndex;
    } cases[] = {
        {true, PdPageSize_A5, PdFeedDir_LongEdge, 0},   // listed for either direction
        {true, PdPageSize_A5, PdFeedDir_ShortEdge, 0},  // listed for either direction
        {true, PdPageSize_B5, PdFeedDir_ShortEdge, 0},  // listed for its direction
        {true, PdPageSize_B5, PdFeedDir_LongEdge, 5},   // listed for the other direction only
        {true, PdPageSize_A4, PdFeedDir_LongEdge, 5},   // not listed
        {true, 26, PdFeedDir_LongEdge, 5},              // no page size: never tested
        {false, PdPageSize_A5, PdFeedDir_LongEdge, 5},  // without options the tray lists nothing
    };
    for (const auto& c : cases) {
        this->Reset();
        // The options decide whether the tray lists anything. A5 by its long edge loses its index
        // in the first row and keeps 5 in the last, with this step as the only difference.
        if (c.options)
            this->InstallSingleSecondSource();
        this->PutProfile(c.size, c.feedDir);
        this->template Request<Tray>(PdFrontCoverTray_Tray1);
        // The tray is what was asked for, so it stays and only the profile is dropped. A request
        // for the size resolves the same conflict the other way round.
        EXPECT_EQ(this->template Get<Index>(), c.expectedIndex) << c.size << " " << c.feedDir;
        EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray1);
    }
}

TYPED_TEST(CoverTwinTest, ProfileBeingChosenKeepsItsIndexInTheTraySetter)
{
    using Tray = typename TestFixture::TrayFeature;
    using Index = typename TestFixture::IndexFeature;
    this->InstallSingleSecondSource();
    this->PutProfile(PdPageSize_A5, PdFeedDir_LongEdge);
    // The index already holds 5, so the request changes nothing by value. Naming it is what keeps
    // a profile that the tray setter would otherwise drop.
    this->template RequestTogether<Index, Tray>(5, PdFrontCoverTray_Tray1);
    EXPECT_EQ(this->template Get<Index>(), 5);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray1);
}

TYPED_TEST(CoverTwinTest, SizeSetterDropsTheCoverForAnUnfeedableSize)
{
    using Tray = typename TestFixture::TrayFeature;
    using Index = typename TestFixture::IndexFeature;
    using Size = typename TestFixture::SizeFeature;
    // A5 on Tray1 costs the cover its tray and then its profile index. With no tray chosen there
    // is nothing to test the size against, so the index stays 5 even for A5.
    const struct {
        int tray;
        int size;
        int expectedTray;
        int expectedIndex;
    } cases[] = {
        {PdFrontCoverTray_Tray1, PdPageSize_A5, PdFrontCoverTray_None, 0},
        {PdFrontCoverTray_Tray1, PdPageSize_A4, PdFrontCoverTray_Tray1, 5},
        {PdFrontCoverTray_Tray4, PdPageSize_A5, PdFrontCoverTray_Tray4, 5},  // Tray4 lists nothing here
        {PdFrontCoverTray_None, PdPageSize_A5, PdFrontCoverTray_None, 5},
    };
    for (const auto& c : cases) {
        this->Reset();
        this->InstallSingleSecondSource();
        this->PutProfile(PdPageSize_A4, PdFeedDir_LongEdge);
        // The tray is seeded and not requested, so the tray setter does not run first and the
        // outcome comes from the size setter alone.
        this->template Put<Tray>(c.tray);
        this->template Request<Size>(c.size);
        EXPECT_EQ(this->template Get<Tray>(), c.expectedTray) << c.tray << " " << c.size;
        EXPECT_EQ(this->template Get<Index>(), c.expectedIndex) << c.tray << " " << c.size;
    }
}

TYPED_TEST(CoverTwinTest, MoreSheetsSelectTray1AndExcludePrintingAndBooklet)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    using Printed = typename TestFixture::PrintedFeature;
    this->template Put<Printed>(PdFrontCoverPrinted_True);
    this->template Put<DtLayout>(PdLayout_Booklet);
    // More than one sheet needs a cover tray, so Tray1 is chosen where none was set, and it cannot
    // go with a printed cover or a booklet, so both are switched off.
    this->template Request<Sheets>(5);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray1);
    EXPECT_EQ(this->template Get<Printed>(), PdFrontCoverPrinted_False);
    EXPECT_EQ(this->template Get<DtLayout>(), PdLayout_None);
    EXPECT_EQ(this->template Get<Sheets>(), 5);

    // One sheet changes nothing.
    this->Reset();
    this->template Put<Printed>(PdFrontCoverPrinted_True);
    this->template Put<DtLayout>(PdLayout_Booklet);
    this->template Put<Sheets>(3);
    // A copy taken before the request, with only the sheet count changed from 3 to 1. Comparing
    // whole records catches a side effect on any other setting, not just on the ones this test
    // names.
    PdCoreData expected = this->m_record;
    expected.Member<Sheets>().SetVal(1);
    this->template Request<Sheets>(1);
    EXPECT_TRUE(this->RecordEquals(expected));
}

TYPED_TEST(CoverTwinTest, TooManySheetsForTheBypassTrayMoveTheCover)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    // Here the count is requested, so the tray gives way: 300 sheets move the cover from the
    // bypass tray to Tray1. When the tray is requested it is the count that is cut to 250. Tray5
    // stays, since it is under no such limit.
    const struct {
        int tray;
        int sheets;
        int expectedTray;
    } cases[] = {
        {PdFrontCoverTray_MBT, 300, PdFrontCoverTray_Tray1},
        {PdFrontCoverTray_MBT, 250, PdFrontCoverTray_MBT},
        {PdFrontCoverTray_None, 300, PdFrontCoverTray_Tray1},
        {PdFrontCoverTray_Tray5, 300, PdFrontCoverTray_Tray5},
    };
    for (const auto& c : cases) {
        this->Reset();
        this->template Put<Tray>(c.tray);
        this->template Request<Sheets>(c.sheets);
        EXPECT_EQ(this->template Get<Tray>(), c.expectedTray) << c.tray << " " << c.sheets;
        EXPECT_EQ(this->template Get<Sheets>(), c.sheets) << c.tray << " " << c.sheets;
    }
}

TYPED_TEST(CoverTwinTest, PrintedCoverSelectsTray1AndOneSheet)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    using Printed = typename TestFixture::PrintedFeature;
    // Three sheets conflict with a printed cover, and the printed state is the requested side, so
    // the count drops to 1.
    this->template Put<Sheets>(3);
    this->template Request<Printed>(PdFrontCoverPrinted_True);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray1);
    EXPECT_EQ(this->template Get<Sheets>(), 1);
    EXPECT_EQ(this->template Get<Printed>(), PdFrontCoverPrinted_True);

    this->Reset();
    // This start is only possible because Put runs no rules: requesting the printed state would
    // select Tray1 and one sheet. Switching printing off must then leave the tray at None and the
    // count at 3.
    this->template Put<Sheets>(3);
    this->template Put<Printed>(PdFrontCoverPrinted_True);
    this->template Request<Printed>(PdFrontCoverPrinted_False);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_None);
    EXPECT_EQ(this->template Get<Sheets>(), 3);
}

TYPED_TEST(CoverTwinTest, ProfileIndexWithoutTraySelectsTray1)
{
    using Tray = typename TestFixture::TrayFeature;
    using Index = typename TestFixture::IndexFeature;
    this->template Request<Index>(4);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_Tray1);

    this->Reset();
    // Seeds a non-zero index so that the request for 0 is a real change. Clearing the profile must
    // not select a tray the way choosing one does.
    this->template Put<Index>(4);
    this->template Request<Index>(0);
    EXPECT_EQ(this->template Get<Tray>(), PdFrontCoverTray_None);
}

// The page-specific check reads the front cover tray only.
TEST_F(CoverRulesTest, OnlyTheFrontCoverEndsWithThePageSpecificCheck)
{
    PutPageSpecificTrayToRepair();
    Request<DtFrontCoverTray>(PdFrontCoverTray_Tray2);
    EXPECT_TRUE(PageSpecificTrayRepaired());

    Reset();
    PutPageSpecificTrayToRepair();
    Request<DtBackCoverTray>(PdBackCoverTray_Tray2);
    // The entry must still read PrintDoubleSided, which shows that a request for the back cover
    // tray leaves it unrepaired.
    EXPECT_EQ(PageSpecificTrayPrintType(), PdPPSPrintType_PrintDoubleSided);
}

TEST_F(CoverRulesTest, FrontCoverRunsThePageSpecificCheckInEveryRun)
{
    // The same change re-enters either setter once; what else runs is the same for both. The
    // check repairs the same way however often it runs, so only its count tells every run from
    // one: the count is what is pinned here.
    const auto countChecks = [this](bool front) {
        // The comparison relies on Reset also starting the call count again. With a running total,
        // the second count could not come out smaller than the first.
        Reset();
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
        if (front)
            RequestTogether<DtInputSlot, DtFrontCoverTray>(PdInputSlot_Tray1, PdFrontCoverTray_Tray2);
        else
            RequestTogether<DtInputSlot, DtBackCoverTray>(PdInputSlot_Tray1, PdBackCoverTray_Tray2);
        // The tray named in the change gives way to the envelopes, and the other one was not set,
        // so both covers must end at None. This confirms that the counts belong to the intended
        // path.
        EXPECT_EQ(Get<DtFrontCoverTray>(), PdFrontCoverTray_None);
        EXPECT_EQ(Get<DtBackCoverTray>(), PdBackCoverTray_None);
        return SeamCallCount("CheckPpsConstraints");
    };
    const std::size_t front = countChecks(true);
    const std::size_t back = countChecks(false);
    // The front setter runs twice, once directly and once re-entered, and adds its own check each
    // time. Checks made by other setters occur in both counts and cancel out, which leaves 2. The
    // type is unsigned, so a larger back count would wrap to a huge number and fail too.
    EXPECT_EQ(front - back, 2u);
}
