#include "tests/support/rule_setters_finishing_output_support.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace {

class CollationOffsetRuleTest : public FinishingOutputRuleTest {
protected:
    CollationOffsetRuleTest()
    {
        m_withDeviceData = false;
        Reset();
    }

    // One feature requested in a cascade whose device data carries the constraints mode.
    template <class Dt, class V>
    void RequestInMode(V value, PdConstraintsMode_e mode)
    {
        const DeviceLists lists;
        const VexaPrinterData view = lists.View(mode, false);
        PdConstrainedSet<Dt>(m_record, static_cast<typename Dt::ConstMember_t>(value), &m_changed, nullptr,
                             PdConstrainedSetFlags_None, &view);
    }

    // Where the feature first entered the changed list; the list's size when it did not.
    template <class Dt>
    std::size_t ChangedPosition() const
    {
        const auto found = std::find(m_changed.begin(), m_changed.end(), PdDataTraitReference(m_record.Member<Dt>()));
        return static_cast<std::size_t>(std::distance(m_changed.begin(), found));
    }
};

}  // namespace

// --- Collation -------------------------------------------------------------------------------

TEST_F(CollationOffsetRuleTest, GroupGivesUpWhatNeedsSortedCopies)
{
    Put<DtNUpCount>(PdNUpCount_4);
    Put<DtFold>(PdFold_MultiLetterFold);
    Put<DtPerfectBindMode>(PdPerfectBindMode_3In1);
    Put<DtSeparation>(PdSeparation_True);
    Request<DtCollate>(PdCollate_Group);
    EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_1);
    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtSeparation>(), PdSeparation_False);

    const struct {
        int layout;
        int expected;
    } layouts[] = {
        {PdLayout_2in1, PdLayout_None},
        {PdLayout_4in1Vertical, PdLayout_None},
        {PdLayout_CutInTwo, PdLayout_None},
        {PdLayout_Booklet, PdLayout_Booklet},
    };
    for (const auto& testCase : layouts) {
        Reset();
        Put<DtLayout>(testCase.layout);
        Request<DtCollate>(PdCollate_Group);
        EXPECT_EQ(Get<DtLayout>(), testCase.expected) << testCase.layout;
    }

    // Sorted output keeps everything.
    Reset();
    Put<DtNUpCount>(PdNUpCount_4);
    Put<DtCollate>(PdCollate_Group);
    Request<DtCollate>(PdCollate_Sort);
    EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_4);
}

TEST_F(CollationOffsetRuleTest, GroupClearsCoverTraysBackBeforeTheBypassTray)
{
    Put<DtFrontCoverTray>(PdFrontCoverTray_MBT);
    Put<DtBackCoverTray>(PdBackCoverTray_Tray3);
    Request<DtCollate>(PdCollate_Group);
    EXPECT_EQ(Get<DtFrontCoverTray>(), PdFrontCoverTray_None);
    EXPECT_EQ(Get<DtBackCoverTray>(), PdBackCoverTray_None);
    ASSERT_LT(ChangedPosition<DtFrontCoverTray>(), m_changed.size());
    EXPECT_LT(ChangedPosition<DtBackCoverTray>(), ChangedPosition<DtFrontCoverTray>());
}

TEST_F(CollationOffsetRuleTest, GroupTurnsDividedOutputOffWithItsSectionSize)
{
    Put<DtDivideOutput>(PdDivideOutput_True);
    Put<DtDivideOutputPages>(12);
    Request<DtCollate>(PdCollate_Group);
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_False);
    EXPECT_EQ(Get<DtDivideOutputPages>(), 1);
}

