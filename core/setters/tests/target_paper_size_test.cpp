#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

using TraitList = std::list<PdDataTraitReference>;

constexpr unsigned char sc_customTarget = 28;

class TargetPaperSizeRuleTest : public ::testing::Test {
protected:
    void RequestTarget(unsigned char value, const VexaPrinterData* view = nullptr)
    {
        PdConstrainedSet<DtTargetPaperSize>(m_record, value, &m_changed, m_options, PdConstrainedSetFlags_None, view);
    }

    // A main paper profile of size A4 with its own media, chosen in an earlier change.
    void SelectMainProfileWithPageSize()
    {
        m_record.Member<DtMainPaperProfileIndex>().SetVal(3);
        m_record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_A4);
        m_record.Member<DtMainPaperProfileWidth>().SetVal(2100000);
        m_record.Member<DtMainPaperProfileHeight>().SetVal(2970000);
        m_record.Member<DtMainPaperProfileFeedDir>().SetVal(PdFeedDir_ShortEdge);
        m_record.Member<DtMainPaperProfileMediaType>().SetVal(1);
        m_record.Member<DtMainPaperProfileMediaWeight>().SetVal(2);
        m_record.Member<DtMainPaperProfileMediaColor>().SetVal(3);
        m_record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(0);
        m_record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("Sand");
    }

    bool IsMainProfileUnset() const
    {
        return m_record.Member<DtMainPaperProfileIndex>().Val() == 0 &&
               m_record.Member<DtMainPaperProfileSize>().Val() == 26 &&
               m_record.Member<DtMainPaperProfileWidth>().Val() == 0 &&
               m_record.Member<DtMainPaperProfileHeight>().Val() == 0 &&
               m_record.Member<DtMainPaperProfileMediaPrepunched>().Val() == 2 &&
               m_record.Member<DtMainPaperProfileCustomMediaColorName>().Val()[0] == '\0' &&
               m_record.Member<DtMainPaperProfileMediaColor>().Val() == 14 &&
               m_record.Member<DtMainPaperProfileMediaWeight>().Val() == 14 &&
               m_record.Member<DtMainPaperProfileMediaType>().Val() == 8 &&
               m_record.Member<DtMainPaperProfileFeedDir>().Val() == 3;
    }

    PdCoreData m_record{PdGetCoreDefaults()};
    TraitList m_changed;
    const PdInstallableOptions* m_options = nullptr;
    DeviceLists m_lists;
};

template <class Group>
Group WithTargetFirst(unsigned char target, typename Group::template Trait_t<1>::ConstMember_t second)
{
    return Group(target, second, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr);
}

}  // namespace

TEST_F(TargetPaperSizeRuleTest, AnyTargetButAutoEndsMixedSizes)
{
    const struct {
        unsigned char target;
        unsigned char expectedMixedSize;
    } cases[] = {
        {PdTargetPaperSize_Auto, PdMixedSize_True},   {PdTargetPaperSize_PaperProfile, PdMixedSize_False},
        {PdTargetPaperSize_A4, PdMixedSize_False},    {PdTargetPaperSize_OVLetterTab, PdMixedSize_False},
        {sc_customTarget, PdMixedSize_False},
    };
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtMixedSize>().SetVal(PdMixedSize_True);
        RequestTarget(c.target);
        EXPECT_EQ(m_record.Member<DtMixedSize>().Val(), c.expectedMixedSize) << "target " << int(c.target);
        EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), c.target);
    }
}

TEST_F(TargetPaperSizeRuleTest, MixedSizesRequestedWithTheTargetStay)
{
    using Group = PdMultiValsOf<DtTargetPaperSize, DtMixedSize>;
    PdConstrainedSet<Group>(m_record, WithTargetFirst<Group>(PdTargetPaperSize_A4, PdMixedSize_True), &m_changed,
                            nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtMixedSize>().Val(), PdMixedSize_True);
}

TEST_F(TargetPaperSizeRuleTest, AnotherSizeDropsAMainProfileWithAPageSize)
{
    SelectMainProfileWithPageSize();
    RequestTarget(PdTargetPaperSize_A3);
    EXPECT_TRUE(IsMainProfileUnset());
    EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A3);
}

TEST_F(TargetPaperSizeRuleTest, PaperProfileNeverDropsTheMainProfile)
{
    SelectMainProfileWithPageSize();
    RequestTarget(PdTargetPaperSize_PaperProfile);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 3);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileSize>().Val(), PdPageSize_A4);
}

TEST_F(TargetPaperSizeRuleTest, AMainProfileWithoutPageSizeStays)
{
    m_record.Member<DtMainPaperProfileIndex>().SetVal(3);
    m_record.Member<DtMainPaperProfileSize>().SetVal(26);
    m_record.Member<DtMainPaperProfileWidth>().SetVal(0);
    m_record.Member<DtMainPaperProfileHeight>().SetVal(0);
    RequestTarget(PdTargetPaperSize_A3);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 3);
}

// Requested in the same group, the index stops the rule itself and any other profile feature
// stops the reset.
TEST_F(TargetPaperSizeRuleTest, AProfileTheCascadeSetsStays)
{
    SelectMainProfileWithPageSize();
    using WithIndex = PdMultiValsOf<DtTargetPaperSize, DtMainPaperProfileIndex>;
    PdConstrainedSet<WithIndex>(m_record, WithTargetFirst<WithIndex>(PdTargetPaperSize_A3, 3), &m_changed, nullptr,
                                PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 3);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileSize>().Val(), PdPageSize_A4);

    using WithMediaType = PdMultiValsOf<DtTargetPaperSize, DtMainPaperProfileMediaType>;
    PdConstrainedSet<WithMediaType>(m_record, WithTargetFirst<WithMediaType>(PdTargetPaperSize_A5, 1), &m_changed,
                                    nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 3);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileSize>().Val(), PdPageSize_A4);
}

