#include <array>
#include <cstddef>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// What each stamp's rules are expected to do, written out here independently of the rule code.
struct DateStamp {
    using Mode = DtDateStamp;
    using Position = DtDatePosition;
    using Outside = DtDatePrintOnOutside;
    using Color = DtDateColor;
    using Third = DtPageNumberingMode;  // switched off on a reversed 2-repeat layout
    static constexpr const char* sc_name = "date stamp";
    static constexpr std::array<int, 2> sc_onValues = {PdDateStamp_FrontOnly, PdDateStamp_All};
    static constexpr std::array<int, 4> sc_droppedLayouts = {
        PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_4Repeat, PdLayout_8Repeat};
    static constexpr int sc_outsideOn = PdDateStamp_All;
    static constexpr bool sc_dropsMarks = false;
};

struct PageNumbering {
    using Mode = DtPageNumberingMode;
    using Position = DtPageNumberingPosition;
    using Outside = DtPageNumberingPrintOnOutside;
    using Color = DtPageNumberingColor;
    using Third = DtSetNumberingMode;
    static constexpr const char* sc_name = "page numbering";
    static constexpr std::array<int, 3> sc_onValues = {
        PdPageNumberingMode_AllPages, PdPageNumberingMode_NotFrontCover, PdPageNumberingMode_NotFrontBackCover};
    static constexpr std::array<int, 2> sc_droppedLayouts = {PdLayout_4Repeat, PdLayout_8Repeat};
    static constexpr int sc_outsideOn = PdPageNumberingMode_AllPages;
    static constexpr bool sc_dropsMarks = false;
};

struct SetNumbering {
    using Mode = DtSetNumberingMode;
    using Position = DtSetNumberingPosition;
    using Outside = DtSetNumberingPrintOnOutside;
    using Color = DtSetNumberingColor;
    using Third = DtDateStamp;
    static constexpr const char* sc_name = "set numbering";
    static constexpr std::array<int, 2> sc_onValues = {PdSetNumberingMode_StampForAllPages,
                                                       PdSetNumberingMode_StampFor1stPage};
    static constexpr std::array<int, 4> sc_droppedLayouts = {
        PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_4Repeat, PdLayout_8Repeat};
    static constexpr int sc_outsideOn = PdSetNumberingMode_StampForAllPages;
    static constexpr bool sc_dropsMarks = true;
};

constexpr int sc_layoutCount = PdLayout_CutInTwo + 1;
constexpr int sc_positionCount = PdDatePosition_BottomRight + 1;
constexpr int sc_colourCount = PdDateColor_Yellow + 1;
constexpr int sc_outputMethodCount = PdOutputMethod_Form + 1;

template <std::size_t N>
bool Contains(const std::array<int, N>& values, int value)
{
    for (const int v : values)
        if (v == value)
            return true;
    return false;
}

std::string Case(const char* stamp, const char* what, long long value)
{
    return std::string(stamp) + ", " + what + " " + std::to_string(value);
}

template <class S>
class StampFamilyTest : public RuleSetterTest {
protected:
    StampFamilyTest() { Reset(); }

    // All three stamps on, the family under test last, with the given layout in the record.
    void PutAllThreeOn(int layout)
    {
        Put<DtLayout>(layout);
        Put<DtDateStamp>(PdDateStamp_All);
        Put<DtPageNumberingMode>(PdPageNumberingMode_AllPages);
        Put<DtSetNumberingMode>(PdSetNumberingMode_StampForAllPages);
    }

    long long ModesOn() const
    {
        return (Get<DtDateStamp>() != 0 ? 1 : 0) + (Get<DtPageNumberingMode>() != 0 ? 1 : 0) +
               (Get<DtSetNumberingMode>() != 0 ? 1 : 0);
    }
};

using Stamps_t = ::testing::Types<DateStamp, PageNumbering, SetNumbering>;

class StampName {
public:
    template <class S>
    static std::string GetName(int)
    {
        std::string name = S::sc_name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    }
};

TYPED_TEST_SUITE(StampFamilyTest, Stamps_t, StampName);

}  // namespace

TYPED_TEST(StampFamilyTest, StampOnDropsOnlyTheLayoutsItCannotBePrintedOn)
{
    using S = TypeParam;
    for (const int on : S::sc_onValues)
        for (int layout = 0; layout < sc_layoutCount; ++layout) {
            SCOPED_TRACE(Case(S::sc_name, "on value", on) + ", layout " + std::to_string(layout));
            this->Reset();
            this->template Put<DtLayout>(layout);
            this->template Request<typename S::Mode>(on);
            EXPECT_EQ(this->template Get<typename S::Mode>(), on);
            EXPECT_EQ(this->template Get<DtLayout>(), Contains(S::sc_droppedLayouts, layout) ? PdLayout_None : layout);
        }
}