TEST_F(CollationOffsetRuleTest, PosterPrintingGivesWayOnlyInTheRuledModes)
{
    const struct {
        int mode;  // -1: no device data
        int expected;
    } cases[] = {
        {-1, PdPosterPrint_Central},
        {PdConstraintsMode_Normal, PdPosterPrint_Central},
        {PdConstraintsMode_Plix, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, PdPosterPrint_Off},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPosterPrint>(PdPosterPrint_Central);
        if (testCase.mode < 0)
            Request<DtCollate>(PdCollate_Group);
        else
            RequestInMode<DtCollate>(PdCollate_Group, static_cast<PdConstraintsMode_e>(testCase.mode));
        EXPECT_EQ(Get<DtPosterPrint>(), testCase.expected) << "collate " << testCase.mode;

        Reset();
        Put<DtPosterPrint>(PdPosterPrint_Central);
        if (testCase.mode < 0)
            Request<DtDivideOutput>(PdDivideOutput_True);
        else
            RequestInMode<DtDivideOutput>(PdDivideOutput_True, static_cast<PdConstraintsMode_e>(testCase.mode));
        EXPECT_EQ(Get<DtPosterPrint>(), testCase.expected) << "divide " << testCase.mode;
    }
}

// --- Divided output ------------------------------------------------------------------------

TEST_F(CollationOffsetRuleTest, DividedOutputStaplesUnlessAMultiFoldTakesTheSheets)
{
    const struct {
        int fold;
        int staple;
        int expectedStaple;
    } cases[] = {
        {PdFold_None, PdStaple_None, PdStaple_1Staple},
        {PdFold_CenterFold, PdStaple_None, PdStaple_1Staple},
        {PdFold_MultiLetterFold, PdStaple_None, PdStaple_None},
        {PdFold_MultiCenterFold, PdStaple_None, PdStaple_None},
        {PdFold_None, PdStaple_2StaplesWide, PdStaple_2StaplesWide},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(testCase.fold);
        Put<DtStaple>(testCase.staple);
        Request<DtDivideOutput>(PdDivideOutput_True);
        EXPECT_EQ(Get<DtStaple>(), testCase.expectedStaple) << testCase.fold << " " << testCase.staple;
    }
}

TEST_F(CollationOffsetRuleTest, DividedOutputNeedsSortedOutput)
{
    Put<DtCollate>(PdCollate_Group);
    Put<DtSeparation>(PdSeparation_True);
    Put<DtOutputBin>(PdOutputBin_TrimmerSub);
    Request<DtDivideOutput>(PdDivideOutput_True);
    EXPECT_EQ(Get<DtCollate>(), PdCollate_Sort);
    EXPECT_EQ(Get<DtSeparation>(), PdSeparation_False);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_True);
}

TEST_F(CollationOffsetRuleTest, DividedOutputAndSectionSizeKeepEachOtherConsistent)
{
    // Off resets the section size.
    Put<DtDivideOutput>(PdDivideOutput_True);
    Put<DtDivideOutputPages>(12);
    Request<DtDivideOutput>(PdDivideOutput_False);
    EXPECT_EQ(Get<DtDivideOutputPages>(), 1);

    // A section size turns divided output on, whose rules then run for True.
    Reset();
    Request<DtDivideOutputPages>(5);
    EXPECT_EQ(Get<DtDivideOutputPages>(), 5);
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_True);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple);

    // Set together, neither can change the other.
    Reset();
    RequestTogether<DtDivideOutput, DtDivideOutputPages>(PdDivideOutput_False, 7u);
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_False);
    EXPECT_EQ(Get<DtDivideOutputPages>(), 7);

    // Stored as given; the record's verification owns the range.
    Reset();
    Put<DtDivideOutput>(PdDivideOutput_True);
    Request<DtDivideOutputPages>(20000u);
    EXPECT_EQ(Get<DtDivideOutputPages>(), 20000);
}

