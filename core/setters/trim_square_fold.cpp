// Trimming and square folding of a centre-folded booklet: both bring the multi centre fold with
// them, keep post-inserter covers, the trimmer's sub tray and the external finisher's middle mode
// out, adapt the page size and settle media conflicts. Square folding also brings two-position
// stitching, drops poster printing and crease counts it cannot take, and is tied to its strength.

#include "core/engine/setter_registry.h"
#include "core/procedures/value_rows.h"
#include "core/setters/crease_tables.h"
#include "core/setters/finishing_steps.h"
#include "core/setters/page_steps.h"

namespace {

constexpr PdPaperSizeConstraint_e sc_trimPageSizes = PdPaperSizeConstraint_e{25};
constexpr PdMediaDataConstraint_e sc_trimMedia = PdMediaDataConstraint_e{25};
constexpr PdPaperSizeConstraint_e sc_squareFoldPageSizes = PdPaperSizeConstraint_e{22};
constexpr PdMediaDataConstraint_e sc_squareFoldMedia = PdMediaDataConstraint_e{24};
constexpr PdChoiceMask_t sc_postInserterTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
constexpr PdChoiceMask_t sc_strengthsOtherThanNormal =
    PdChoiceMask({PdSquareFoldStrength_Weak2, PdSquareFoldStrength_Weak, PdSquareFoldStrength_Strong,
                  PdSquareFoldStrength_Strong2});

// The crease counts square folding cannot take, and two creases of a multi centre fold that need
// square folding on a device without the two-crease limit.
constexpr PdFeatureChangeRow sc_squareFoldCreaseRows[] = {
    PdWhile(pd_crease_rows::Is(&PdRowRead<DtSquareFold>, PdSquareFold_True))
        .Then(PdHolding<DtCrease>(pd_crease_rows::One(PdCrease_1Piece)).Becomes(PdCrease_Off)),
    PdWhile(pd_crease_rows::Is(&PdRowRead<DtSquareFold>, PdSquareFold_True),
            pd_crease_rows::No2Crease(PdNo2CreaseConstraints_None))
        .Then(PdHolding<DtCrease>(pd_crease_rows::One(PdCrease_2Pieces)).Becomes(PdCrease_Off)),
    PdWhile(pd_crease_rows::Is(&PdRowRead<DtSquareFold>, PdSquareFold_False),
            pd_crease_rows::Fold(PdFold_MultiCenterFold), pd_crease_rows::No2Crease(PdNo2CreaseConstraints_Installed))
        .Then(PdHolding<DtCrease>(pd_crease_rows::One(PdCrease_2Pieces)).Becomes(PdCrease_Off)),
    PdWhile(pd_crease_rows::Is(&PdRowRead<DtSquareFold>, PdSquareFold_True))
        .Then(PdHolding<DtCrease>(pd_crease_rows::One(PdCrease_3Pieces)).Becomes(PdCrease_Off)),
    PdWhile(pd_crease_rows::Is(&PdRowRead<DtSquareFold>, PdSquareFold_True))
        .Then(PdHolding<DtCrease>(pd_crease_rows::One(PdCrease_4Pieces)).Becomes(PdCrease_Off)),
};
static_assert(sizeof(sc_squareFoldCreaseRows) / sizeof(sc_squareFoldCreaseRows[0]) == 5, "five crease steps");

bool IsTrim(const PdCoreData& record)
{
    return record.Member<DtTrim>().Val() == PdTrim_True;
}

bool IsSquareFold(const PdCoreData& record)
{
    return record.Member<DtSquareFold>().Val() == PdSquareFold_True;
}

// The post-inserter cover trays while `holds` is true and a post inserter is installed.
void DropPostInserterCovers(PdCoreData& record, PdConstrainedSetExParams& params, bool (*holds)(const PdCoreData&))
{
    const auto applies = [&] {
        return holds(record) && PdIsEqual<DtPostInserter>(record, params.m_installableOptions, PdPostInserter_ZV_220);
    };
    if (applies())
        PdSetWhenHolding<DtPIFrontCoverTray>(record, params, sc_postInserterTrays, PdPIFrontCoverTray_None);
    if (applies())
        PdSetWhenHolding<DtPIBackCoverTray>(record, params, sc_postInserterTrays, PdPIBackCoverTray_None);
}

void DropTrimmerSub(PdCoreData& record, PdConstrainedSetExParams& params, bool (*holds)(const PdCoreData&))
{
    if (holds(record))
        PdSetWhenHolding<DtOutputBin>(record, params, PdChoiceMask({PdOutputBin_TrimmerSub}), PdOutputBin_Auto);
}

void DropMiddleMode(PdCoreData& record, PdConstrainedSetExParams& params, bool (*holds)(const PdCoreData&))
{
    if (holds(record))
        PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>(record, params,
                                                         PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}),
                                                         PdThirdPartyFinisherMiddleMode_False);
}

void TrimSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Choice by choice: a fold setter that leaves another fold meets only the later tests.
    for (int fold = PdFold_None; fold <= PdFold_MultiLetterFold; ++fold)
        if (IsTrim(record))
            PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({fold}), PdFold_MultiCenterFold);
    DropTrimmerSub(record, params, &IsTrim);
    DropPostInserterCovers(record, params, &IsTrim);
    DropMiddleMode(record, params, &IsTrim);
    RunPageSizeSteps(record, params, &IsTrim, sc_trimPageSizes, BestSizeStandard);
    // Giving way here runs this setter again, nested, with False.
    if (IsTrim(record))
        RepairMedia<DtTrim>(record, params, sc_trimMedia, PdTrim_False);
}

void SquareFoldSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_squareFoldCreaseRows, record, params);
    DropPostInserterCovers(record, params, &IsSquareFold);
    // The stitch setter brings the multi centre fold.
    if (IsSquareFold(record))
        PdSetWhenHolding<DtStitch>(record, params, PdChoiceMask({PdStitch_None}), PdStitch_2Positions);
    DropTrimmerSub(record, params, &IsSquareFold);
    if (PdIsPlugInMode(params)) {
        for (int poster = PdPosterPrint_Central; poster <= PdPosterPrint_CentralDivided; ++poster)
            if (IsSquareFold(record))
                PdSetWhenHolding<DtPosterPrint>(record, params, PdChoiceMask({poster}), PdPosterPrint_Off);
    }
    DropMiddleMode(record, params, &IsSquareFold);
    RunPageSizeSteps(record, params, &IsSquareFold, sc_squareFoldPageSizes, BestSizeStandard);
    // Giving way here runs this setter again, nested, with False.
    if (IsSquareFold(record))
        RepairMedia<DtSquareFold>(record, params, sc_squareFoldMedia, PdSquareFold_False);
    if (!IsSquareFold(record))
        PdSetWhenHolding<DtSquareFoldStrength>(record, params, sc_strengthsOtherThanNormal,
                                               PdSquareFoldStrength_Normal);
}

void SquareFoldStrengthSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (PdIsInMask(sc_strengthsOtherThanNormal, record.Member<DtSquareFoldStrength>().Val()))
        PdSetWhenHolding<DtSquareFold>(record, params, PdChoiceMask({PdSquareFold_False}), PdSquareFold_True);
}

}  // namespace

PD_SETTER(DtTrim, &TrimSteps)
PD_SETTER(DtSquareFold, &SquareFoldSteps)
PD_SETTER(DtSquareFoldStrength, &SquareFoldStrengthSteps)
