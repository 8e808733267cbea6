/*
 * Checks how the cover options of the perfect binder pull each other along: mode, cover tray,
 * crease, slit, spine trim, duplex and paper source. Which side gives way depends on what was
 * requested: the requested feature is kept and those merely put beforehand adapt, so several tests
 * come in mirrored pairs. A second feature named in the same request is held as well, which is
 * shown by contrast with the single request. Trays are made unusable by giving them envelope
 * media, and the last test watches which checks the setters close with.
 */
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// The spine trim the rules fall back to. The tests use 150000 as a trim that differs from it.
constexpr unsigned int sc_defaultSpine = 100000;

class PerfectBinderRuleTest : public CoverRuleTest {
protected:
    // Media the cover refuses under either cover constraint.
    template <class Type>
    void MakeEnvelope()
    {
        // Tray1's constant serves every tray, which holds only while the envelope has the same
        // number in each tray's enumeration.
        Put<Type>(PdMediaTypeTray1_Envelope);
    }

    // The post-inserter trays and the binder's own tray are left out on purpose: they stay
    // available as places for a cover when all normal trays are refused.
    void AllNormalTraysEnvelope()
    {
        MakeEnvelope<DtMediaTypeTray1>();
        MakeEnvelope<DtMediaTypeTray2>();
        MakeEnvelope<DtMediaTypeTray3>();
        MakeEnvelope<DtMediaTypeTray4>();
        MakeEnvelope<DtMediaTypeTray5>();
        MakeEnvelope<DtMediaTypeTray6>();
        MakeEnvelope<DtMediaTypeTray7>();
        MakeEnvelope<DtMediaTypeTray8>();
        MakeEnvelope<DtMediaTypeTray9>();
        MakeEnvelope<DtMediaTypeMBT>();
    }

    // With the units the binder's slit and crease need.
    void InstallBinderAndPostInserter()
    {
        Install<DtBinder>(PdBinder_ZV_214);
        Install<DtPostInserter>(PdPostInserter_ZV_220);
        Install<DtTrimUnit>(PdTrimUnit_ZV_227);
        Install<DtCreasingUnit>(PdCreasingUnit_ZV_201);
    }
};

}  // namespace

TEST_F(PerfectBinderRuleTest, SpineTrimOtherThanTenMillimetresMovesTheModeToTwoInOne)
{
    // Without a crease a trim of 150000 moves None, blank and both one-in-one modes to two-in-one,
    // while three-in-one can keep such a trim and stays. A crease saves the blank cover but not
    // None. The last row requests the default trim, which demands nothing of the mode.
    const struct {
        unsigned int spine;
        int crease;
        int mode;
        int expectedMode;
    } cases[] = {
        {150000, PdPerfectBindCrease_None, PdPerfectBindMode_None, PdPerfectBindMode_2In1},
        {150000, PdPerfectBindCrease_None, PdPerfectBindMode_Blank, PdPerfectBindMode_2In1},
        {150000, PdPerfectBindCrease_None, PdPerfectBindMode_1In1Port, PdPerfectBindMode_2In1},
        {150000, PdPerfectBindCrease_None, PdPerfectBindMode_1In1Land, PdPerfectBindMode_2In1},
        {150000, PdPerfectBindCrease_Spine, PdPerfectBindMode_None, PdPerfectBindMode_2In1},
        // With a crease the blank and one-in-one covers keep their trim.
        {150000, PdPerfectBindCrease_Spine, PdPerfectBindMode_Blank, PdPerfectBindMode_Blank},
        {150000, PdPerfectBindCrease_None, PdPerfectBindMode_3In1, PdPerfectBindMode_3In1},
        {sc_defaultSpine, PdPerfectBindCrease_None, PdPerfectBindMode_None, PdPerfectBindMode_None},
    };
    int index = 0;
    for (const auto& c : cases) {
        Reset();
        // Crease and mode must stand before the trim is requested, as the rule decides by both.
        Put<DtPerfectBindCrease>(c.crease);
        Put<DtPerfectBindMode>(c.mode);
        Request<DtPerfectBindTrimSpine>(c.spine);
        EXPECT_EQ(Get<DtPerfectBindMode>(), c.expectedMode) << RuleCase(index);
        // The requested trim has to survive in every row: the mode adapts to the trim, and the
        // changed mode must not bring it back to the default.
        EXPECT_EQ(Get<DtPerfectBindTrimSpine>(), c.spine) << RuleCase(index);
        ++index;
    }

    // A mode requested in the same change stays.
    Reset();
    // Blank without a crease would become two-in-one, as in the second row. Naming the mode in the
    // request holds it.
    RequestTogether<DtPerfectBindTrimSpine, DtPerfectBindMode>(150000u, PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_Blank);
}

