/*
 * Checks the rules between the first and last page of a print range, and the rule by which a
 * duplex page range ends poster printing. Start values are written straight into the record, which
 * runs no rules, and a constrained set then applies the requested value and adjusts the settings
 * that depend on it. Single requests go through the fixture's helper, while requests for several
 * features at once call the constrained set directly with a multi-value type.
 */
#include <list>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class PrintRangeRulesTest : public RuleSetterTest {
protected:
    // Writes both ends without the ordering rule, so a test can start from any pair.
    void SetRange(unsigned short first, unsigned short last)
    {
        m_record.Member<DtPageRangeFrom>().SetVal(first);
        m_record.Member<DtPageRangeTo>().SetVal(last);
    }
    // Makes a constrained set of one feature and collects the changed features in m_changed.
    // Without a view the rules run with no device data, which is enough for the range ends but not
    // for the poster rule.
    template <class Dt>
    void Request(typename Dt::ConstMember_t value, const VexaPrinterData* view = nullptr)
    {
        PdConstrainedSet<Dt>(m_record, value, &m_changed, nullptr, PdConstrainedSetFlags_None, view);
    }
    unsigned int First() const { return m_record.Member<DtPageRangeFrom>().Val(); }
    unsigned int Last() const { return m_record.Member<DtPageRangeTo>().Val(); }
};

// One request against a start range: which end is asked for, the range before it, and both ends
// after it.
struct EndCase {
    bool requestFirst;  // else the last page is requested
    unsigned short first, last, requested;
    unsigned int expectedFirst, expectedLast;
};

}  // namespace

// Each end pushes the other along when it passes it, within the definitions' 1 to 9999.
TEST_F(PrintRangeRulesTest, AnEndPassingTheOtherMovesIt)
{
    // The requested end is stored as given and only the other end is moved or limited. Asking for
    // first page 20000 on 1-3 leaves 20000 as the first page and 9999 as the last.
    const EndCase cases[] = {
        {true, 1, 3, 7, 7, 7},          // first past the last: the last follows
        {false, 5, 9, 2, 2, 2},         // last before the first: the first follows
        {true, 4, 4, 4, 4, 4},          // equal ends change nothing
        {true, 2, 9, 5, 5, 9},          // inside the range: the other end stays
        {true, 1, 3, 20000, 20000, 9999},  // beyond the maximum: the other end stops at it
        {false, 5, 9, 0, 1, 0},         // below the minimum: the other end stops at it
    };
    for (const EndCase& c : cases) {
        m_record = PdGetCoreDefaults();
        SetRange(c.first, c.last);
        if (c.requestFirst)
            Request<DtPageRangeFrom>(c.requested);
        else
            Request<DtPageRangeTo>(c.requested);
        EXPECT_EQ(First(), c.expectedFirst) << c.first << "-" << c.last << " requested " << c.requested;
        EXPECT_EQ(Last(), c.expectedLast) << c.first << "-" << c.last << " requested " << c.requested;
    }
}

// A caller learns of the pushed end only through the changed list, so the rule has to report the
// last page although just the first was requested.
TEST_F(PrintRangeRulesTest, TheMovedEndIsListedAsChanged)
{
    SetRange(1, 3);
    Request<DtPageRangeFrom>(7);
    EXPECT_TRUE(Lists(m_record.Member<DtPageRangeTo>()));
}

// With both ends requested neither is free to move, so even the reversed range 5 to 3 is stored as
// it stands.
TEST_F(PrintRangeRulesTest, BothEndsRequestedTogetherAreStoredAsRequested)
{
    using Range = PdMultiValsOf<DtPageRangeFrom, DtPageRangeTo>;
    // The multi-value type takes 13 arguments; null fills the places after the two features in
    // use.
    const Range range(5, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr);
    PdConstrainedSet<Range>(m_record, range, &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(First(), 5u);
    EXPECT_EQ(Last(), 3u);
}

// The ordering rule does not depend on the page range choice, so the ends already fit together
// when the user later switches to a range.
TEST_F(PrintRangeRulesTest, TheEndsStayInOrderAlsoWhileAllPagesArePrinted)
{
    m_record.Member<DtPageRange>().SetVal(PdPageRange_All);
    SetRange(1, 3);
    Request<DtPageRangeFrom>(7);
    EXPECT_EQ(Last(), 7u);
}

// The poster setting starts as Divided in each case, so an expected Off means that the rule acted.
struct PosterCase {
    PdConstraintsMode_e mode;
    bool withView;
    unsigned char range;
    unsigned char duplex;
    unsigned char expectedPoster;
};

// A duplex page range ends poster printing, with device data in mode 1 or 2 only.
TEST_F(PrintRangeRulesTest, ADuplexPageRangeEndsPosterPrintingInThePosterModes)
{
    // The first two rows meet all the conditions. Each later row breaks at least one: no duplex,
    // all pages, or a mode without the poster rule.
    const PosterCase cases[] = {
        {PdConstraintsMode_Plix, true, PdPageRange_FromTo, PdDuplex_True, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, true, PdPageRange_FromTo, PdDuplex_True, PdPosterPrint_Off},
        {PdConstraintsMode_Plix, true, PdPageRange_FromTo, PdDuplex_False, PdPosterPrint_Divided},
        {PdConstraintsMode_Plix, true, PdPageRange_All, PdDuplex_True, PdPosterPrint_Divided},
        {PdConstraintsMode_Normal, true, PdPageRange_FromTo, PdDuplex_True, PdPosterPrint_Divided},
        {PdConstraintsMode_Normal, false, PdPageRange_FromTo, PdDuplex_True, PdPosterPrint_Divided},
    };
    for (const PosterCase& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtDuplex>().SetVal(c.duplex);
        m_record.Member<DtPosterPrint>().SetVal(PdPosterPrint_Divided);
        // The view is a local that outlives the request, which receives only its address.
        const VexaPrinterData view = m_lists.View(c.mode);
        Request<DtPageRange>(c.range, c.withView ? &view : nullptr);
        EXPECT_EQ(m_record.Member<DtPosterPrint>().Val(), c.expectedPoster)
            << "mode " << c.mode << " view " << c.withView << " range " << int(c.range) << " duplex " << int(c.duplex);
        EXPECT_EQ(m_record.Member<DtPageRange>().Val(), c.range);
    }
}

// Mode, view, duplex and page range would together end poster printing here, but it is part of the
// request and so keeps the requested value.
TEST_F(PrintRangeRulesTest, PosterPrintingRequestedWithThePageRangeStays)
{
    m_record.Member<DtDuplex>().SetVal(PdDuplex_True);
    using Group = PdMultiValsOf<DtPageRange, DtPosterPrint>;
    const Group values(PdPageRange_FromTo, PdPosterPrint_Central, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr);
    const VexaPrinterData view = m_lists.View(PdConstraintsMode_Plix);
    PdConstrainedSet<Group>(m_record, values, &m_changed, nullptr, PdConstrainedSetFlags_None, &view);
    EXPECT_EQ(m_record.Member<DtPosterPrint>().Val(), PdPosterPrint_Central);
}