TEST_F(CollationOffsetRuleTest, DividedOutputGivesUpCutInTwoOnlyWithACutInTwoProfile)
{
    AddProfile(2, PdTrimmingMode_CutInTwo);
    AddProfile(3, PdTrimmingMode_SquareCut);
    const struct {
        bool deviceData;
        unsigned short profile;
        int expectedLayout;
        int expectedProfile;
    } cases[] = {
        {false, 2, PdLayout_CutInTwo, 2},
        {true, 2, PdLayout_None, 0},
        {true, 3, PdLayout_CutInTwo, 3},
    };
    for (const auto& testCase : cases) {
        Reset();
        m_withDeviceData = testCase.deviceData;
        // SRA3, which the cut-in-two layout's and profile's paper-size tables allow.
        Put<DtPageSize>(PdPageSize_SRA3);
        Put<DtLayout>(PdLayout_CutInTwo);
        Put<DtTrimUnitProfileId>(testCase.profile);
        Request<DtDivideOutput>(PdDivideOutput_True);
        EXPECT_EQ(Get<DtLayout>(), testCase.expectedLayout) << testCase.deviceData << " " << testCase.profile;
        EXPECT_EQ(Get<DtTrimUnitProfileId>(), testCase.expectedProfile) << testCase.deviceData;
    }
}

TEST_F(CollationOffsetRuleTest, UndividedFaceUpMultiFoldTurnsNTo1On)
{
    Put<DtDivideOutput>(PdDivideOutput_True);
    Put<DtFold>(PdFold_MultiCenterFold);
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtCreaseSide>(PdCreaseSide_Front);
    Request<DtDivideOutput>(PdDivideOutput_False);
    EXPECT_EQ(Get<DtNTo1>(), PdNTo1_True);
}

// --- Offset output --------------------------------------------------------------------------

TEST_F(CollationOffsetRuleTest, OffsetOutputClearsEverySubTrayBin)
{
    const struct {
        int bin;
        int expected;
    } cases[] = {
        {PdOutputBin_Stacker1Sub, PdOutputBin_Auto},    {PdOutputBin_Stacker2Sub, PdOutputBin_Auto},
        {PdOutputBin_MultiFoldSub, PdOutputBin_Auto},   {PdOutputBin_SaddleSub, PdOutputBin_Auto},
        {PdOutputBin_StaplerSub, PdOutputBin_Auto},     {PdOutputBin_BinderSub, PdOutputBin_Auto},
        {PdOutputBin_TrimmerSub, PdOutputBin_Auto},     {PdOutputBin_RelayUnit3ASub, PdOutputBin_Auto},
        {PdOutputBin_RelayUnit3BSub, PdOutputBin_Auto}, {PdOutputBin_StaplerMain, PdOutputBin_StaplerMain},
        {PdOutputBin_MultiFoldMain, PdOutputBin_MultiFoldMain},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtOutputBin>(testCase.bin);
        Request<DtOffsetCopies>(PdOffsetCopies_True);
        EXPECT_EQ(Get<DtOutputBin>(), testCase.expected) << "copies " << testCase.bin;

        Reset();
        Put<DtOutputBin>(testCase.bin);
        Put<DtOffsetCopies>(PdOffsetCopies_True);
        Request<DtOffsetPages>(PdOffsetPages_True);
        EXPECT_EQ(Get<DtOutputBin>(), testCase.expected) << "sheets " << testCase.bin;
    }
}