// Only switching duplex on acts, and only on a blank cover: two-in-one already prints and is left
// alone, and so is a blank cover when duplex is requested off.
TEST_F(PerfectBinderRuleTest, TwoSidedCoverPrintsABlankCover)
{
    const struct {
        int duplex;
        int mode;
        int expectedMode;
    } cases[] = {
        {PdPerfectBindDuplex_True, PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port},
        {PdPerfectBindDuplex_True, PdPerfectBindMode_2In1, PdPerfectBindMode_2In1},
        {PdPerfectBindDuplex_False, PdPerfectBindMode_Blank, PdPerfectBindMode_Blank},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtPerfectBindMode>(c.mode);
        Request<DtPerfectBindDuplex>(c.duplex);
        EXPECT_EQ(Get<DtPerfectBindMode>(), c.expectedMode) << c.duplex << " " << c.mode;
    }
}

TEST_F(PerfectBinderRuleTest, RequestedCoverTrayIsKeptAndItsRefusedMediaReset)
{
    Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    // The envelope is what the cover refuses. The repair does not stop at the type, though: weight
    // and colour go back to NoSet with it, so all three are put here to show it.
    Put<DtMediaTypeTray3>(PdMediaTypeTray3_Envelope);
    Put<DtMediaWeightTray3>(PdMediaWeightTray3_Thick2);
    Put<DtMediaColorTray3>(PdMediaColorTray3_Blue);
    const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindTray>(m_record);
    Request<DtPerfectBindTray>(PdPerfectBindTray_Tray3);

    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray3);
    EXPECT_EQ(Get<DtMediaTypeTray3>(), PdMediaTypeTray3_NoSet);
    EXPECT_EQ(Get<DtMediaWeightTray3>(), PdMediaWeightTray3_NoSet);
    EXPECT_EQ(Get<DtMediaColorTray3>(), PdMediaColorTray3_NoSet);
    // The tray stood on the touched list twice, and its setter closed with the page-specific check.
    ASSERT_FALSE(checks.Calls().empty());
    // The assertion before this has ended the test if nothing was recorded, because back() on an
    // empty vector is undefined. Only the last call is compared, so earlier checks in the cascade
    // are not restricted.
    EXPECT_EQ(checks.Calls().back().name, "CheckPpsConstraints");
    EXPECT_EQ(checks.Calls().back().watchedTouched, 2);
}

// The request names the tray, so the tray cannot move away from the conflict. What remains is to
// drop the crease or to clear the weight, and the milder step must be tried first.
TEST_F(PerfectBinderRuleTest, RequestedCoverTrayGivesUpTheCreaseBeforeItsMedia)
{
    Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    Put<DtPerfectBindCrease>(PdPerfectBindCrease_Spine);
    Put<DtMediaWeightTray3>(PdMediaWeightTray3_Normal);
    Request<DtPerfectBindTray>(PdPerfectBindTray_Tray3);

    // Normal weight fails only with a crease: the crease goes and the media stays.
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray3);
    EXPECT_EQ(Get<DtPerfectBindCrease>(), PdPerfectBindCrease_None);
    EXPECT_EQ(Get<DtMediaWeightTray3>(), PdMediaWeightTray3_Normal);
}

