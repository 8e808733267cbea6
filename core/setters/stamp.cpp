// Date stamp, page numbering and set numbering, and the anti-copy pattern. The three stamps are
// one family: each has a mode, a position, a print-on-outside switch and a colour, and one code
// runs all twelve setters over the family table; only what the table holds differs between them.

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/setter_frame.h"
#include "core/procedures/value_rows.h"
#include "core/setters/colour_rule_row.h"
#include "core/setters/page_steps.h"
#include "core/setters/text_choice.h"

namespace {

// The four features of one stamp.
template <class Mode, class Position, class Outside, class Color>
struct StampFeatures {
    using Mode_t = Mode;
    using Position_t = Position;
    using Outside_t = Outside;
    using Color_t = Color;
};

// The stamps in family order; StampRow::second and ::third index this list.
using StampFamily_t =
    std::tuple<StampFeatures<DtDateStamp, DtDatePosition, DtDatePrintOnOutside, DtDateColor>,
               StampFeatures<DtPageNumberingMode, DtPageNumberingPosition, DtPageNumberingPrintOnOutside,
                             DtPageNumberingColor>,
               StampFeatures<DtSetNumberingMode, DtSetNumberingPosition, DtSetNumberingPrintOnOutside,
                             DtSetNumberingColor>>;
constexpr std::size_t sc_date = 0;
constexpr std::size_t sc_pageNumbering = 1;
constexpr std::size_t sc_setNumbering = 2;

template <std::size_t stamp>
using Stamp_t = std::tuple_element_t<stamp, StampFamily_t>;

// How the mode setter walks its layout drops: over the layouts, each with every on value; or over
// the on values, each with every layout and then the crop marks and trim lines (set numbers are
// printed where those marks would be).
enum class ModeStepOrder_e { PerLayout, PerOnValueWithMarks };

struct StampRow {
    PdOrderedChoices onValues;         // the mode's choices that print the stamp, in test order
    PdOrderedChoices excludedLayouts;  // the layouts the stamp cannot be printed on, in test order
    ModeStepOrder_e order;
    unsigned char outsideOnValue;  // the mode that printing on the outside switches on
    std::size_t second;            // a reversed 2-repeat layout has no room for all three stamps:
    std::size_t third;             // with this and the second on, the third is switched off
};

constexpr StampRow sc_stampRows[] = {
    {PdInOrder({PdDateStamp_FrontOnly, PdDateStamp_All}),
     PdInOrder({PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_4Repeat, PdLayout_8Repeat}),
     ModeStepOrder_e::PerLayout, PdDateStamp_All, sc_setNumbering, sc_pageNumbering},
    {PdInOrder({PdPageNumberingMode_AllPages, PdPageNumberingMode_NotFrontCover,
                PdPageNumberingMode_NotFrontBackCover}),
     PdInOrder({PdLayout_4Repeat, PdLayout_8Repeat}), ModeStepOrder_e::PerLayout, PdPageNumberingMode_AllPages,
     sc_date, sc_setNumbering},
    {PdInOrder({PdSetNumberingMode_StampForAllPages, PdSetNumberingMode_StampFor1stPage}),
     PdInOrder({PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_4Repeat, PdLayout_8Repeat}),
     ModeStepOrder_e::PerOnValueWithMarks, PdSetNumberingMode_StampForAllPages, sc_pageNumbering, sc_date},
};

constexpr std::size_t sc_stampCount = std::tuple_size<StampFamily_t>::value;
template <std::size_t stamp>
constexpr StampRow sc_row = sc_stampRows[stamp];
static_assert(sizeof(sc_stampRows) / sizeof(sc_stampRows[0]) == sc_stampCount, "one row per stamp");
static_assert(sc_stampRows[sc_date].onValues.count == 2 && sc_stampRows[sc_pageNumbering].onValues.count == 3 &&
                  sc_stampRows[sc_setNumbering].onValues.count == 2,
              "every mode but Off prints its stamp");
static_assert(sc_stampRows[sc_date].excludedLayouts.count == 4 &&
                  sc_stampRows[sc_pageNumbering].excludedLayouts.count == 2 &&
                  sc_stampRows[sc_setNumbering].excludedLayouts.count == 4,
              "4-in-1 layouts only keep page numbers, 4- and 8-repeat layouts keep no stamp");

constexpr bool ThirdStampsAreTheOthers()
{
    for (std::size_t stamp = 0; stamp < sc_stampCount; ++stamp) {
        const StampRow& row = sc_stampRows[stamp];
        if (row.second >= sc_stampCount || row.third >= sc_stampCount || row.second == stamp ||
            row.third == stamp || row.second == row.third)
            return false;
    }
    return sc_stampRows[sc_date].third != sc_stampRows[sc_pageNumbering].third &&
           sc_stampRows[sc_date].third != sc_stampRows[sc_setNumbering].third &&
           sc_stampRows[sc_pageNumbering].third != sc_stampRows[sc_setNumbering].third;
}
static_assert(ThirdStampsAreTheOthers(), "each stamp names the two others, and each stamp gives way to one other");

// The choices the code below names once for all three stamps.
constexpr int sc_modeOff = 0;
constexpr int sc_outsideFalse = 0;
constexpr int sc_outsideTrue = 1;
constexpr int sc_positionTopLeft = 0;
constexpr int sc_positionMiddleCenter = 4;
static_assert(int{PdDateStamp_Off} == sc_modeOff && int{PdPageNumberingMode_Off} == sc_modeOff &&
                  int{PdSetNumberingMode_Off} == sc_modeOff,
              "Off is the first mode of every stamp");
static_assert(int{PdDatePrintOnOutside_True} == sc_outsideTrue &&
                  int{PdPageNumberingPrintOnOutside_True} == sc_outsideTrue &&
                  int{PdSetNumberingPrintOnOutside_True} == sc_outsideTrue &&
                  int{PdDatePrintOnOutside_False} == sc_outsideFalse &&
                  int{PdPageNumberingPrintOnOutside_False} == sc_outsideFalse &&
                  int{PdSetNumberingPrintOnOutside_False} == sc_outsideFalse,
              "the three print-on-outside switches number False and True alike");
static_assert(int{PdDatePosition_MiddleCenter} == sc_positionMiddleCenter &&
                  int{PdPageNumberingPosition_MiddleCenter} == sc_positionMiddleCenter &&
                  int{PdSetNumberingPosition_MiddleCenter} == sc_positionMiddleCenter &&
                  int{PdDatePosition_TopLeft} == sc_positionTopLeft &&
                  int{PdPageNumberingPosition_TopLeft} == sc_positionTopLeft &&
                  int{PdSetNumberingPosition_TopLeft} == sc_positionTopLeft,
              "the three positions number their places alike");
static_assert(int{PdDateColor_Black} == int{PdPageNumberingColor_Black} &&
                  int{PdDateColor_Black} == int{PdSetNumberingColor_Black} &&
                  int{PdDateColor_Yellow} == int{PdPageNumberingColor_Yellow} &&
                  int{PdDateColor_Yellow} == int{PdSetNumberingColor_Yellow},
              "the three colours number their colours alike");

// Printing on the outside needs a booklet: these layouts become one, the others
// (adhesive binding, booklet, cut in two) keep the stamp where it is.
constexpr PdOrderedChoices sc_layoutsBecomingBooklet =
    PdInOrder({PdLayout_None, PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_2Repeat,
               PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseTop,
               PdLayout_2RepeatReverseBottom, PdLayout_4Repeat, PdLayout_8Repeat});
constexpr PdOrderedChoices sc_reversedTwoRepeats =
    PdInOrder({PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseTop,
               PdLayout_2RepeatReverseBottom});
constexpr PdOrderedChoices sc_cropMarksOn =
    PdInOrder({PdCutMarks_Corner, PdCutMarks_Center, PdCutMarks_CornerCenter});
constexpr PdOrderedChoices sc_trimLinesOn = PdInOrder({PdTrimLine_SolidLine, PdTrimLine_BrokenLine});
// Every layout but None.
constexpr PdChoiceMask_t sc_anyLayout = PdChoiceRange(PdLayout_AdhBinding, PdLayout_CutInTwo);
// Every stamp colour but black needs a colour mode that prints colour.
constexpr PdChoiceMask_t sc_colouredStamp = PdChoiceRange(PdDateColor_Red, PdDateColor_Yellow);

template <class F>
void ForEachChoice(const PdOrderedChoices& choices, F&& f)
{
    for (std::size_t i = 0; i < choices.count && i < PdOrderedChoices::sc_capacity; ++i)
        f(static_cast<int>(choices.values[i]));
}

// One step: while the stamp's mode is `mode`, a touchable Dt at `from` becomes `to`.
template <class Mode, class Dt>
void SetWhileMode(PdCoreData& record, PdConstrainedSetExParams& params, int mode, int from, int to)
{
    if (PdIs<Mode>(record, params, mode) && params.IsTouchable<Dt>(record) && PdIs<Dt>(record, params, from))
        PdSetChoice<Dt>(record, params, static_cast<unsigned int>(to));
}

// One such step per value of `from`, in order.
template <class Mode, class Dt>
void SetEachWhileMode(PdCoreData& record, PdConstrainedSetExParams& params, int mode, const PdOrderedChoices& from,
                      int to)
{
    ForEachChoice(from, [&](int value) { SetWhileMode<Mode, Dt>(record, params, mode, value, to); });
}

template <std::size_t stamp>
void RunModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Stamp = Stamp_t<stamp>;
    using Mode = typename Stamp::Mode_t;
    using Outside = typename Stamp::Outside_t;