TYPED_TEST(StampFamilyTest, StampOffKeepsEveryLayoutAndMark)
{
    using S = TypeParam;
    for (int layout = 0; layout < sc_layoutCount; ++layout) {
        SCOPED_TRACE(Case(S::sc_name, "layout", layout));
        this->Reset();
        this->template Put<DtLayout>(layout);
        this->template Put<DtCutMarks>(PdCutMarks_Corner);
        this->template Put<typename S::Mode>(S::sc_outsideOn);
        this->template Request<typename S::Mode>(0);
        EXPECT_EQ(this->template Get<DtLayout>(), layout);
        EXPECT_EQ(this->template Get<DtCutMarks>(), PdCutMarks_Corner);
    }
}

TYPED_TEST(StampFamilyTest, LayoutRequestedInTheSameChangeStaysWithTheStamp)
{
    using S = TypeParam;
    const int layout = S::sc_droppedLayouts.front();
    this->template RequestTogether<DtLayout, typename S::Mode>(layout, S::sc_outsideOn);
    EXPECT_EQ(this->template Get<DtLayout>(), layout);
    EXPECT_EQ(this->template Get<typename S::Mode>(), S::sc_outsideOn);
}

TYPED_TEST(StampFamilyTest, OnlySetNumbersSwitchCropMarksAndTrimLinesOff)
{
    using S = TypeParam;
    for (const int on : S::sc_onValues) {
        for (const int marks : {PdCutMarks_Corner, PdCutMarks_Center, PdCutMarks_CornerCenter}) {
            SCOPED_TRACE(Case(S::sc_name, "crop marks", marks) + ", on value " + std::to_string(on));
            this->Reset();
            this->template Put<DtCutMarks>(marks);
            this->template Request<typename S::Mode>(on);
            EXPECT_EQ(this->template Get<DtCutMarks>(), S::sc_dropsMarks ? PdCutMarks_Off : marks);
        }
        for (const int line : {PdTrimLine_SolidLine, PdTrimLine_BrokenLine}) {
            SCOPED_TRACE(Case(S::sc_name, "trim line", line) + ", on value " + std::to_string(on));
            this->Reset();
            this->template Put<DtTrimLine>(line);
            this->template Request<typename S::Mode>(on);
            EXPECT_EQ(this->template Get<DtTrimLine>(), S::sc_dropsMarks ? PdTrimLine_Off : line);
        }
    }
}

TYPED_TEST(StampFamilyTest, SwitchingTheStampOffSwitchesItsPrintOnOutsideOff)
{
    using S = TypeParam;
    for (const int on : S::sc_onValues) {
        SCOPED_TRACE(Case(S::sc_name, "on value", on));
        this->Reset();
        this->template Put<DtLayout>(PdLayout_Booklet);
        this->template Put<typename S::Outside>(1);
        this->template Request<typename S::Mode>(on);
        EXPECT_EQ(this->template Get<typename S::Outside>(), 1);
    }
    this->Reset();
    this->template Put<DtLayout>(PdLayout_Booklet);
    this->template Put<typename S::Mode>(S::sc_outsideOn);
    this->template Put<typename S::Outside>(1);
    this->template Request<typename S::Mode>(0);
    EXPECT_EQ(this->template Get<typename S::Outside>(), 0);
}

TYPED_TEST(StampFamilyTest, PrintOnOutsideSwitchesTheStampOnInABookletAwayFromTheMiddle)
{
    using S = TypeParam;
    for (int layout = 0; layout < sc_layoutCount; ++layout) {
        SCOPED_TRACE(Case(S::sc_name, "layout", layout));
        this->Reset();
        this->template Put<DtLayout>(layout);
        this->template Put<typename S::Position>(PdDatePosition_MiddleCenter);
        this->template Request<typename S::Outside>(1);
        const bool kept = layout == PdLayout_AdhBinding || layout == PdLayout_Booklet || layout == PdLayout_CutInTwo;
        EXPECT_EQ(this->template Get<typename S::Outside>(), 1);
        EXPECT_EQ(this->template Get<typename S::Mode>(), S::sc_outsideOn);
        EXPECT_EQ(this->template Get<DtLayout>(), kept ? layout : PdLayout_Booklet);
        EXPECT_EQ(this->template Get<typename S::Position>(), PdDatePosition_TopLeft);
    }
}

