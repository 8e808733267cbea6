/*
 * Checks how requesting a post-inserter cover tray, its sheet count or its paper profile changes
 * the other settings of a print job. The typed tests run once for the front and once for the back
 * cover, with the feature types taken from the cover descriptor. A case installs finishing units,
 * stores its start values with Put, and then makes a Request, whose rules do the work that Get
 * reads back. Units must be installed before the request, because many of the rules act only when
 * a certain unit is there.
 */
#include "core/setters/cover_descriptors.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// Front and back post-inserter covers run the same rules on their own features.
template <class Cover>
class PiCoverTwinTest : public CoverRuleTest {
protected:
    using TrayFeature = typename Cover::Tray_t;
    using SheetsFeature = typename Cover::Sheets_t;
    using IndexFeature = typename Cover::ProfileIndex_t;
    using SizeFeature = typename Cover::ProfileSize_t;

    // Stores a cover paper profile as a start state without running the rules. Index 5 stands for
    // a profile in use, so a test can tell a kept profile (5) from a dropped one (0). Width and
    // height are the same whatever size is passed, which leaves the size value and the feed
    // direction as the only differences between cases.
    void PutProfile(int size, int feedDir)
    {
        Put<IndexFeature>(5);
        Put<SizeFeature>(size);
        Put<typename Cover::ProfileWidth_t>(1480000);
        Put<typename Cover::ProfileHeight_t>(2100000);
        Put<typename Cover::ProfileFeedDir_t>(feedDir);
    }
};

using PiCoverTypes = ::testing::Types<PdPostInserterFrontCover, PdPostInserterBackCover>;
// Each TYPED_TEST below is instantiated for both cover types, so an expectation that holds for one
// cover only does not belong in this suite.
TYPED_TEST_SUITE(PiCoverTwinTest, PiCoverTypes);

// Fixture for tests that name the front or back tray feature directly and therefore cannot be
// typed.
class PiCoverRulesTest : public CoverRuleTest {};

}  // namespace

// Requesting no tray puts the sheet count back to 1 and the profile index to 0, but a value
// requested in the same call is kept.
TYPED_TEST(PiCoverTwinTest, NoTrayResetsSheetsAndProfileWhereFree)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    using Index = typename TestFixture::IndexFeature;
    // Both halves need the same start state, as the first request has already changed it. The
    // fixture is a dependent base class here, so members need this-> and member templates need the
    // template keyword; otherwise the angle bracket would be read as less-than.
    const auto putCover = [this] {
        this->Reset();
        // The front tray constants are used for the back cover too, so the two tray enumerations
        // have to number their values alike.
        this->template Put<Tray>(PdPIFrontCoverTray_PITray2);
        this->template Put<Sheets>(7);
        this->template Put<Index>(3);
        // Adhesive binding is the control value: a real tray switches it off, and the request for
        // no tray must leave it alone.
        this->template Put<DtLayout>(PdLayout_AdhBinding);
    };

    putCover();
    this->template Request<Tray>(PdPIFrontCoverTray_None);
    EXPECT_EQ(this->template Get<Sheets>(), 1);
    EXPECT_EQ(this->template Get<Index>(), 0);
    EXPECT_EQ(this->template Get<DtLayout>(), PdLayout_AdhBinding);

    putCover();
    // Index 3 is now part of the request, so only the sheet count, which is still free, falls from
    // 7 to 1.
    this->template RequestTogether<Index, Tray>(3, PdPIFrontCoverTray_None);
    EXPECT_EQ(this->template Get<Sheets>(), 1);
    EXPECT_EQ(this->template Get<Index>(), 3);
}

// Asking for cover sheets or a cover profile implies a cover, so PITray1 is chosen when no tray is
// set.
TYPED_TEST(PiCoverTwinTest, SheetsOrProfileWithoutTraySelectPITray1)
{
    using Tray = typename TestFixture::TrayFeature;
    using Sheets = typename TestFixture::SheetsFeature;
    using Index = typename TestFixture::IndexFeature;
    this->template Request<Sheets>(20);
    EXPECT_EQ(this->template Get<Tray>(), PdPIFrontCoverTray_PITray1);

    this->Reset();
    // Going from 20 sheets back to 1 selects no tray: 1 is the resting value that the sheet count
    // also returns to when the tray is dropped. Put leaves the tray at None here, which shows that
    // it runs no rules.
    this->template Put<Sheets>(20);
    this->template Request<Sheets>(1);
    EXPECT_EQ(this->template Get<Tray>(), PdPIFrontCoverTray_None);

    this->Reset();
    this->template Request<Index>(9);
    EXPECT_EQ(this->template Get<Tray>(), PdPIFrontCoverTray_PITray1);
}