// Here the tray is not requested but picked by the slit rule, so it may move on to another one. A
// requested tray would instead stay and have its media reset.
TEST_F(PerfectBinderRuleTest, CoverTraySetByAnotherRuleBecomesAUsableTray)
{
    enum Options_e { NoOptions, BinderAndPostInserter, WithMultiFolder };
    // In row 0 only Tray1 is refused, so the search ends at Tray2. Once all normal trays are
    // refused the cover falls back to the binder's tray, with or without options. Only a crease
    // held by the request together with the multi-folder sends it to PITray1; with binder and
    // post-inserter alone it still falls back to the binder's tray.
    const struct {
        bool allRefused;
        bool fixCrease;
        Options_e options;
        int expected;
    } cases[] = {
        // The slit rule asks for Tray1, whose media the cover refuses.
        {false, false, NoOptions, PdPerfectBindTray_Tray2},
        {true, false, NoOptions, PdPerfectBindTray_PBTray},
        {true, false, WithMultiFolder, PdPerfectBindTray_PBTray},
        // A fixed crease cannot be made on the binder's tray: a post-inserter tray the options allow
        // takes the cover.
        {true, true, WithMultiFolder, PdPerfectBindTray_PITray1},
        {true, true, BinderAndPostInserter, PdPerfectBindTray_PBTray},
        {true, true, NoOptions, PdPerfectBindTray_PBTray},
    };
    int index = 0;
    for (const auto& c : cases) {
        Reset();
        // The multi-folder case builds on the other one: it gets the binder and the post-inserter
        // first and then the folder.
        if (c.options != NoOptions)
            InstallBinderAndPostInserter();
        if (c.options == WithMultiFolder)
            Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
        Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
        // The binder's tray cannot slit, so the slit request is forced to move the cover, and that
        // starts the search for a tray.
        Put<DtPerfectBindTray>(PdPerfectBindTray_PBTray);
        // Tray1 is refused in every row; otherwise the first tray asked for would do and no search
        // would take place.
        MakeEnvelope<DtMediaTypeTray1>();
        if (c.allRefused)
            AllNormalTraysEnvelope();
        // Naming the crease in the request is what holds it. A crease that was only put could be
        // dropped by the tray's rules, and the conflict these rows need would vanish.
        if (c.fixCrease)
            RequestTogether<DtPerfectBindCrease, DtPerfectBindSlit>(PdPerfectBindCrease_Spine, PdPerfectBindSlit_True);
        else
            Request<DtPerfectBindSlit>(PdPerfectBindSlit_True);
        EXPECT_EQ(Get<DtPerfectBindTray>(), c.expected) << RuleCase(index);
        ++index;
    }
}

// The mirror image of requesting a slit: there the binder's tray gives way, here it is the
// requested feature, so slit and crease are switched off instead. The blank mode is put first
// because that tray takes a blank cover only.
TEST_F(PerfectBinderRuleTest, BinderTrayNeitherCreasesNorSlits)
{
    Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    Put<DtPerfectBindSlit>(PdPerfectBindSlit_True);
    Put<DtPerfectBindCrease>(PdPerfectBindCrease_Both);
    Request<DtPerfectBindTray>(PdPerfectBindTray_PBTray);
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);
    EXPECT_EQ(Get<DtPerfectBindSlit>(), PdPerfectBindSlit_False);
    EXPECT_EQ(Get<DtPerfectBindCrease>(), PdPerfectBindCrease_None);
}

// The requested tray is kept and the mode gives way. The Tray4 row is the control, as a normal
// tray can feed a printed cover.
TEST_F(PerfectBinderRuleTest, PrintedCoverFromPostInserterOrBinderTrayGoesBlank)
{
    const struct {
        int tray;
        int mode;
        int expectedMode;
    } cases[] = {
        {PdPerfectBindTray_PITray1, PdPerfectBindMode_1In1Port, PdPerfectBindMode_Blank},
        {PdPerfectBindTray_PITray2, PdPerfectBindMode_3In1, PdPerfectBindMode_Blank},
        {PdPerfectBindTray_PBTray, PdPerfectBindMode_2In1, PdPerfectBindMode_Blank},
        {PdPerfectBindTray_Tray4, PdPerfectBindMode_2In1, PdPerfectBindMode_2In1},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtPerfectBindMode>(c.mode);
        Request<DtPerfectBindTray>(c.tray);
        EXPECT_EQ(Get<DtPerfectBindMode>(), c.expectedMode) << c.tray << " " << c.mode;
    }
}

TEST_F(PerfectBinderRuleTest, BlankCoverFromAnotherTrayClearsTheJobCovers)
{
    for (const int tray : {PdPerfectBindTray_Tray2, PdPerfectBindTray_PBTray}) {
        Reset();
        Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
        Put<DtFrontCoverTray>(PdFrontCoverTray_Tray3);
        Put<DtBackCoverTray>(PdBackCoverTray_Tray4);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
        Request<DtPerfectBindTray>(tray);
        // The binder's own tray is the exception: a blank cover from there leaves all four job
        // covers in place, while one from Tray2 clears them.
        const bool cleared = tray != PdPerfectBindTray_PBTray;
        EXPECT_EQ(Get<DtFrontCoverTray>(), cleared ? PdFrontCoverTray_None : PdFrontCoverTray_Tray3) << tray;
        EXPECT_EQ(Get<DtBackCoverTray>(), cleared ? PdBackCoverTray_None : PdBackCoverTray_Tray4) << tray;
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), cleared ? PdPIFrontCoverTray_None : PdPIFrontCoverTray_PITray1) << tray;
        EXPECT_EQ(Get<DtPIBackCoverTray>(), cleared ? PdPIBackCoverTray_None : PdPIBackCoverTray_PITray2) << tray;
    }

    // A cover requested in the same change stays.
    Reset();
    Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    // Tray2 alone would clear this cover, as the loop has just shown. Only the front cover is
    // named in the request, so only that one is held.
    RequestTogether<DtFrontCoverTray, DtPerfectBindTray>(PdFrontCoverTray_Tray3, PdPerfectBindTray_Tray2);
    EXPECT_EQ(Get<DtFrontCoverTray>(), PdFrontCoverTray_Tray3);
}

