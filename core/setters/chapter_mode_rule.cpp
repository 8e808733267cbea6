// Chapters start on a new sheet: multi-page layouts, separation, face-up and N-to-1 output give
// way and the job prints on both sides; poster printing gives way in the plug-in modes.

#include "core/engine/rule_setter_registry.h"
#include "core/procedures/value_rows.h"
#include "core/setters/page_rule_steps.h"

namespace {

// Stands as the last field of every row, where it is the key that the chapter mode is tested
// against. The second field is a mask too, but of the values the target feature must hold;
// exchanging the two would still compile and change what the row means.
constexpr PdChoiceMask_t sc_on = PdChoiceMask({PdChapterMode_True});

// Rows 1 to 11, one layout each, then the job options; keyed by the chapter mode.
constexpr PdValueRow sc_chapterRows[] = {
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_2in1}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_4in1Horizontal}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_4in1Vertical}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_2Repeat}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_2RepeatReverseLeft}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_2RepeatReverseRight}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_2RepeatReverseTop}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_2RepeatReverseBottom}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_4Repeat}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_8Repeat}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtLayout>, PdChoiceMask({PdLayout_CutInTwo}), PdLayout_None, sc_on},
    {&PdSetWhenHolding<DtSeparation>, PdChoiceMask({PdSeparation_True}), PdSeparation_False, sc_on},
    {&PdSetWhenHolding<DtDuplex>, PdChoiceMask({PdDuplex_False}), PdDuplex_True, sc_on},
    {&PdSetWhenHolding<DtFaceUp>, PdChoiceMask({PdFaceUp_True}), PdFaceUp_False, sc_on},
    {&PdSetWhenHolding<DtNTo1>, PdChoiceMask({PdNTo1_True}), PdNTo1_False, sc_on},
};
// Adding or removing a row stops the build here until the count and the row numbers agree again;
// the poster table continues the numbering at 16.
static_assert(sizeof(sc_chapterRows) / sizeof(sc_chapterRows[0]) == 15, "rows 1 to 15");

constexpr PdValueRow sc_posterRows[] = {
    {&PdSetWhenHolding<DtPosterPrint>, PdChoiceMask({PdPosterPrint_Central}), PdPosterPrint_Off, sc_on},
    {&PdSetWhenHolding<DtPosterPrint>, PdChoiceMask({PdPosterPrint_Partial}), PdPosterPrint_Off, sc_on},
    {&PdSetWhenHolding<DtPosterPrint>, PdChoiceMask({PdPosterPrint_Divided}), PdPosterPrint_Off, sc_on},
    {&PdSetWhenHolding<DtPosterPrint>, PdChoiceMask({PdPosterPrint_CentralDivided}), PdPosterPrint_Off, sc_on},
};
static_assert(sizeof(sc_posterRows) / sizeof(sc_posterRows[0]) == 4, "rows 16 to 19");

// Each row reads the chapter mode afresh, as the rows before it left the record.
template <std::size_t N>
void ApplyChapterRows(const PdValueRow (&rows)[N], PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The key decides whether a row's action is called at all; the held values and the new value
    // are then handed to that action. With chapters on, row 13 calls the duplex action with the
    // mask for False and the new value True. Should an action change the chapter mode, the
    // remaining rows would see the new mode and be skipped.
    for (const PdValueRow& row : rows)
        if (PdIsInMask(row.keys, static_cast<long long>(record.Member<DtChapterMode>().Val())))
            row.action(record, params, row.values, row.newValue);
}

// The fifteen general rows run in every mode, and the poster rows follow only in the rule mode
// tested here. Both tables are passed by reference to the array, which lets the template deduce
// the number of rows.
void ChapterModeRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ApplyChapterRows(sc_chapterRows, record, params);
    if (PdIsPlixRuleMode(params))
        ApplyChapterRows(sc_posterRows, record, params);
}

}  // namespace

// A full specialisation is an ordinary function, not a template, so it may be defined in one
// source file only.
template <>
void ConstrainedSetEx<DtChapterMode>(PdCoreData& record, DtChapterMode::ConstMember_t value,
                                     PdConstrainedSetExParams& params)
{
    // Nothing is written to the record here: the new value and the rules both go to the frame,
    // which receives the rules as a callback.
    PdRunRuleSetterFrame<DtChapterMode>(record, value, params, &ChapterModeRules);
}
