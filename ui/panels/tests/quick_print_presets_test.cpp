/*
 * Checks how a print record is matched to the simplex, duplex or booklet preset, and the two ways
 * of turning a record into one of them. Found wraps the search, so a record changed by
 * PdApplyQuickPrintPreset or PdSetQuickPrintPreset is read back and must come out as the preset
 * asked for. Cases differ by whether the options allow folding, because a booklet has to be folded
 * only where that is possible. The last test works on the test context's model, so it restores the
 * options and resets the record when it ends.
 */
#include "ui/panels/quick_print_presets.h"

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "core/defaults/core_defaults.h"
#include "tests/support/gui/test_ui_context.h"
#include "ui/controls/ui_context.h"

namespace {

// Without a saddle stitcher the options rule out multi half-fold, stitching and trimming alike.
PdInstallableOptions Options(bool saddleStitcher)
{
    PdInstallableOptions options;
    if (saddleStitcher)
        options.Member<DtSaddleStitcher>().SetVal(PdSaddleStitcher_ZV_226);
    return options;
}

// Brace lists fill these in order, and what they leave out stays a simplex job: {PdDuplex_True} is
// 2-sided with no fold, no layout and PdNUpCount_1.
struct Job {
    PdDuplex_e duplex = PdDuplex_False;
    PdFold_e fold = PdFold_None;
    PdLayout_e layout = PdLayout_None;
    PdNUpCount_e nUp = PdNUpCount_1;
};

PdCoreData Record(const Job& job)
{
    // Features outside Job, such as stitch and trim, keep their core defaults in every record
    // built here.
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(job.duplex);
    record.Member<DtFold>().SetVal(job.fold);
    record.Member<DtLayout>().SetVal(job.layout);
    record.Member<DtNUpCount>().SetVal(job.nUp);
    return record;
}

constexpr int sc_none = -1;

int Found(const PdCoreData& record, const PdInstallableOptions& options)
{
    // Read only when the search succeeds; otherwise sc_none is returned, so this start value can't
    // pass for a match.
    PdQuickPrintPreset_e found = QuickPrint_Simplex;
    return PdFindQuickPrintPreset(record, options, found) ? found : sc_none;
}

}  // namespace

TEST(QuickPrintPresets, FoldingIsImpossibleOnlyWhenFoldStitchAndTrimAreAllRuledOut)
{
    EXPECT_FALSE(PdIsFoldingPossible(Options(false)));
    EXPECT_TRUE(PdIsFoldingPossible(Options(true)));
}

TEST(QuickPrintPresets, ARecordMatchesTheFirstOfBookletDuplexAndSimplexItIs)
{
    const struct {
        Job job;
        bool folding;
        int preset;
    } cases[] = {
        {{}, false, QuickPrint_Simplex},
        {{PdDuplex_True}, false, QuickPrint_Duplex},
        {{PdDuplex_False, PdFold_None, PdLayout_None, PdNUpCount_2}, false, sc_none},
        {{PdDuplex_True, PdFold_None, PdLayout_None, PdNUpCount_2}, false, sc_none},
        {{PdDuplex_False, PdFold_CenterFold}, true, sc_none},
        {{PdDuplex_True, PdFold_MultiCenterFold}, true, sc_none},
        // Without folding the booklet is layout and 2-sided alone.
        {{PdDuplex_True, PdFold_None, PdLayout_Booklet}, false, QuickPrint_Booklet},
        {{PdDuplex_True, PdFold_None, PdLayout_Booklet}, true, sc_none},
        {{PdDuplex_False, PdFold_None, PdLayout_Booklet}, false, sc_none},
    };
    for (const auto& c : cases) {
        const PdCoreData record = Record(c.job);
        EXPECT_EQ(Found(record, Options(c.folding)), c.preset)
            << c.job.duplex << " " << c.job.fold << " " << c.job.layout << " " << c.job.nUp << " " << c.folding;
    }
}

TEST(QuickPrintPresets, ACopyChangedToAPresetIsThatPresetAndTheBookletFoldsOnlyWhereItCan)
{
    for (const bool folding : {false, true}) {
        const PdInstallableOptions options = Options(folding);
        // The 2-up start matches no preset, and the unfolded booklet matches one only without
        // folding, so applying has to change more than the duplex setting.
        const Job starts[] = {{}, {PdDuplex_True, PdFold_None, PdLayout_None, PdNUpCount_2},
                              {PdDuplex_True, PdFold_None, PdLayout_Booklet}};
        for (const Job& start : starts)
            for (const PdQuickPrintPreset_e preset : sc_quickPrintMatchOrder) {
                // A fresh copy for each preset keeps one preset's changes from helping the next to
                // match.
                PdCoreData copy = Record(start);
                PdApplyQuickPrintPreset(preset, copy, options, nullptr);
                EXPECT_EQ(Found(copy, options), preset) << preset << " " << folding;
            }
        PdCoreData booklet = Record({});
        PdApplyQuickPrintPreset(QuickPrint_Booklet, booklet, options, nullptr);
        EXPECT_EQ(booklet.Member<DtLayout>().Val(), PdLayout_Booklet);
        EXPECT_EQ(booklet.Member<DtDuplex>().Val(), PdDuplex_True);
        // Comparing with folding checks both directions: the value must be there when folding is
        // possible and must not be there when it isn't.
        EXPECT_EQ(booklet.Member<DtFold>().Val() == PdFold_MultiCenterFold, folding);
        EXPECT_EQ(booklet.Member<DtStitch>().Val() == PdStitch_2Positions, folding);
        EXPECT_EQ(booklet.Member<DtTrim>().Val() == PdTrim_True, folding);
    }
}

TEST(QuickPrintPresets, SettingAPresetRecordsItsChangesOnTheWorkingRecord)
{
    PdUiContext* app = PdGetTestUiContext();
    ASSERT_NE(app, nullptr);
    PdAppModel& model = app->GetModel();
    // A copy, not a reference, because the loop overwrites the model's options in place.
    const PdInstallableOptions before = model.GetInstallableOptions();
    for (const bool folding : {false, true}) {
        model.GetInstallableOptions() = Options(folding);
        // 2-up matches no preset, so the booklet set below has something to change and the undo
        // history must grow.
        model.GetCoreData() = Record({PdDuplex_False, PdFold_None, PdLayout_None, PdNUpCount_2});
        // Taken after the direct assignments, so only the preset's own steps count.
        const std::size_t history = model.GetUndoHistory().size();
        PdSetQuickPrintPreset(QuickPrint_Booklet, model);
        EXPECT_EQ(Found(model.GetCoreData(), model.GetInstallableOptions()), QuickPrint_Booklet) << folding;
        EXPECT_GT(model.GetUndoHistory().size(), history) << folding;
        PdSetQuickPrintPreset(QuickPrint_Simplex, model);
        EXPECT_EQ(Found(model.GetCoreData(), model.GetInstallableOptions()), QuickPrint_Simplex) << folding;
        EXPECT_EQ(model.GetCoreData().Member<DtNUpCount>().Val(), PdNUpCount_1);
        PdSetQuickPrintPreset(QuickPrint_Duplex, model);
        EXPECT_EQ(Found(model.GetCoreData(), model.GetInstallableOptions()), QuickPrint_Duplex) << folding;
    }
    model.GetInstallableOptions() = before;
    model.GetCoreData() = PdGetCoreDefaults();
}
