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

constexpr PdChoiceMask_t One(int choice)
{
    return PdChoiceMask({choice});
}

constexpr PdRowTest sc_trimmed = PdAt<DtTrim>(One(PdTrim_True));
constexpr PdRowTest sc_squareFolded = PdAt<DtSquareFold>(One(PdSquareFold_True));
constexpr PdRowTest sc_postInserter = PdAt<DtPostInserter>(One(PdPostInserter_ZV_220));

// What both keep out while they hold.
constexpr PdFeatureChangeRow PostInserterFrontCoverRow(const PdRowTest& holds)
{
    return PdWhile(holds, sc_postInserter)
        .Then(PdHolding<DtPIFrontCoverTray>(sc_postInserterTrays).Becomes(PdPIFrontCoverTray_None));
}
constexpr PdFeatureChangeRow PostInserterBackCoverRow(const PdRowTest& holds)
{
    return PdWhile(holds, sc_postInserter)
        .Then(PdHolding<DtPIBackCoverTray>(sc_postInserterTrays).Becomes(PdPIBackCoverTray_None));
}
constexpr PdFeatureChangeRow TrimmerSubRow(const PdRowTest& holds)
{
    return PdWhile(holds).Then(PdHolding<DtOutputBin>(One(PdOutputBin_TrimmerSub)).Becomes(PdOutputBin_Auto));
}
constexpr PdFeatureChangeRow MiddleModeRow(const PdRowTest& holds)
{
    return PdWhile(holds).Then(PdHolding<DtThirdPartyFinisherMiddleMode>(One(PdThirdPartyFinisherMiddleMode_True))
                                   .Becomes(PdThirdPartyFinisherMiddleMode_False));
}

// Trimming brings the multi centre fold choice by choice: a fold setter that leaves another fold
// meets only the later rows.
constexpr PdFeatureChangeRow MultiCenterFoldRow(int fold)
{
    return PdWhile(sc_trimmed).Then(PdHolding<DtFold>(One(fold)).Becomes(PdFold_MultiCenterFold));
}

constexpr PdFeatureChangeRow sc_trimRows[] = {
    MultiCenterFoldRow(PdFold_None),           MultiCenterFoldRow(PdFold_CenterFold),
    MultiCenterFoldRow(PdFold_ZFold),          MultiCenterFoldRow(PdFold_LetterFold),
    MultiCenterFoldRow(PdFold_ZigZag),         MultiCenterFoldRow(PdFold_DoubleParallel),
    MultiCenterFoldRow(PdFold_GateFold),       MultiCenterFoldRow(PdFold_MultiLetterFold),
    TrimmerSubRow(sc_trimmed),                 PostInserterFrontCoverRow(sc_trimmed),
    PostInserterBackCoverRow(sc_trimmed),      MiddleModeRow(sc_trimmed),
};
static_assert(PdFold_MultiLetterFold - PdFold_None == 7, "every fold but the multi centre fold, one row each");

void TrimSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_trimRows, record, params);
    RunPageSizeSteps(record, params, &IsTrim, sc_trimPageSizes, BestSizeStandard);
    // Giving way here runs this setter again, nested, with False.
    if (IsTrim(record))
        RepairMedia<DtTrim>(record, params, sc_trimMedia, PdTrim_False);
}

// The stitch setter brings the multi centre fold; poster printing, handled only in the plug-in
// modes, ends choice by choice.
constexpr PdFeatureChangeRow PosterRow(int poster)
{
    return PdWhile(sc_squareFolded)
        .Then(PdHolding<DtPosterPrint>(One(poster)).Becomes(PdPosterPrint_Off))
        .When(&PdInPlugInMode);
}

constexpr PdFeatureChangeRow sc_squareFoldRows[] = {
    PostInserterFrontCoverRow(sc_squareFolded),
    PostInserterBackCoverRow(sc_squareFolded),
    PdWhile(sc_squareFolded).Then(PdHolding<DtStitch>(One(PdStitch_None)).Becomes(PdStitch_2Positions)),
    TrimmerSubRow(sc_squareFolded),
    PosterRow(PdPosterPrint_Central),
    PosterRow(PdPosterPrint_Partial),
    PosterRow(PdPosterPrint_Divided),
    PosterRow(PdPosterPrint_CentralDivided),
    MiddleModeRow(sc_squareFolded),
};
static_assert(PdPosterPrint_CentralDivided - PdPosterPrint_Central == 3, "four poster choices, one row each");

// Square folding and its strength are tied to each other.
constexpr PdFeatureChangeRow sc_unfoldedStrengthRows[] = {
    PdWhile(PdNotAt<DtSquareFold>(One(PdSquareFold_True)))
        .Then(PdHolding<DtSquareFoldStrength>(sc_strengthsOtherThanNormal).Becomes(PdSquareFoldStrength_Normal)),
};
constexpr PdFeatureChangeRow sc_strengthRows[] = {
    PdWhile(PdAt<DtSquareFoldStrength>(sc_strengthsOtherThanNormal))
        .Then(PdHolding<DtSquareFold>(One(PdSquareFold_False)).Becomes(PdSquareFold_True)),
};

void SquareFoldSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_squareFoldCreaseRows, record, params);
    PdApplyFeatureRows(sc_squareFoldRows, record, params);
    RunPageSizeSteps(record, params, &IsSquareFold, sc_squareFoldPageSizes, BestSizeStandard);
    // Giving way here runs this setter again, nested, with False.
    if (IsSquareFold(record))
        RepairMedia<DtSquareFold>(record, params, sc_squareFoldMedia, PdSquareFold_False);
    PdApplyFeatureRows(sc_unfoldedStrengthRows, record, params);
}

void SquareFoldStrengthSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_strengthRows, record, params);
}

}  // namespace

PD_SETTER(DtTrim, &TrimSteps)
PD_SETTER(DtSquareFold, &SquareFoldSteps)
PD_SETTER(DtSquareFoldStrength, &SquareFoldStrengthSteps)
