/*
 * Checks that the whole-job checks leave a default record alone and report their calls to an
 * observer. SeamRecorder collects the calls while a test runs, and the tests compare its list with
 * the calls they made, in order. One test does without the recorder to show that the checks also
 * run unobserved.
 */
#include "core/constraints/whole_job_checks.h"

#include <list>

#include "core/constraints/paper_size_dependence.h"
#include "core/record/core_defaults.h"
#include "core/tests/constraints_seam_recorder.h"

#include <gtest/gtest.h>

// The checks whose rules are still to come change nothing, but each call reaches the observer
// with the record and cascade it was given. The crease and tab-font checks report their calls too
// and find nothing to repair in the default record.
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

    const char* const expected[] = {"CheckPageSizeConstraints", "CheckMediaDataConstraints", "CheckPpsConstraints",
                                    "CheckCreaseNTo1FoldFaceUpConstraints", "CheckTabFontConstraint"};
    // Stops on a wrong number of calls before the loop indexes the list. The loop also fixes the
    // order, which is the order of the calls above.
    ASSERT_EQ(SeamRecorder::Calls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(SeamRecorder::Calls()[i].name, expected[i]);
        // Compares addresses, so a check that reported a copy of the record or of the cascade
        // would fail here.
        EXPECT_EQ(SeamRecorder::Calls()[i].record, &record);
        EXPECT_EQ(SeamRecorder::Calls()[i].params, &params);
    }
    // Compares bytes, so a change shows even in a feature that this test does not name.
    EXPECT_EQ(0, std::memcmp(before.GetImage(), record.GetImage(), sizeof(PdCoreData)));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(params.m_touched.empty());
}

TEST(WholeJobChecks, FixedAnswersOfTheTestsStillToCome)
{
    SeamRecorder seams;
    PdCoreData record(PdGetCoreDefaults());
    std::list<PdDataTraitReference> changed;
    const PdConstrainedSetExParams params(changed, nullptr, record);

    EXPECT_TRUE(IsConstrainedToPaperSize<DtStaple>(record, 0, params));
    EXPECT_TRUE(IsConstrainedToPaperSize<DtMediaTypeTray3>(record, 0, params));
    // Naming a tray's media type as touched does not alter the answer, which is still false.
    const std::list<PdDataTraitReference> touched = {record.Member<DtMediaTypeTray1>()};
    EXPECT_FALSE(MediaDataForCurrentTrayChanged(touched, record));

    ASSERT_EQ(SeamRecorder::Calls().size(), 3u);
    EXPECT_EQ(SeamRecorder::Calls()[0].name, "IsConstrainedToPaperSize");
    // The template form reports which feature it was asked about, so two calls of the same name
    // can be told apart.
    EXPECT_EQ(SeamRecorder::Calls()[0].feature, "Staple");
    EXPECT_EQ(SeamRecorder::Calls()[1].feature, "MediaTypeTray3");
    EXPECT_EQ(SeamRecorder::Calls()[2].name, "MediaDataForCurrentTrayChanged");
}

// No recorder is created here, so the check must get by without an observer; the test passes that
// part by returning normally.
TEST(WholeJobChecks, NothingIsReportedWithoutAnObserver)
{
    PdCoreData record(PdGetCoreDefaults());
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, record);
    CheckPageSizeConstraints(record, params);
    // The final page size of the default record is allowed, and a null last argument is accepted.
    EXPECT_TRUE(PdIsPageSizeAllowed(PdGetFinalPageSize(record), PdPaperSizeConstraint_Last, nullptr));
}