    if constexpr (sc_row<stamp>.order == ModeStepOrder_e::PerLayout) {
        ForEachChoice(sc_row<stamp>.excludedLayouts, [&](int layout) {
            ForEachChoice(sc_row<stamp>.onValues,
                          [&](int on) { SetWhileMode<Mode, DtLayout>(record, params, on, layout, PdLayout_None); });
        });
    } else {
        ForEachChoice(sc_row<stamp>.onValues, [&](int on) {
            SetEachWhileMode<Mode, DtLayout>(record, params, on, sc_row<stamp>.excludedLayouts, PdLayout_None);
            SetEachWhileMode<Mode, DtCutMarks>(record, params, on, sc_cropMarksOn, PdCutMarks_Off);
            SetEachWhileMode<Mode, DtTrimLine>(record, params, on, sc_trimLinesOn, PdTrimLine_Off);
        });
    }

    SetWhileMode<Mode, Outside>(record, params, sc_modeOff, sc_outsideTrue, sc_outsideFalse);

    // A device that prints all three stamps on reversed 2-repeat layouts says so with its flag.
    if (params.m_installableOptions == nullptr ||
        PdIs<DtNo2RRStampConstraints>(record, params, PdNo2RRStampConstraints_Installed))
        return;
    using Second = typename Stamp_t<sc_row<stamp>.second>::Mode_t;
    using Third = typename Stamp_t<sc_row<stamp>.third>::Mode_t;
    ForEachChoice(sc_reversedTwoRepeats, [&](int layout) {
        if (!PdIs<Mode>(record, params, sc_modeOff) && PdIs<DtLayout>(record, params, layout) &&
            !PdIs<Second>(record, params, sc_modeOff) && !PdIs<Third>(record, params, sc_modeOff) &&
            params.IsTouchable<Third>(record))
            PdSetChoice<Third>(record, params, sc_modeOff);
    });
}