// The crease is requested, so it stays and the tray moves, the reverse of requesting the tray.
// Normal weight cannot be creased: the cover leaves Tray1 for Tray2 if that holds Thick2, and goes
// on to Tray3 if Tray2 holds normal weight too.
TEST_F(PerfectBinderRuleTest, CreaseSetterMovesTheCoverOffARefusedTray)
{
    const struct {
        int tray2Weight;
        int expected;
    } cases[] = {
        {PdMediaWeightTray2_Thick2, PdPerfectBindTray_Tray2},
        // Tray2 is refused as well: the first usable tray takes the cover.
        {PdMediaWeightTray2_Normal, PdPerfectBindTray_Tray3},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
        Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
        Put<DtMediaWeightTray1>(PdMediaWeightTray1_Normal);
        Put<DtMediaWeightTray2>(c.tray2Weight);
        Request<DtPerfectBindCrease>(PdPerfectBindCrease_Spine);
        EXPECT_EQ(Get<DtPerfectBindCrease>(), PdPerfectBindCrease_Spine);
        EXPECT_EQ(Get<DtPerfectBindTray>(), c.expected) << c.tray2Weight;
        // The refused paper keeps its weight, because moving the cover already settles the
        // conflict. Media is not reset when another tray can be used.
        EXPECT_EQ(Get<DtMediaWeightTray1>(), PdMediaWeightTray1_Normal);
    }
}

TEST_F(PerfectBinderRuleTest, CreaseRules)
{
    // The starting state breaks several conditions for a crease at once: a fold, an output bin
    // that does not go with it and the binder's tray. No mode is put, so the rule also has to
    // choose one.
    Put<DtFold>(PdFold_ZFold);
    Put<DtOutputBin>(PdOutputBin_TrimmerSub);
    Put<DtPerfectBindTray>(PdPerfectBindTray_PBTray);
    Request<DtPerfectBindCrease>(PdPerfectBindCrease_Spine);
    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_Blank);
    // The test only demands that the cover leaves the binder's tray. Which tray follows depends on
    // the search and is covered by the tests for it.
    EXPECT_NE(Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);

    // With a crease, blank and one-in-one covers may keep a trim of 150000. Taking the crease away
    // removes that permission and the trim returns to 100000, while two-in-one keeps it without a
    // crease.
    const struct {
        int mode;
        unsigned int expectedSpine;
    } cases[] = {
        {PdPerfectBindMode_Blank, sc_defaultSpine},
        {PdPerfectBindMode_1In1Land, sc_defaultSpine},
        {PdPerfectBindMode_2In1, 150000},
    };
    for (const auto& c : cases) {
        Reset();
        // The crease must be on at first, so that the request for None is a real change.
        Put<DtPerfectBindCrease>(PdPerfectBindCrease_Spine);
        Put<DtPerfectBindMode>(c.mode);
        Put<DtPerfectBindTrimSpine>(150000);
        Request<DtPerfectBindCrease>(PdPerfectBindCrease_None);
        EXPECT_EQ(Get<DtPerfectBindTrimSpine>(), c.expectedSpine) << c.mode;
    }
}

TEST_F(PerfectBinderRuleTest, SlitNeedsAFlatCoverFromATray)
{
    Put<DtFold>(PdFold_ZFold);
    Put<DtPerfectBindTray>(PdPerfectBindTray_PBTray);
    Request<DtPerfectBindSlit>(PdPerfectBindSlit_True);
    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_Blank);
    EXPECT_NE(Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);

    Reset();
    Put<DtFold>(PdFold_ZFold);
    // Switching the slit off makes no demands on the cover: the fold stays, and the mode stays at
    // the None it has after a reset.
    Request<DtPerfectBindSlit>(PdPerfectBindSlit_False);
    EXPECT_EQ(Get<DtFold>(), PdFold_ZFold);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
}