TYPED_TEST(StampFamilyTest, PrintOnOutsideKeepsAnOnModeAndAnyPositionOutOfTheMiddle)
{
    using S = TypeParam;
    const int on = S::sc_onValues.back();
    for (int position = 0; position < sc_positionCount; ++position) {
        if (position == PdDatePosition_MiddleCenter)
            continue;
        SCOPED_TRACE(Case(S::sc_name, "position", position));
        this->Reset();
        this->template Put<DtLayout>(PdLayout_Booklet);
        this->template Put<typename S::Mode>(on);
        this->template Put<typename S::Position>(position);
        this->template Request<typename S::Outside>(1);
        EXPECT_EQ(this->template Get<typename S::Mode>(), on);
        EXPECT_EQ(this->template Get<typename S::Position>(), position);
    }
}

TYPED_TEST(StampFamilyTest, PrintOnOutsideOffOrAgainstARequestedModeChangesNothingElse)
{
    using S = TypeParam;
    this->template Put<DtLayout>(PdLayout_2in1);
    this->template Put<typename S::Position>(PdDatePosition_MiddleCenter);
    this->template Request<typename S::Outside>(0);
    EXPECT_EQ(this->template Get<typename S::Mode>(), 0);
    EXPECT_EQ(this->template Get<DtLayout>(), PdLayout_2in1);
    EXPECT_EQ(this->template Get<typename S::Position>(), PdDatePosition_MiddleCenter);

    this->Reset();
    this->template Put<DtLayout>(PdLayout_Booklet);
    this->template RequestTogether<typename S::Mode, typename S::Outside>(0, 1);
    EXPECT_EQ(this->template Get<typename S::Mode>(), 0);
}

TYPED_TEST(StampFamilyTest, MiddlePositionTakesTheStampOffTheOutside)
{
    using S = TypeParam;
    for (int position = 0; position < sc_positionCount; ++position) {
        SCOPED_TRACE(Case(S::sc_name, "position", position));
        this->Reset();
        this->template Put<DtLayout>(PdLayout_Booklet);
        this->template Put<typename S::Mode>(S::sc_outsideOn);
        this->template Put<typename S::Outside>(1);
        this->template Request<typename S::Position>(position);
        EXPECT_EQ(this->template Get<typename S::Outside>(), position == PdDatePosition_MiddleCenter ? 0 : 1);
    }
}

TYPED_TEST(StampFamilyTest, ColouredStampLeavesGreyScale)
{
    using S = TypeParam;
    for (int colour = 0; colour < sc_colourCount; ++colour) {
        SCOPED_TRACE(Case(S::sc_name, "colour", colour));
        this->Reset();
        this->template Put<DtColorMode>(PdColorMode_GrayScale);
        this->template Request<typename S::Color>(colour);
        EXPECT_EQ(this->template Get<typename S::Color>(), colour);
        EXPECT_EQ(this->template Get<DtColorMode>(),
                  colour == PdDateColor_Black ? PdColorMode_GrayScale : PdColorMode_Auto);
    }
    this->Reset();
    this->template Put<DtColorMode>(PdColorMode_Color);
    this->template Request<typename S::Color>(PdDateColor_Red);
    EXPECT_EQ(this->template Get<DtColorMode>(), PdColorMode_Color);

    this->Reset();
    this->template RequestTogether<DtColorMode, typename S::Color>(PdColorMode_GrayScale, PdDateColor_Cyan);
    EXPECT_EQ(this->template Get<DtColorMode>(), PdColorMode_GrayScale);
}

// The device without the flag cannot print three stamps on a reversed 2-repeat layout; without
// installed options nothing is known of the device and all three stay.
TYPED_TEST(StampFamilyTest, ThreeStampsOnAReversedTwoRepeatLoseTheThirdUnlessTheDeviceAllowsThem)
{
    using S = TypeParam;
    enum class Options { None, WithoutFlag, WithFlag };
    for (const Options options : {Options::None, Options::WithoutFlag, Options::WithFlag})
        for (int layout = PdLayout_2Repeat; layout <= PdLayout_2RepeatReverseBottom; ++layout) {
            SCOPED_TRACE(Case(S::sc_name, "layout", layout) + ", options " +
                         std::to_string(static_cast<int>(options)));
            this->ResetWithoutOptions();
            if (options != Options::None)
                this->template Install<DtNo2RRStampConstraints>(
                    options == Options::WithFlag ? PdNo2RRStampConstraints_Installed : PdNo2RRStampConstraints_None);
            this->PutAllThreeOn(layout);
            this->template Request<typename S::Mode>(S::sc_outsideOn);
            const bool reversed = layout >= PdLayout_2RepeatReverseLeft && layout <= PdLayout_2RepeatReverseBottom;
            const bool dropped = reversed && options == Options::WithoutFlag;
            EXPECT_EQ(this->template Get<DtLayout>(), layout);
            EXPECT_EQ(this->template Get<typename S::Mode>(), S::sc_outsideOn);
            EXPECT_EQ(this->template Get<typename S::Third>() == 0, dropped);
            EXPECT_EQ(this->ModesOn(), dropped ? 2 : 3);
        }
}