TYPED_TEST(PiCoverTwinTest, AdhesiveBindingLayoutIsSwitchedOff)
{
    using Tray = typename TestFixture::TrayFeature;
    // The other two layouts are there to show that the rule picks out adhesive binding and does
    // not clear the layout in general.
    const struct {
        int layout;
        int expected;
    } cases[] = {
        {PdLayout_AdhBinding, PdLayout_None},
        {PdLayout_Booklet, PdLayout_Booklet},
        {PdLayout_2in1, PdLayout_2in1},
    };
    for (const auto& c : cases) {
        this->Reset();
        this->template Put<DtLayout>(c.layout);
        this->template Request<Tray>(PdPIFrontCoverTray_PITray2);
        EXPECT_EQ(this->template Get<DtLayout>(), c.expected) << c.layout;
    }
}

// A printed perfect-binding cover cannot stay beside an inserted one. Without the post-inserter it
// is only made blank and its tray moves from Tray1 to PBTray; with the post-inserter perfect
// binding ends altogether.
TYPED_TEST(PiCoverTwinTest, PrintedBindingCoverBecomesBlankAndGoesWithThePostInserter)
{
    using Tray = typename TestFixture::TrayFeature;
    for (const bool postInserter : {false, true}) {
        this->Reset();
        if (postInserter)
            this->template Install<DtPostInserter>(PdPostInserter_ZV_220);
        this->template Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
        this->template Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
        this->template Request<Tray>(PdPIFrontCoverTray_PITray1);
        EXPECT_EQ(this->template Get<DtPerfectBindMode>(),
                  postInserter ? PdPerfectBindMode_None : PdPerfectBindMode_Blank)
            << postInserter;
        // The binding tray is checked only where a binding mode remains to use it.
        if (!postInserter) {
            EXPECT_EQ(this->template Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);
        }
        EXPECT_EQ(this->template Get<Tray>(), PdPIFrontCoverTray_PITray1) << postInserter;
    }
}

TYPED_TEST(PiCoverTwinTest, OutputBinsFallByTheInstalledUnits)
{
    using Tray = typename TestFixture::TrayFeature;
    // SaddleSub and RelayUnit3BSub appear with and without the post-inserter, because the unit
    // alone decides whether they fall to Auto. The trimmer and relay unit 3A bins fall even
    // without it, and the main stapler bin stays even with it.
    const struct {
        int bin;
        bool postInserter;
        int expected;
    } cases[] = {
        {PdOutputBin_TrimmerSub, false, PdOutputBin_Auto},
        {PdOutputBin_RelayUnit3ASub, false, PdOutputBin_Auto},
        {PdOutputBin_SaddleSub, false, PdOutputBin_SaddleSub},
        {PdOutputBin_SaddleSub, true, PdOutputBin_Auto},
        {PdOutputBin_Stacker1Main, true, PdOutputBin_Auto},
        {PdOutputBin_RelayUnit3BSub, true, PdOutputBin_Auto},
        {PdOutputBin_RelayUnit3BSub, false, PdOutputBin_RelayUnit3BSub},
        {PdOutputBin_StaplerMain, true, PdOutputBin_StaplerMain},
    };
    for (const auto& c : cases) {
        // Rows without the post-inserter follow rows with it, so these cases count on Reset to
        // take installed units away as well.
        this->Reset();
        if (c.postInserter)
            this->template Install<DtPostInserter>(PdPostInserter_ZV_220);
        this->template Put<DtOutputBin>(c.bin);
        this->template Request<Tray>(PdPIFrontCoverTray_PITray2);
        EXPECT_EQ(this->template Get<DtOutputBin>(), c.expected) << c.bin << " " << c.postInserter;
    }
}

