#include <functional>
#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class MarkRuleTest : public RuleSetterTest {
protected:
    MarkRuleTest() { Reset(); }

    void PutShifts(long long horizontal, long long vertical, long long horizontalBack, long long verticalBack)
    {
        Put<DtHorizontalShift>(horizontal);
        Put<DtVerticalShift>(vertical);
        Put<DtHorizontalShiftBack>(horizontalBack);
        Put<DtVerticalShiftBack>(verticalBack);
    }

    std::vector<long long> Shifts() const
    {
        return {Get<DtHorizontalShift>(), Get<DtVerticalShift>(), Get<DtHorizontalShiftBack>(),
                Get<DtVerticalShiftBack>()};
    }
};

const std::vector<PdConstraintsMode_e> sc_allModes = {PdConstraintsMode_Normal, PdConstraintsMode_Plix,
                                                      PdConstraintsMode_Extended};

bool IsPlixMode(PdConstraintsMode_e mode)
{
    return mode == PdConstraintsMode_Plix || mode == PdConstraintsMode_Extended;
}

}  // namespace

TEST_F(MarkRuleTest, ImageShiftOffClearsTheShiftsAndSeparateShiftsNeedDuplex)
{
    struct Case {
        PdImageShiftType_e type;
        std::vector<long long> shifts;
        long long duplex;
    };
    const std::vector<long long> set = {50000, 0, -30000, 2500000};
    const Case cases[] = {
        {PdImageShiftType_Off, {0, 0, 0, 0}, PdDuplex_False},
        {PdImageShiftType_AllEqual, set, PdDuplex_False},
        {PdImageShiftType_SeparateFrontBack, set, PdDuplex_True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset();
        Put<DtDuplex>(PdDuplex_False);
        Put<DtImageShiftType>(PdImageShiftType_SeparateFrontBack);
        PutShifts(set[0], set[1], set[2], set[3]);
        Request<DtImageShiftType>(c.type);
        EXPECT_EQ(Shifts(), c.shifts);
        EXPECT_EQ(Get<DtDuplex>(), c.duplex);
    }

    // A shift requested with Off is the user's own and stays.
    Reset();
    Put<DtImageShiftType>(PdImageShiftType_AllEqual);
    PutShifts(0, 10000, 20000, 30000);
    RequestTogether<DtImageShiftType, DtVerticalShift>(PdImageShiftType_Off, 10000);
    EXPECT_EQ(Shifts(), (std::vector<long long>{0, 10000, 0, 0}));
}

TEST_F(MarkRuleTest, SidePositionsExcludeImpositionNUpAndColourMarksMiddleAndRightPostcardBleed)
{
    struct Target {
        const char* name;
        std::function<void()> put;
        std::function<long long()> get;
        long long start;
        long long reset;
        bool resetBy[3];  // Left, Middle, Right
    };
    std::vector<Target> targets;
    for (const PdLayout_e layout : {PdLayout_AdhBinding, PdLayout_Booklet, PdLayout_CutInTwo})
        targets.push_back({"layout", [this, layout] { Put<DtLayout>(layout); },
                           [this] { return Get<DtLayout>(); }, layout, PdLayout_None,
                           {true, false, true}});
    for (const PdNUpCount_e nUp : {PdNUpCount_2, PdNUpCount_16Reverse})
        targets.push_back({"n-up", [this, nUp] { Put<DtNUpCount>(nUp); },
                           [this] { return Get<DtNUpCount>(); }, nUp, PdNUpCount_1,
                           {true, false, true}});
    for (int place = PdJobInfo_Left; place <= PdJobInfo_ControllerDefault; ++place) {
        targets.push_back({"job info", [this, place] { Put<DtJobInfo>(place); },
                           [this] { return Get<DtJobInfo>(); }, place, PdJobInfo_Off,
                           {true, false, true}});
        targets.push_back({"colour bar", [this, place] { Put<DtColorPatch>(place); },
                           [this] { return Get<DtColorPatch>(); }, place, PdColorPatch_Off,
                           {true, false, true}});
    }
    targets.push_back({"postcard full bleed",
                       [this] { Put<DtPostcardFullBleed>(PdPostcardFullBleed_True); },
                       [this] { return Get<DtPostcardFullBleed>(); }, PdPostcardFullBleed_True,
                       PdPostcardFullBleed_False, {false, true, true}});
    const PdPrintPosition_e positions[] = {PdPrintPosition_Left, PdPrintPosition_Middle, PdPrintPosition_Right};
    for (const Target& target : targets) {
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(std::string(target.name) + " " + std::to_string(target.start) + " position " +
                         std::to_string(positions[p]));
            Reset();
            target.put();
            Request<DtPrintPosition>(positions[p]);
            EXPECT_EQ(Get<DtPrintPosition>(), positions[p]);
            EXPECT_EQ(target.get(), target.resetBy[p] ? target.reset : target.start);
        }
    }
}