// A stamp in the middle of the page cannot go on the outside of a booklet.
template <std::size_t stamp>
void RunPositionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Stamp = Stamp_t<stamp>;
    using Outside = typename Stamp::Outside_t;
    if (PdIs<typename Stamp::Position_t>(record, params, sc_positionMiddleCenter) &&
        params.IsTouchable<Outside>(record) && PdIs<Outside>(record, params, sc_outsideTrue))
        PdSetChoice<Outside>(record, params, sc_outsideFalse);
}

template <std::size_t stamp>
void RunOutsideSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Stamp = Stamp_t<stamp>;
    using Outside = typename Stamp::Outside_t;
    using Mode = typename Stamp::Mode_t;
    using Position = typename Stamp::Position_t;
    const auto whileOutside = [&]() { return PdIs<Outside>(record, params, sc_outsideTrue); };

    if (whileOutside() && params.IsTouchable<Mode>(record) && PdIs<Mode>(record, params, sc_modeOff))
        PdSetChoice<Mode>(record, params, sc_row<stamp>.outsideOnValue);
    ForEachChoice(sc_layoutsBecomingBooklet, [&](int layout) {
        if (whileOutside() && params.IsTouchable<DtLayout>(record) && PdIs<DtLayout>(record, params, layout))
            PdSetChoice<DtLayout>(record, params, PdLayout_Booklet);
    });
    if (whileOutside() && params.IsTouchable<Position>(record) &&
        PdIs<Position>(record, params, sc_positionMiddleCenter))
        PdSetChoice<Position>(record, params, sc_positionTopLeft);
}

