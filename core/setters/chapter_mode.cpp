// Chapters start on a new sheet: multi-page layouts, separation, face-up and N-to-1 output give
// way and the job prints on both sides; poster printing gives way in the plug-in modes.

#include "core/engine/setter_registry.h"
#include "core/procedures/value_rows.h"
#include "core/setters/page_steps.h"

namespace {

// Every row of both tables carries this key, so switching the chapter mode off changes nothing
// here and brings back no earlier layout or option.
constexpr PdChoiceMask_t sc_on = PdChoiceMask({PdChapterMode_True});

// Rows 1 to 11, one layout each, then the job options; keyed by the chapter mode.
constexpr PdValueRow sc_chapterRows[] = {
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_2in1})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_4in1Horizontal})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_4in1Vertical})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_2Repeat})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_2RepeatReverseLeft})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_2RepeatReverseRight})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_2RepeatReverseTop})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_2RepeatReverseBottom})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_4Repeat})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_8Repeat})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_CutInTwo})).Becomes(PdLayout_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtSeparation>(PdChoiceMask({PdSeparation_True})).Becomes(PdSeparation_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtDuplex>(PdChoiceMask({PdDuplex_False})).Becomes(PdDuplex_True)),
    PdWhileKey(sc_on).Then(PdHolding<DtFaceUp>(PdChoiceMask({PdFaceUp_True})).Becomes(PdFaceUp_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtNTo1>(PdChoiceMask({PdNTo1_True})).Becomes(PdNTo1_False)),
};
// The array takes its length from its rows, so adding or removing one stops the build until this
// count and the row numbers are brought into line. Eleven rows are for layouts and four for
// separation, duplex, face-up and N-to-1.
static_assert(sizeof(sc_chapterRows) / sizeof(sc_chapterRows[0]) == 15, "rows 1 to 15");

// These rows have a table of their own because they run only under the mode check in the steps
// below. Each of the four poster modes has its own row, and all of them lead to Off.
constexpr PdValueRow sc_posterRows[] = {
    PdWhileKey(sc_on).Then(PdHolding<DtPosterPrint>(PdChoiceMask({PdPosterPrint_Central})).Becomes(PdPosterPrint_Off)),
    PdWhileKey(sc_on).Then(PdHolding<DtPosterPrint>(PdChoiceMask({PdPosterPrint_Partial})).Becomes(PdPosterPrint_Off)),
    PdWhileKey(sc_on).Then(PdHolding<DtPosterPrint>(PdChoiceMask({PdPosterPrint_Divided})).Becomes(PdPosterPrint_Off)),
    PdWhileKey(sc_on)
        .Then(PdHolding<DtPosterPrint>(PdChoiceMask({PdPosterPrint_CentralDivided})).Becomes(PdPosterPrint_Off)),
};
static_assert(sizeof(sc_posterRows) / sizeof(sc_posterRows[0]) == 4, "rows 16 to 19");

// With chapters on, a record that holds the layout 4in1Vertical passes rows 1 and 2 and is set to
// None by row 3. None is in no layout row's mask, so rows 4 to 11 have nothing left to match.
void ChapterModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyRowsKeyedBy<DtChapterMode>(sc_chapterRows, record, params);
    // The mode comes from the call's parameters, not from the record, so the same record can keep
    // its poster setting in one mode and lose it in another.
    if (PdIsPlugInMode(params))
        PdApplyRowsKeyedBy<DtChapterMode>(sc_posterRows, record, params);
}

}  // namespace

// The steps are local to this source file, so other code reaches them only through this
// registration.
PD_SETTER(DtChapterMode, &ChapterModeSteps)