TEST_F(MarkRuleTest, CutMarksWithNUpMarkTheSheetAndPerPageMarksGiveUpNUp)
{
    struct MarksCase {
        PdCutMarks_e marks;
        PdNUpCount_e nUp;
        long long scope;
    };
    const MarksCase marksCases[] = {
        {PdCutMarks_Corner, PdNUpCount_4, PdCutMarkScope_PerSheet},
        {PdCutMarks_CornerCenter, PdNUpCount_2Reverse, PdCutMarkScope_PerSheet},
        {PdCutMarks_Center, PdNUpCount_1, PdCutMarkScope_PerPage},
        {PdCutMarks_Off, PdNUpCount_4, PdCutMarkScope_PerPage},
    };
    for (const MarksCase& c : marksCases) {
        SCOPED_TRACE(std::to_string(c.marks) + " n-up " + std::to_string(c.nUp));
        Reset();
        Put<DtNUpCount>(c.nUp);
        Request<DtCutMarks>(c.marks);
        EXPECT_EQ(Get<DtCutMarkScope>(), c.scope);
        EXPECT_EQ(Get<DtNUpCount>(), c.nUp);
    }

    struct ScopeCase {
        PdCutMarkScope_e scope;
        PdCutMarks_e marks;
        long long nUp;
    };
    const ScopeCase scopeCases[] = {
        {PdCutMarkScope_PerPage, PdCutMarks_Corner, PdNUpCount_1},
        {PdCutMarkScope_PerPage, PdCutMarks_Off, PdNUpCount_6},
        {PdCutMarkScope_PerSheet, PdCutMarks_Corner, PdNUpCount_6},
    };
    for (const ScopeCase& c : scopeCases) {
        SCOPED_TRACE(std::to_string(c.scope) + " marks " + std::to_string(c.marks));
        Reset();
        Put<DtCutMarks>(c.marks);
        Put<DtCutMarkScope>(PdCutMarkScope_PerSheet);
        Put<DtNUpCount>(PdNUpCount_6);
        Request<DtCutMarkScope>(c.scope);
        EXPECT_EQ(Get<DtCutMarkScope>(), c.scope);
        EXPECT_EQ(Get<DtNUpCount>(), c.nUp);
    }
}

TEST_F(MarkRuleTest, CutMarksAndTrimLineExcludeEachOtherAndSetNumbering)
{
    struct Case {
        const char* name;
        std::function<void()> request;
        std::function<void()> put;
        std::function<long long()> get;
        long long expected;
    };
    std::vector<Case> cases;
    for (const PdCutMarks_e marks : {PdCutMarks_Corner, PdCutMarks_Center, PdCutMarks_CornerCenter}) {
        const auto requestMarks = [this, marks] { Request<DtCutMarks>(marks); };
        for (const PdTrimLine_e line : {PdTrimLine_SolidLine, PdTrimLine_BrokenLine}) {
            cases.push_back({"marks drop the line", requestMarks, [this, line] { Put<DtTrimLine>(line); },
                             [this] { return Get<DtTrimLine>(); }, PdTrimLine_Off});
            cases.push_back({"the line drops marks", [this, line] { Request<DtTrimLine>(line); },
                             [this, marks] { Put<DtCutMarks>(marks); },
                             [this] { return Get<DtCutMarks>(); }, PdCutMarks_Off});
        }
    }
    for (const PdSetNumberingMode_e numbering :
         {PdSetNumberingMode_StampFor1stPage, PdSetNumberingMode_StampForAllPages}) {
        const auto putNumbering = [this, numbering] { Put<DtSetNumberingMode>(numbering); };
        const auto getNumbering = [this] { return Get<DtSetNumberingMode>(); };
        cases.push_back({"marks drop numbering", [this] { Request<DtCutMarks>(PdCutMarks_Center); },
                         putNumbering, getNumbering, PdSetNumberingMode_Off});
        cases.push_back({"the line drops numbering",
                         [this] { Request<DtTrimLine>(PdTrimLine_BrokenLine); }, putNumbering,
                         getNumbering, PdSetNumberingMode_Off});
        cases.push_back({"no marks keep numbering", [this] { Request<DtCutMarks>(PdCutMarks_Off); },
                         putNumbering, getNumbering, numbering});
        cases.push_back({"no line keeps numbering", [this] { Request<DtTrimLine>(PdTrimLine_Off); },
                         putNumbering, getNumbering, numbering});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.put();
        c.request();
        EXPECT_EQ(c.get(), c.expected);
    }

    // Requested together, neither can give way: both stay.
    Reset();
    Put<DtSetNumberingMode>(PdSetNumberingMode_StampForAllPages);
    RequestTogether<DtCutMarks, DtTrimLine>(PdCutMarks_Corner, PdTrimLine_SolidLine);
    EXPECT_EQ(Get<DtCutMarks>(), PdCutMarks_Corner);
    EXPECT_EQ(Get<DtTrimLine>(), PdTrimLine_SolidLine);
    EXPECT_EQ(Get<DtSetNumberingMode>(), PdSetNumberingMode_Off);
}