TEST_F(CollationOffsetRuleTest, OffsetMainBinsFitThePageSizeToTheirTables)
{
    const struct {
        int bin;
        long long constraint;
    } cases[] = {
        {PdOutputBin_StaplerMain, 8},
        {PdOutputBin_OpenStacker, 9},
        {PdOutputBin_Stacker1Main, 10},
        {PdOutputBin_Stacker2Main, 10},
    };
    for (const auto& testCase : cases) {
        // A page the bin's table allows: nothing is tried.
        Reset();
        Put<DtOutputBin>(testCase.bin);
        Request<DtOffsetCopies>(PdOffsetCopies_True);
        EXPECT_EQ(Get<DtOutputBin>(), testCase.bin);
        EXPECT_TRUE(SeamCalls("SetBestMatchingPaperSize").empty()) << testCase.bin;

        // A6, which every one of the tables forbids: the target paper size is fitted to the bin's
        // table, and the bin is given up since that keeps the final page size.
        Reset();
        Put<DtPageSize>(PdPageSize_A6);
        Put<DtOutputBin>(testCase.bin);
        Request<DtOffsetCopies>(PdOffsetCopies_True);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << testCase.bin;
        // The trial runs on a copy and the table is the rule's own data: both read from the calls.
        const auto binTrials = SeamCalls("IsConstrainedToPaperSize");
        ASSERT_FALSE(binTrials.empty()) << testCase.bin;
        EXPECT_EQ(binTrials.front().first, PdOutputBin_Auto);
        const auto fits = SeamCalls("SetBestMatchingPaperSize");
        ASSERT_FALSE(fits.empty()) << testCase.bin;
        EXPECT_EQ(fits.front().first, BestSizeStandard);
        EXPECT_EQ(fits.front().second, testCase.constraint) << testCase.bin;
    }

    // Offset by sheets fits the same tables.
    Reset();
    Put<DtPageSize>(PdPageSize_A6);
    Put<DtOutputBin>(PdOutputBin_OpenStacker);
    Put<DtOffsetCopies>(PdOffsetCopies_True);
    Request<DtOffsetPages>(PdOffsetPages_True);
    const auto sheetFits = SeamCalls("SetBestMatchingPaperSize");
    ASSERT_FALSE(sheetFits.empty());
    EXPECT_EQ(sheetFits.front().second, 9);

    // A page-size feature requested in the same change keeps the target paper size.
    Reset();
    Put<DtOutputBin>(PdOutputBin_StaplerMain);
    RequestTogether<DtPageSize, DtOffsetCopies>(PdPageSize_A6, PdOffsetCopies_True);
    EXPECT_TRUE(SeamCalls("SetBestMatchingPaperSize").empty());
}

TEST_F(CollationOffsetRuleTest, OffsetCopiesClearsTheFoldsItCannotShift)
{
    const struct {
        int stapler;  // -1: no installed options
        int fold;
        int expected;
    } cases[] = {
        {-1, PdFold_ZFold, PdFold_ZFold},
        {-1, PdFold_CenterFold, PdFold_CenterFold},
        {-1, PdFold_GateFold, PdFold_None},
        {-1, PdFold_MultiLetterFold, PdFold_None},
        {PdStapler_ZV_207, PdFold_ZFold, PdFold_ZFold},
        {PdStapler_None, PdFold_ZFold, PdFold_None},
        {PdStapler_None, PdFold_CenterFold, PdFold_CenterFold},
    };
    for (const auto& testCase : cases) {
        Reset();
        if (testCase.stapler >= 0) {
            // A stacker, so that offset output is available without the stapler.
            Install<DtStacker>(PdStacker_ZV_210);
            Install<DtStapler>(testCase.stapler);
        }
        Put<DtFold>(testCase.fold);
        Request<DtOffsetCopies>(PdOffsetCopies_True);
        EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_True);
        EXPECT_EQ(Get<DtFold>(), testCase.expected) << testCase.stapler << " " << testCase.fold;
    }
}

TEST_F(CollationOffsetRuleTest, OffsetCopiesClearsItsOtherExclusions)
{
    AddProfile(4, PdTrimmingMode_CardCutting);
    m_withDeviceData = true;
    Put<DtLayout>(PdLayout_CutInTwo);
    Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    Put<DtTrimUnitProfileId>(4);
    Put<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_True);
    Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    Request<DtOffsetCopies>(PdOffsetCopies_True);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtTrimUnitProfileId>(), 0);
    EXPECT_EQ(Get<DtThirdPartyFinisherMode>(), PdThirdPartyFinisherMode_False);
    EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False);
}