TYPED_TEST(PiCoverTwinTest, StreamPunchFallsOnlyWithTheMultiHolePunchUnitInPlace)
{
    using Tray = typename TestFixture::TrayFeature;
    // The punch is lost when the multi-hole punch unit is installed together with a unit that
    // makes the cover possible, either the post-inserter or a multi-folder. The first row has both
    // of those but no punch unit, and the punch stays.
    const struct {
        bool multiHolePunch;
        bool postInserter;
        int multiFolder;
        int expected;
    } cases[] = {
        {false, true, PdMultiFolder_ZV_205_23, PdPunch_GBCStreampunch},
        {true, false, PdMultiFolder_None, PdPunch_GBCStreampunch},  // no cover without either unit
        {true, true, PdMultiFolder_None, PdPunch_None},
        {true, false, PdMultiFolder_ZV_205_23, PdPunch_None},
        {true, false, PdMultiFolder_ZV_205_24, PdPunch_None},
    };
    for (const auto& c : cases) {
        this->Reset();
        // All three units are set in each pass, with None where a unit is absent, so a row states
        // its whole configuration.
        this->template Install<DtMultiHolePunch>(c.multiHolePunch ? PdMultiHolePunch_Pelion : PdMultiHolePunch_None);
        this->template Install<DtPostInserter>(c.postInserter ? PdPostInserter_ZV_220 : PdPostInserter_None);
        this->template Install<DtMultiFolder>(c.multiFolder);
        this->template Put<DtPunch>(PdPunch_GBCStreampunch);
        this->template Request<Tray>(PdPIFrontCoverTray_PITray1);
        EXPECT_EQ(this->template Get<DtPunch>(), c.expected)
            << c.multiHolePunch << " " << c.postInserter << " " << c.multiFolder;
    }
}

// Both units are needed for the fold to go: the third row lacks the saddle stitcher, the fourth
// the post-inserter, and in both the multi letter fold stays.
TYPED_TEST(PiCoverTwinTest, MultiFoldsFallOnlyWithThePostInserterAndASaddleStitcher)
{
    using Tray = typename TestFixture::TrayFeature;
    const struct {
        bool postInserter;
        int saddleStitcher;
        int expected;
    } cases[] = {
        {true, PdSaddleStitcher_ZV_224, PdFold_None},
        {true, PdSaddleStitcher_ZV_226, PdFold_None},
        {true, PdSaddleStitcher_None, PdFold_MultiLetterFold},
        {false, PdSaddleStitcher_ZV_224, PdFold_MultiLetterFold},
    };
    for (const auto& c : cases) {
        this->Reset();
        // A post-inserter cover needs the post-inserter or a multi-folder.
        this->template Install<DtMultiFolder>(c.postInserter ? PdMultiFolder_None : PdMultiFolder_ZV_205_23);
        this->template Install<DtPostInserter>(c.postInserter ? PdPostInserter_ZV_220 : PdPostInserter_None);
        this->template Install<DtSaddleStitcher>(c.saddleStitcher);
        this->template Put<DtFold>(PdFold_MultiLetterFold);
        this->template Request<Tray>(PdPIFrontCoverTray_PITray1);
        EXPECT_EQ(this->template Get<DtFold>(), c.expected) << c.postInserter << " " << c.saddleStitcher;
    }
}

// With no unit installed only separation, full-bleed postcards and the middle finisher mode are
// switched off. The finisher mode, trim, crease and slit keep their values, as their rules wait
// for the post-inserter.
TYPED_TEST(PiCoverTwinTest, WithoutOptionsOnlyTheUnconditionalRowsAct)
{
    using Tray = typename TestFixture::TrayFeature;
    this->template Put<DtSeparation>(PdSeparation_True);
    this->template Put<DtPostcardFullBleed>(PdPostcardFullBleed_True);
    this->template Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    this->template Put<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_True);
    this->template Put<DtTrim>(PdTrim_True);
    this->template Put<DtCrease>(PdCrease_2Pieces);
    this->template Put<DtSlit>(PdSlit_All);
    this->template Request<Tray>(PdPIFrontCoverTray_PITray2);
    EXPECT_EQ(this->template Get<DtSeparation>(), PdSeparation_False);
    EXPECT_EQ(this->template Get<DtPostcardFullBleed>(), PdPostcardFullBleed_False);
    EXPECT_EQ(this->template Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False);
    EXPECT_EQ(this->template Get<DtThirdPartyFinisherMode>(), PdThirdPartyFinisherMode_True);
    EXPECT_EQ(this->template Get<DtTrim>(), PdTrim_True);
    EXPECT_EQ(this->template Get<DtCrease>(), PdCrease_2Pieces);
    EXPECT_EQ(this->template Get<DtSlit>(), PdSlit_All);
}