// A coloured stamp takes the job out of grey scale.
template <std::size_t stamp>
constexpr PdFeatureChangeRow sc_colourRows[] = {
    PdWhile(PdAt<typename Stamp_t<stamp>::Color_t>(sc_colouredStamp))
        .Then(PdHolding<DtColorMode>(PdChoiceMask({PdColorMode_GrayScale})).Becomes(PdColorMode_Auto)),
};

template <std::size_t stamp>
void RunColorSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_colourRows<stamp>, record, params);
}

// The stamp a feature belongs to, found in the family list.
template <class Dt, std::size_t stamp = 0>
constexpr std::size_t StampOf()
{
    static_assert(stamp < sc_stampCount, "the feature belongs to no stamp");
    using Stamp = Stamp_t<stamp>;
    if constexpr (std::is_same<Dt, typename Stamp::Mode_t>::value ||
                  std::is_same<Dt, typename Stamp::Position_t>::value ||
                  std::is_same<Dt, typename Stamp::Outside_t>::value ||
                  std::is_same<Dt, typename Stamp::Color_t>::value)
        return stamp;
    else
        return StampOf<Dt, stamp + 1>();
}

// The setter of any of the twelve stamp features: its stamp's steps for the feature's role.
template <class Dt>
void RunStampSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    constexpr std::size_t stamp = StampOf<Dt>();
    using Stamp = Stamp_t<stamp>;
    if constexpr (std::is_same<Dt, typename Stamp::Mode_t>::value)
        PdRunSetterFrame<Dt>(record, value, params, &RunModeSteps<stamp>);
    else if constexpr (std::is_same<Dt, typename Stamp::Position_t>::value)
        PdRunSetterFrame<Dt>(record, value, params, &RunPositionSteps<stamp>);
    else if constexpr (std::is_same<Dt, typename Stamp::Outside_t>::value)
        PdRunSetterFrame<Dt>(record, value, params, &RunOutsideSteps<stamp>);
    else
        PdRunSetterFrame<Dt>(record, value, params, &RunColorSteps<stamp>);
}

// Both, for the copy protection as it is before the first.
constexpr PdValueRow sc_copyProtectionRows[] = {
    PdWhileKey(PdChoiceMask({PdCopyProtection_True})).Then(PdHolding<DtLayout>(sc_anyLayout).Becomes(PdLayout_None)),
    PdWhileKey(PdChoiceMask({PdCopyProtection_True}))
        .Then(PdHolding<DtOutputMethod>(PdChoiceMask({PdOutputMethod_Form})).Becomes(PdOutputMethod_Print)),
};

void RunCopyProtectionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyValueRows(sc_copyProtectionRows, static_cast<long long>(record.Member<DtCopyProtection>().Val()), record,
                     params);
}

}  // namespace

PD_SETTER(DtDateStamp, &RunStampSetter<DtDateStamp>)
PD_SETTER(DtDatePosition, &RunStampSetter<DtDatePosition>)
PD_SETTER(DtDatePrintOnOutside, &RunStampSetter<DtDatePrintOnOutside>)
PD_SETTER(DtDateColor, &RunStampSetter<DtDateColor>)
PD_SETTER(DtPageNumberingMode, &RunStampSetter<DtPageNumberingMode>)
PD_SETTER(DtPageNumberingPosition, &RunStampSetter<DtPageNumberingPosition>)
PD_SETTER(DtPageNumberingPrintOnOutside, &RunStampSetter<DtPageNumberingPrintOnOutside>)
PD_SETTER(DtPageNumberingColor, &RunStampSetter<DtPageNumberingColor>)
PD_SETTER(DtSetNumberingMode, &RunStampSetter<DtSetNumberingMode>)
PD_SETTER(DtSetNumberingPosition, &RunStampSetter<DtSetNumberingPosition>)
PD_SETTER(DtSetNumberingPrintOnOutside, &RunStampSetter<DtSetNumberingPrintOnOutside>)
PD_SETTER(DtSetNumberingColor, &RunStampSetter<DtSetNumberingColor>)

PD_SETTER(DtCopyProtection, &RunCopyProtectionSteps)