TEST_F(TargetPaperSizeRuleTest, AutoEndsPosterPrintingOnlyInThePosterModes)
{
    const struct {
        PdConstraintsMode_e mode;
        bool withView;
        unsigned char target;
        unsigned char expectedPoster;
    } cases[] = {
        {PdConstraintsMode_Plix, true, PdTargetPaperSize_Auto, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, true, PdTargetPaperSize_Auto, PdPosterPrint_Off},
        {PdConstraintsMode_Plix, true, PdTargetPaperSize_A3, PdPosterPrint_Partial},
        {PdConstraintsMode_Normal, true, PdTargetPaperSize_Auto, PdPosterPrint_Partial},
        {PdConstraintsMode_Normal, false, PdTargetPaperSize_Auto, PdPosterPrint_Partial},
    };
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtPosterPrint>().SetVal(PdPosterPrint_Partial);
        const VexaPrinterData view = m_lists.View(c.mode);
        RequestTarget(c.target, c.withView ? &view : nullptr);
        EXPECT_EQ(m_record.Member<DtPosterPrint>().Val(), c.expectedPoster)
            << "mode " << c.mode << " view " << c.withView << " target " << int(c.target);
    }
}

TEST_F(TargetPaperSizeRuleTest, ChecksThePageSizeBeforeAndThePageSpecificSettingsAfterTheRules)
{
    SeamRecorder recorder;
    RequestTarget(PdTargetPaperSize_A3);
    // The order of the checks is the behaviour here; the record shows only where they end.
    std::vector<std::string> checks;
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        if (call.record == &m_record && (call.name == "CheckPageSizeConstraints" || call.name == "CheckPpsConstraints"))
            checks.push_back(call.name);
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks.front(), "CheckPageSizeConstraints");
    EXPECT_EQ(checks.back(), "CheckPpsConstraints");
}

// Embossed paper in the selected slot: the slot's own paper-size table decides the fall-backs.
// With the single ZV-219 paper source, the bypass tray's embossed table refuses Statement fed long
// edge first, while its plain table allows it. The plain tables of Tray1 to Tray3 refuse A5 and A6
// in every direction; those of Tray4 to Tray6 refuse nothing.
class EmbossedSlotTest : public TargetPaperSizeRuleTest {
protected:
    EmbossedSlotTest()
    {
        m_installed.Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219);
        m_options = &m_installed;
    }

    template <class MediaType>
    void PutEmbossedPaperIn(PdInputSlot_e slot, PdFeedDir_e feedDir)
    {
        m_record.Member<DtInputSlot>().SetVal(slot);
        m_record.Member<MediaType>().SetVal(PdMediaTypeAuto_Embossed);
        m_record.Member<DtFeedDir>().SetVal(feedDir);
    }

    PdInstallableOptions m_installed;
};

TEST_F(EmbossedSlotTest, AFeedDirectionTheTableRefusesGoesBackToAuto)
{
    PutEmbossedPaperIn<DtMediaTypeMBT>(PdInputSlot_MBT, PdFeedDir_LongEdge);
    RequestTarget(PdTargetPaperSize_Statement);
    ASSERT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_Statement);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_Auto);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_MBT);
    EXPECT_EQ(m_record.Member<DtMediaTypeMBT>().Val(), PdMediaTypeAuto_Embossed);
}

TEST_F(EmbossedSlotTest, NothingMovesWhereTheSlotsTableAllowsTheSize)
{
    PutEmbossedPaperIn<DtMediaTypeTray4>(PdInputSlot_Tray4, PdFeedDir_LongEdge);
    RequestTarget(PdTargetPaperSize_A5);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
}

TEST_F(EmbossedSlotTest, EmbossedPaperInAnotherSlotChangesNothing)
{
    PutEmbossedPaperIn<DtMediaTypeMBT>(PdInputSlot_Tray4, PdFeedDir_LongEdge);
    m_record.Member<DtPageSize>().SetVal(PdPageSize_Statement);
    SeamRecorder recorder;
    RequestTarget(PdTargetPaperSize_Auto);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray4);
    EXPECT_EQ(m_record.Member<DtMediaTypeMBT>().Val(), PdMediaTypeAuto_Embossed);
    // A trial runs on a copy and leaves no mark: only the calls show none was made.
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        EXPECT_NE(call.name, "IsConstrainedToPaperSize") << call.feature;
}

// An A6 sheet, which tray 2 cannot feed at all: the page-size check, which runs before the
// embossed fall-backs, sends the job to the automatic tray, so the embossed paper of tray 2 no
// longer counts and its media type is never offered up.
TEST_F(EmbossedSlotTest, ASheetTheTrayCannotFeedLeavesTheTrayBeforeTheMediaTypeIsOfferedUp)
{
    PutEmbossedPaperIn<DtMediaTypeTray2>(PdInputSlot_Tray2, PdFeedDir_Auto);
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A6);
    SeamRecorder recorder;
    RequestTarget(PdTargetPaperSize_Auto);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Auto);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeAuto_Embossed);
    // A trial runs on a copy and leaves no mark: only the calls show none was made.
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        EXPECT_FALSE(call.record == &m_record && call.name == "IsConstrainedToPaperSize") << call.feature;
}