TEST_F(CollationOffsetRuleTest, OffsetBySheetsRidesOnOffsetByCopies)
{
    // Sheets on: copies on, and every copy is offset.
    Put<DtOffsetCopiesCount>(5);
    Request<DtOffsetPages>(PdOffsetPages_True);
    EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_True);
    EXPECT_EQ(Get<DtOffsetCopiesCount>(), 1);

    // Copies off: sheets off, with its count.
    Reset();
    Put<DtOffsetCopies>(PdOffsetCopies_True);
    Put<DtOffsetPages>(PdOffsetPages_True);
    Put<DtOffsetPagesCount>(4);
    Put<DtOffsetCopiesCount>(6);
    Request<DtOffsetCopies>(PdOffsetCopies_False);
    EXPECT_EQ(Get<DtOffsetPages>(), PdOffsetPages_False);
    EXPECT_EQ(Get<DtOffsetPagesCount>(), 1);
    EXPECT_EQ(Get<DtOffsetCopiesCount>(), 1);
}

TEST_F(CollationOffsetRuleTest, CountsSwitchTheirOffsetModes)
{
    const struct {
        bool sheetsCount;  // else the copies count
        unsigned int count;
        int copiesBefore;
        int sheetsBefore;
        unsigned int copiesCountBefore;
        int expectedCopies;
        int expectedSheets;
        long long expectedCopiesCount;
    } cases[] = {
        {false, 3, PdOffsetCopies_False, PdOffsetPages_True, 1, PdOffsetCopies_True, PdOffsetPages_False, 3},
        {true, 3, PdOffsetCopies_False, PdOffsetPages_False, 4, PdOffsetCopies_True, PdOffsetPages_True, 1},
        {false, 1, PdOffsetCopies_False, PdOffsetPages_False, 1, PdOffsetCopies_False, PdOffsetPages_False, 1},
        {true, 1, PdOffsetCopies_False, PdOffsetPages_False, 4, PdOffsetCopies_False, PdOffsetPages_False, 4},
        // Stored as given; the record's verification owns the range.
        {false, 20000, PdOffsetCopies_True, PdOffsetPages_False, 1, PdOffsetCopies_True, PdOffsetPages_False,
         20000},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtOffsetCopies>(testCase.copiesBefore);
        Put<DtOffsetPages>(testCase.sheetsBefore);
        Put<DtOffsetCopiesCount>(testCase.copiesCountBefore);
        if (testCase.sheetsCount)
            Request<DtOffsetPagesCount>(testCase.count);
        else
            Request<DtOffsetCopiesCount>(testCase.count);
        EXPECT_EQ(Get<DtOffsetCopies>(), testCase.expectedCopies) << testCase.sheetsCount << " " << testCase.count;
        EXPECT_EQ(Get<DtOffsetPages>(), testCase.expectedSheets) << testCase.sheetsCount << " " << testCase.count;
        EXPECT_EQ(Get<DtOffsetCopiesCount>(), testCase.expectedCopiesCount) << testCase.sheetsCount;
    }
}

TEST_F(CollationOffsetRuleTest, EnvelopesCannotBeOffset)
{
    // The envelope tray is chosen in the same change: offset copies gives way, by a nested run.
    Put<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);
    Put<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_True);
    RequestTogether<DtInputSlot, DtOffsetCopies>(PdInputSlot_Tray2, PdOffsetCopies_True);
    EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_False);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray2);
    EXPECT_EQ(Get<DtThirdPartyFinisherMode>(), PdThirdPartyFinisherMode_True);

    // The tray was chosen before: the job moves to the automatic tray, whose envelopes are cleared.
    Reset();
    Put<DtInputSlot>(PdInputSlot_Tray2);
    Put<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    Request<DtOffsetCopies>(PdOffsetCopies_True);
    EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_True);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtMediaTypeAuto>(), PdMediaTypeAuto_NoSet);

    // Offset by sheets gives way the same way.
    Reset();
    Put<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);
    Put<DtOffsetCopies>(PdOffsetCopies_True);
    RequestTogether<DtInputSlot, DtOffsetPages>(PdInputSlot_Tray2, PdOffsetPages_True);
    EXPECT_EQ(Get<DtOffsetPages>(), PdOffsetPages_False);
}