TEST_F(MarkRuleTest, TrimLineNeedsOneUnscaledPagePerSheet)
{
    struct Case {
        PdTrimLine_e line;
        long long nUp;
        long long scaleToFit;
        long long zoom;
    };
    const Case cases[] = {
        {PdTrimLine_SolidLine, PdNUpCount_1, PdScaleToFit_False, 100},
        {PdTrimLine_BrokenLine, PdNUpCount_1, PdScaleToFit_False, 100},
        {PdTrimLine_Off, PdNUpCount_9, PdScaleToFit_True, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();
        Put<DtNUpCount>(PdNUpCount_9);
        Put<DtScaleToFit>(PdScaleToFit_True);
        Put<DtZoom>(250);
        Request<DtTrimLine>(c.line);
        EXPECT_EQ(Get<DtNUpCount>(), c.nUp);
        EXPECT_EQ(Get<DtScaleToFit>(), c.scaleToFit);
        EXPECT_EQ(Get<DtZoom>(), c.zoom);
    }
}

TEST_F(MarkRuleTest, PosterAndTrimBoxFollowOnlyInThePlixModes)
{
    for (const PdConstraintsMode_e mode : sc_allModes) {
        SCOPED_TRACE(mode);
        const bool plix = IsPlixMode(mode);

        Reset();
        Put<DtPosterPrint>(PdPosterPrint_Divided);
        Request<DtCutMarks>(PdCutMarks_Corner, mode);
        EXPECT_EQ(Get<DtPosterPrint>(), plix ? PdPosterPrint_Off : PdPosterPrint_Divided);

        Reset();
        Put<DtTrimLine>(PdTrimLine_SolidLine);
        Put<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_True);
        Request<DtTrimLine>(PdTrimLine_Off, mode);
        EXPECT_EQ(Get<DtTrimUsePdfTrimBox>(), plix ? PdTrimUsePdfTrimBox_False : PdTrimUsePdfTrimBox_True);

        // The line the trim box brings runs its own rules.
        Reset();
        Put<DtNUpCount>(PdNUpCount_4);
        Request<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_True, mode);
        EXPECT_EQ(Get<DtTrimLine>(), plix ? PdTrimLine_SolidLine : PdTrimLine_Off);
        EXPECT_EQ(Get<DtNUpCount>(), plix ? PdNUpCount_1 : PdNUpCount_4);

        Reset();
        Put<DtTrimLine>(PdTrimLine_BrokenLine);
        Request<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_True, mode);
        EXPECT_EQ(Get<DtTrimLine>(), PdTrimLine_BrokenLine);
    }
}

TEST_F(MarkRuleTest, ColouredTrimLineLeavesGreyScale)
{
    struct Case {
        PdTrimLineColor_e colour;
        PdColorMode_e before;
        long long after;
    };
    const Case cases[] = {
        {PdTrimLineColor_Cyan, PdColorMode_GrayScale, PdColorMode_Auto},
        {PdTrimLineColor_Magenta, PdColorMode_GrayScale, PdColorMode_Auto},
        {PdTrimLineColor_Yellow, PdColorMode_GrayScale, PdColorMode_Auto},
        {PdTrimLineColor_Black, PdColorMode_GrayScale, PdColorMode_GrayScale},
        {PdTrimLineColor_Cyan, PdColorMode_Color, PdColorMode_Color},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colour) + " in " + std::to_string(c.before));
        Reset();
        Put<DtColorMode>(c.before);
        Request<DtTrimLineColor>(c.colour);
        EXPECT_EQ(Get<DtTrimLineColor>(), c.colour);
        EXPECT_EQ(Get<DtColorMode>(), c.after);
    }
}

TEST_F(MarkRuleTest, FrontOnlyCutMarksSwitchDuplexOn)
{
    struct Case {
        PdCutMarkDuplex_e marks;
        long long duplex;
    };
    const Case cases[] = {
        {PdCutMarkDuplex_OnlyFront, PdDuplex_True},
        {PdCutMarkDuplex_BothSides, PdDuplex_False},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        Reset();
        Put<DtDuplex>(PdDuplex_False);
        Put<DtCutMarkDuplex>(PdCutMarkDuplex_BothSides);
        Request<DtCutMarkDuplex>(c.marks);
        EXPECT_EQ(Get<DtDuplex>(), c.duplex);
    }

    // Simplex requested with them stays simplex.
    Reset();
    Put<DtCutMarkDuplex>(PdCutMarkDuplex_BothSides);
    RequestTogether<DtDuplex, DtCutMarkDuplex>(PdDuplex_False, PdCutMarkDuplex_OnlyFront);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(Get<DtCutMarkDuplex>(), PdCutMarkDuplex_OnlyFront);
}