// Counterpart of the test above: the same four settings that stayed there fall once the
// post-inserter is installed.
TYPED_TEST(PiCoverTwinTest, PostInserterSwitchesOffTrimmingCreasingSlittingAndTheFinisherMode)
{
    using Tray = typename TestFixture::TrayFeature;
    this->template Install<DtPostInserter>(PdPostInserter_ZV_220);
    this->template Put<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_True);
    this->template Put<DtTrim>(PdTrim_True);
    this->template Put<DtCrease>(PdCrease_2Pieces);
    this->template Put<DtSlit>(PdSlit_FirstOnly);
    this->template Request<Tray>(PdPIFrontCoverTray_PITray1);
    EXPECT_EQ(this->template Get<DtThirdPartyFinisherMode>(), PdThirdPartyFinisherMode_False);
    EXPECT_EQ(this->template Get<DtTrim>(), PdTrim_False);
    EXPECT_EQ(this->template Get<DtCrease>(), PdCrease_Off);
    EXPECT_EQ(this->template Get<DtSlit>(), PdSlit_Off);
}

// A tray and a profile that do not go together are resolved in favour of what was requested: the
// tray setter gives up the profile, the size setter gives up the tray.
TYPED_TEST(PiCoverTwinTest, UnfeedableProfileLosesItsIndexInTheTraySetterAndItsTrayInTheSizeSetter)
{
    using Tray = typename TestFixture::TrayFeature;
    using Index = typename TestFixture::IndexFeature;
    using Size = typename TestFixture::SizeFeature;
    // With a multi-folder PITray1 cannot feed A6 in either direction nor A5 short edge first.
    const struct {
        int size;
        int feedDir;
        bool unfeedable;
    } cases[] = {
        {PdPageSize_A6, PdFeedDir_LongEdge, true},
        {PdPageSize_A5, PdFeedDir_ShortEdge, true},
        {PdPageSize_A5, PdFeedDir_LongEdge, false},
        {PdPageSize_A4, PdFeedDir_ShortEdge, false},
    };
    for (const auto& c : cases) {
        this->Reset();
        this->template Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
        this->PutProfile(c.size, c.feedDir);
        // For A5 short edge first the index goes from 5 to 0 while the requested tray stays; for
        // A5 long edge first both stay.
        this->template Request<Tray>(PdPIFrontCoverTray_PITray1);
        EXPECT_EQ(this->template Get<Index>(), c.unfeedable ? 0 : 5) << c.size << " " << c.feedDir;
        EXPECT_EQ(this->template Get<Tray>(), PdPIFrontCoverTray_PITray1);

        this->Reset();
        this->template Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
        // The second half starts from A4, which the tray feeds in the directions used here, so the
        // conflict arises only through the size requested afterwards.
        this->PutProfile(PdPageSize_A4, c.feedDir);
        this->template Put<Tray>(PdPIFrontCoverTray_PITray1);
        this->template Request<Size>(c.size);
        EXPECT_EQ(this->template Get<Tray>(), c.unfeedable ? PdPIFrontCoverTray_None : PdPIFrontCoverTray_PITray1)
            << c.size << " " << c.feedDir;
        // The index falls here as well, just as it does when no tray is requested.
        EXPECT_EQ(this->template Get<Index>(), c.unfeedable ? 0 : 5);
    }
}

// The state is built anew before the second request, since the first one has already repaired it
// and the back cover check would otherwise prove nothing.
TEST_F(PiCoverRulesTest, BothTraySettersEndWithThePageSpecificCheck)
{
    PutPageSpecificTrayToRepair();
    Request<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    EXPECT_TRUE(PageSpecificTrayRepaired());
    Reset();
    PutPageSpecificTrayToRepair();
    Request<DtPIBackCoverTray>(PdPIBackCoverTray_PITray1);
    EXPECT_TRUE(PageSpecificTrayRepaired());
}

// The same request is made in two constraint modes with device data present, so the mode alone
// accounts for the different outcome: divided poster printing survives in Normal and ends in Plix.
TEST_F(PiCoverRulesTest, PosterPrintingIsSwitchedOffOnlyInThePlugInMode)
{
    for (const bool plix : {false, true}) {
        Reset();
        m_withDeviceData = true;
        m_mode = plix ? PdConstraintsMode_Plix : PdConstraintsMode_Normal;
        Put<DtPosterPrint>(PdPosterPrint_Divided);
        Request<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        EXPECT_EQ(Get<DtPosterPrint>(), plix ? PdPosterPrint_Off : PdPosterPrint_Divided) << plix;
    }
}
