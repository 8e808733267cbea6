/*
 * Calls the whole-job checks and the paper-size trials on records built from the core defaults and
 * compares the outcome with what the seam recorder noted. The first two tests copy the record
 * beforehand and compare the two images byte by byte afterwards, so a stray write to a feature
 * shows up whatever its name. The recorder has to exist before the calls it is to note. The last
 * test leaves it out on purpose.
 */
#include "core/engine/whole_job_checks.h"

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/allowances/page_size_allowance.h"
#include "core/defaults/core_defaults.h"
#include "core/engine/paper_size_dependence.h"
#include "core/procedures/crease_fold_check.h"
#include "core/procedures/tab_font_check.h"
#include "tests/support/constraints_seam_recorder.h"

#include <gtest/gtest.h>

// The default record gives the checks nothing to repair, and each call reaches the observer with
// the record and cascade it was given.
TEST(WholeJobChecks, ChecksChangeNothingAndReportTheirCalls)
{
    SeamRecorder seams;
    PdCoreData record(PdGetCoreDefaults());
    const PdCoreData before = record;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, record);

    CheckPageSizeConstraints(record, params);
    CheckMediaDataConstraints(record, params);
    CheckPpsConstraints(record, params);
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);
    CheckTabFontConstraint(record, params);

    // The order matters as well as the names: the loop compares call by call, so this list has to
    // follow the sequence of the calls above.
    const char* const expected[] = {"CheckPageSizeConstraints", "CheckMediaDataConstraints", "CheckPpsConstraints",
                                    "CheckCreaseNTo1FoldFaceUpConstraints", "CheckTabFontConstraint"};
    // A fatal assertion, because the loop indexes the recorded calls up to the expected count and
    // would read past the end of a shorter list.
    ASSERT_EQ(SeamRecorder::Calls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(SeamRecorder::Calls()[i].name, expected[i]);
        // Addresses are compared, not contents: a check that reported a copy of the record would
        // fail here even if the copy were equal.
        EXPECT_EQ(SeamRecorder::Calls()[i].record, &record);
        EXPECT_EQ(SeamRecorder::Calls()[i].params, &params);
    }
    EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData)));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(params.m_touched.empty());
}

// Dropping a staple or a tray's media keeps the default sheet. The trials run on copies; only
// their own calls are reported on the record, which stays as it was.
TEST(WholeJobChecks, TrialsAnswerOnCopiesAndReportOnTheRecord)
{
    // Created before the trials so that their reports, on copies as well as on the record, are all
    // noted.
    SeamRecorder seams;
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtStaple>().Set(PdStaple_1Staple);
    record.Member<DtMediaTypeTray3>().Set(PdMediaTypeTray3_Embossed);
    const PdCoreData before = record;
    std::list<PdDataTraitReference> changed;
    const PdConstrainedSetExParams params(changed, nullptr, record);

    EXPECT_FALSE(IsConstrainedToPaperSize<DtStaple>(record, 0, params));
    EXPECT_FALSE(IsConstrainedToPaperSize<DtMediaTypeTray3>(record, 0, params));
    // The tray test reads only this list and the record, so the touched feature is named by hand
    // instead of being produced by a cascade.
    const std::list<PdDataTraitReference> touched = {record.Member<DtMediaTypeTray1>()};
    EXPECT_FALSE(MediaDataForCurrentTrayChanged(touched, record));

    std::vector<std::string> onRecord;
    // Calls noted for another address belong to the trials' copies and are dropped. The feature
    // name is appended only when there is one, so the tray test appears as its bare name without a
    // trailing space.
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        if (call.record == &record)
            onRecord.push_back(call.name + (call.feature.empty() ? "" : " " + call.feature));
    EXPECT_EQ(onRecord, (std::vector<std::string>{"IsConstrainedToPaperSize Staple",
                                                  "IsConstrainedToPaperSize MediaTypeTray3",
                                                  "MediaDataForCurrentTrayChanged"}));
    EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData)));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(params.m_touched.empty());
}

// A target size the job is printed on is part of the sheet: dropping it changes it.
TEST(WholeJobChecks, TrialOfADroppedTargetSizeSeesTheSheetChange)
{
    PdCoreData record(PdGetCoreDefaults());
    // The page is A4 but the target is A3, so resetting the target to 0 has a different sheet to
    // fall back to.
    record.Member<DtPageSize>().Set(PdPageSize_A4);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_A3);
    std::list<PdDataTraitReference> changed;
    const PdConstrainedSetExParams params(changed, nullptr, record);
    EXPECT_TRUE(IsConstrainedToPaperSize<DtTargetPaperSize>(record, 0, params));
    // The answer came from a reset that must not reach the caller's record: the target is still
    // A3.
    EXPECT_EQ(record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A3);
    EXPECT_TRUE(changed.empty());
}

// No recorder is created here, so the reports have nobody to go to; the calls must still return
// normally, and the size query must still answer true without installable options.
TEST(WholeJobChecks, NothingIsReportedWithoutAnObserver)
{
    PdCoreData record(PdGetCoreDefaults());
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, record);
    CheckPageSizeConstraints(record, params);
    EXPECT_TRUE(PdIsPageSizeAllowed(PdGetFinalPageSize(record), PdPaperSizeConstraint_Last, nullptr));
}