TYPED_TEST(StampFamilyTest, ThirdStampRequestedInTheSameChangeStaysOn)
{
    using S = TypeParam;
    this->template Install<DtNo2RRStampConstraints>(PdNo2RRStampConstraints_None);
    this->PutAllThreeOn(PdLayout_2RepeatReverseTop);
    this->template RequestTogether<typename S::Mode, typename S::Third>(S::sc_outsideOn, 1);
    EXPECT_EQ(this->template Get<typename S::Third>(), 1);
    EXPECT_EQ(this->template Get<typename S::Mode>(), S::sc_outsideOn);
}

TYPED_TEST(StampFamilyTest, TwoStampsOnAReversedTwoRepeatStay)
{
    using S = TypeParam;
    this->template Install<DtNo2RRStampConstraints>(PdNo2RRStampConstraints_None);
    this->PutAllThreeOn(PdLayout_2RepeatReverseRight);
    this->template Put<typename S::Third>(0);
    this->template Request<typename S::Mode>(S::sc_outsideOn);
    EXPECT_EQ(this->ModesOn(), 2);
    EXPECT_EQ(this->template Get<typename S::Mode>(), S::sc_outsideOn);
}

namespace {

class StampRuleTest : public RuleSetterTest {
protected:
    StampRuleTest() { Reset(); }
};

}  // namespace

// Printing the date on the outside of a 2-up job in the middle of the page: it becomes a booklet
// with the date on every page, in the top left corner.
TEST_F(StampRuleTest, DateOnTheOutsideOfATwoUpJobMakesABookletWithTheDateTopLeft)
{
    Put<DtLayout>(PdLayout_2in1);
    Put<DtDatePosition>(PdDatePosition_MiddleCenter);
    Request<DtDatePrintOnOutside>(PdDatePrintOnOutside_True);
    EXPECT_EQ(Get<DtDateStamp>(), PdDateStamp_All);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtDatePosition>(), PdDatePosition_TopLeft);
    EXPECT_EQ(Get<DtDatePrintOnOutside>(), PdDatePrintOnOutside_True);
    EXPECT_TRUE(Lists(m_record.Member<DtDateStamp>()));
    EXPECT_TRUE(Lists(m_record.Member<DtLayout>()));
}

TEST_F(StampRuleTest, CopyProtectionDropsEveryLayout)
{
    for (int layout = 0; layout < sc_layoutCount; ++layout) {
        SCOPED_TRACE(Case("copy protection", "layout", layout));
        Reset();
        Put<DtLayout>(layout);
        Request<DtCopyProtection>(PdCopyProtection_True);
        EXPECT_EQ(Get<DtCopyProtection>(), PdCopyProtection_True);
        EXPECT_EQ(Get<DtLayout>(), PdLayout_None);

        Reset();
        Put<DtLayout>(layout);
        Request<DtCopyProtection>(PdCopyProtection_False);
        EXPECT_EQ(Get<DtLayout>(), layout);
    }
}

TEST_F(StampRuleTest, CopyProtectionTurnsFormRegistrationIntoPrinting)
{
    for (int method = 0; method < sc_outputMethodCount; ++method) {
        SCOPED_TRACE(Case("copy protection", "output method", method));
        Reset();
        Put<DtOutputMethod>(method);
        Request<DtCopyProtection>(PdCopyProtection_True);
        EXPECT_EQ(Get<DtOutputMethod>(), method == PdOutputMethod_Form ? PdOutputMethod_Print : method);

        Reset();
        Put<DtOutputMethod>(method);
        Request<DtCopyProtection>(PdCopyProtection_False);
        EXPECT_EQ(Get<DtOutputMethod>(), method);
    }
}

TEST_F(StampRuleTest, CopyProtectionKeepsALayoutAndFormRequestedWithIt)
{
    RequestTogether<DtLayout, DtOutputMethod, DtCopyProtection>(PdLayout_Booklet, PdOutputMethod_Form,
                                                                 PdCopyProtection_True);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtOutputMethod>(), PdOutputMethod_Form);
}