TEST_F(PerfectBinderRuleTest, SlitPositionsFollowEachOther)
{
    // The requested value is copied to the other position, in either direction, so 120000 at the
    // top gives 120000 at the bottom.
    Request<DtPerfectBindSlitPositionTop>(120000u);
    EXPECT_EQ(Get<DtPerfectBindSlitPositionBottom>(), 120000);

    Reset();
    Request<DtPerfectBindSlitPositionBottom>(260000u);
    EXPECT_EQ(Get<DtPerfectBindSlitPositionTop>(), 260000);

    // A position requested in the same change stays.
    Reset();
    // Two different values show that nothing is copied in either direction when both are named.
    RequestTogether<DtPerfectBindSlitPositionTop, DtPerfectBindSlitPositionBottom>(120000u, 90000u);
    EXPECT_EQ(Get<DtPerfectBindSlitPositionTop>(), 120000);
    EXPECT_EQ(Get<DtPerfectBindSlitPositionBottom>(), 90000);
}

TEST_F(PerfectBinderRuleTest, PaperSizeSourceAndProfileIndexFollowEachOther)
{
    const struct {
        bool requestIndex;  // else the paper-size source
        // Holds an index or a paper-size source, depending on requestIndex. An index of 0 means
        // that no profile is chosen.
        unsigned int value;
        int paperSize;
        unsigned int index;
        int expectedPaperSize;
        unsigned int expectedIndex;
    } cases[] = {
        {true, 0, PdPerfectBindPaperSize_PaperProfile, 3, PdPerfectBindPaperSize_CustomSize, 0},
        {true, 5, PdPerfectBindPaperSize_CustomSize, 0, PdPerfectBindPaperSize_PaperProfile, 5},
        {false, PdPerfectBindPaperSize_CustomSize, PdPerfectBindPaperSize_PaperProfile, 5,
         PdPerfectBindPaperSize_CustomSize, 0},
        // Choosing the profile as source without a profile changes nothing else.
        {false, PdPerfectBindPaperSize_PaperProfile, PdPerfectBindPaperSize_CustomSize, 0,
         PdPerfectBindPaperSize_PaperProfile, 0},
    };
    int index = 0;
    for (const auto& c : cases) {
        Reset();
        // Source and index are put directly, so the two agree before each request and any later
        // change in the partner comes from the rule. Requesting index 5 makes the profile the
        // source; requesting the custom size takes index 5 back to 0.
        Put<DtPerfectBindPaperSize>(c.paperSize);
        Put<DtPerfectBindPaperProfileIndex>(c.index);
        if (c.requestIndex)
            Request<DtPerfectBindPaperProfileIndex>(c.value);
        else
            Request<DtPerfectBindPaperSize>(c.value);
        EXPECT_EQ(Get<DtPerfectBindPaperSize>(), c.expectedPaperSize) << RuleCase(index);
        EXPECT_EQ(Get<DtPerfectBindPaperProfileIndex>(), c.expectedIndex) << RuleCase(index);
        ++index;
    }
}

TEST_F(PerfectBinderRuleTest, ClosingChecks)
{
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindPaperProfileIndex>(m_record);
        Request<DtPerfectBindPaperProfileIndex>(2u);
        // Of the setters watched in this test, this is the one that closes with a check, and it is
        // the media check rather than the page-specific one.
        EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckMediaDataConstraints"});
    }
    // The request comes as a callable so that the reset can run between building the watcher and
    // making the request. The parameter is generic because each lambda has a type of its own.
    const auto noChecks = [this](auto request, const RunningSetterChecks& checks) {
        Reset();
        request();
        EXPECT_TRUE(checks.Names().empty());
    };
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindTrimSpine>(m_record);
        noChecks([this] { Request<DtPerfectBindTrimSpine>(150000u); }, checks);
    }
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindCrease>(m_record);
        noChecks([this] { Request<DtPerfectBindCrease>(PdPerfectBindCrease_Gutter); }, checks);
    }
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindSlit>(m_record);
        // This request also moves the mode from None to blank through another setter. The list
        // still has to be empty, because the watcher is set for the slit alone.
        noChecks([this] { Request<DtPerfectBindSlit>(PdPerfectBindSlit_True); }, checks);
    }
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindPaperSize>(m_record);
        noChecks([this] { Request<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_PaperProfile); }, checks);
    }
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindDuplex>(m_record);
        noChecks([this] { Request<DtPerfectBindDuplex>(PdPerfectBindDuplex_True); }, checks);
    }
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<DtPerfectBindSlitPositionTop>(m_record);
        noChecks([this] { Request<DtPerfectBindSlitPositionTop>(200000u); }, checks);
    }
}
