/*
 * Checks when two settings records count as alike although their binding edge or feed direction
 * differs. The fixture holds two copies of the default record; a test alters one or both and then
 * asks the comparison, either for the staple feature alone or for the whole record together with a
 * paper-size constraint. The closing test walks the complete feature list to pin down which
 * features are exempt.
 */
#include "core/engine/binding_feed_dir_comparison.h"

#include <type_traits>

#include "core/defaults/core_defaults.h"
#include "core/paper/final_page_size.h"
#include "core/record/feature_list.h"

#include <gtest/gtest.h>

namespace {

struct StapleCase {
    unsigned char referenceStaple;
    unsigned char referenceBinding;
    unsigned char changedStaple;
    unsigned char changedBinding;
    bool alike;
};

// A plain single staple takes its side from the binding, while a left or right staple states its
// side itself. So plain with left binding equals an explicit left staple bound at the top (first
// row), but plain with top binding does not (second row). Equal staple codes match whatever the
// bindings are, as in the row with top against left.
const StapleCase sc_stapleCases[] = {
    {PdStaple_1Staple, PdBinding_Left, PdStaple_1StapleLeft, PdBinding_Top, true},
    {PdStaple_1Staple, PdBinding_Top, PdStaple_1StapleLeft, PdBinding_Left, false},
    {PdStaple_1StapleRight, PdBinding_Left, PdStaple_1Staple, PdBinding_Right, true},
    {PdStaple_1Staple, PdBinding_Right, PdStaple_1StapleRight, PdBinding_Left, true},
    {PdStaple_1Staple, PdBinding_Left, PdStaple_1StapleRight, PdBinding_Left, false},
    {PdStaple_1StapleRight, PdBinding_Right, PdStaple_1Staple, PdBinding_Left, false},
    {PdStaple_1Staple, PdBinding_Top, PdStaple_1Staple, PdBinding_Left, true},
    {PdStaple_2StaplesWide, PdBinding_Left, PdStaple_2StaplesWide, PdBinding_Top, true},
    {PdStaple_2StaplesWide, PdBinding_Left, PdStaple_1StapleLeft, PdBinding_Left, false},
    {PdStaple_None, PdBinding_Left, PdStaple_1Staple, PdBinding_Left, false},
};

// A paper-size table without entries: only the comparison decides.
constexpr PdPaperSizeConstraint_e sc_unrestricted = static_cast<PdPaperSizeConstraint_e>(53);

class BindingFeedDirComparisonTest : public ::testing::Test {
protected:
    PdCoreData m_reference{PdGetCoreDefaults()};
    PdCoreData m_changed{PdGetCoreDefaults()};
};

}  // namespace

TEST_F(BindingFeedDirComparisonTest, SingleStapleSideMayBeExpressedByTheBinding)
{
    // The records are reused from row to row, which works because all four fields that vary are
    // overwritten each time.
    for (const StapleCase& c : sc_stapleCases) {
        m_reference.Member<DtStaple>().SetVal(c.referenceStaple);
        m_reference.Member<DtBinding>().SetVal(c.referenceBinding);
        m_changed.Member<DtStaple>().SetVal(c.changedStaple);
        m_changed.Member<DtBinding>().SetVal(c.changedBinding);
        // Label for failure messages only: codes 1 and 3 would print as 13.
        const int staples = c.referenceStaple * 10 + c.changedStaple;
        EXPECT_EQ(IsBindingOrFeedDirOrIsEqual<DtStaple>(m_reference, m_changed), c.alike) << staples;
        // Swapping the records must not change the answer.
        EXPECT_EQ(IsBindingOrFeedDirOrIsEqual<DtStaple>(m_changed, m_reference), c.alike) << staples;
        // Outside staple and binding both records still hold the defaults, so the whole-record
        // answer has to follow the staple rule too.
        EXPECT_EQ(IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, sc_unrestricted), c.alike)
            << staples;
    }
}

TEST_F(BindingFeedDirComparisonTest, BindingAndFeedDirMayDifferAndTheChangedSizeIsAsked)
{
    m_changed.Member<DtBinding>().SetVal(PdBinding_Top);
    m_changed.Member<DtFeedDir>().SetVal(PdFeedDir_ShortEdge);
    // The next call passes the same two records and fails, so the constraint alone makes the
    // difference.
    EXPECT_TRUE(IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, static_cast<PdPaperSizeConstraint_e>(40)));
    // Envelope media refuses every standard size, the changed record's included.
    EXPECT_FALSE(IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, PdPaperSizeConstraint_First));
    // A3 may not be fed long edge first under any table.
    m_reference.Member<DtPageSize>().SetVal(PdPageSize_A3);
    // A3 goes into both records so that the page size is no difference in itself and the refusal
    // comes from the feed direction.
    m_changed.Member<DtPageSize>().SetVal(PdPageSize_A3);
    m_changed.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    EXPECT_FALSE(IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, sc_unrestricted));
}

TEST_F(BindingFeedDirComparisonTest, AnyOtherDifferenceFailsBeforeTheAllowanceIsAsked)
{
    m_reference.Member<DtTargetPaperSizeName>().SetVal("Paper A");
    m_changed.Member<DtTargetPaperSizeName>().SetVal("Paper B");
    EXPECT_FALSE(IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, sc_unrestricted));
    m_changed.Member<DtTargetPaperSizeName>().SetVal("Paper A");
    m_changed.Member<DtOutputBin>().SetVal(static_cast<unsigned char>(m_reference.Member<DtOutputBin>().Val() + 1));
    EXPECT_FALSE(IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, sc_unrestricted));
    // Copying the whole record removes the output bin difference, leaving the next field as the
    // only one.
    m_changed = m_reference;
    m_changed.Member<DtCoreDataLoadedFromPdUi>().SetVal(
        static_cast<unsigned char>(m_reference.Member<DtCoreDataLoadedFromPdUi>().Val() + 1));
    EXPECT_FALSE(IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, sc_unrestricted));
}

// Every feature but the binding and the feed direction takes part, the last one included.
TEST_F(BindingFeedDirComparisonTest, OneDifferingByteOfAnyOtherFeatureGivesFalse)
{
    std::size_t compared = 0;
    std::size_t ignored = 0;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        m_changed = m_reference;
        // Flipping the lowest bit always yields another value, 0 becoming 1 and 1 becoming 0, so
        // no feature needs a hand-picked test value.
        m_changed.GetImage()[PdCoreDataMemberOf<Dt>::offset] ^= 1;
        const bool alike = IsBindingOrFeedDirOrIsEqual(m_changed, m_reference, nullptr, sc_unrestricted);
        if (alike)
            ++ignored;
        else
            ++compared;
        const bool expected = std::is_same<Dt, DtBinding>::value || std::is_same<Dt, DtFeedDir>::value;
        EXPECT_EQ(alike, expected) << Dt::GetFeatureName();
    });
    // Together the totals cover 513 features. Adding a feature to the list or removing one breaks
    // these counts, which then have to be adjusted.
    EXPECT_EQ(compared, 511u);
    EXPECT_EQ(ignored, 2u);
}
