#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app_model/tests/set_test_support.h"

namespace {

constexpr auto ApplyToHistory = PdAppModel::AutoUndoApplyToHistory;

class SetOperationTest : public SetTestBase {
protected:
    std::string Names(const Traits& traits)
    {
        std::string names;
        for (const PdDataTraitReference& trait : traits)
            names += trait == Member<DtGutter>() ? "A" : trait == Member<DtCreep>() ? "B" : trait == Member<DtZoom>() ? "C" : "?";
        return names;
    }
};

}  // namespace

// A value that holds for the whole history reaches every snapshot, oldest first, and each entry's
// count grows by what changed in it; no entry is made or removed.
TEST_F(SetOperationTest, ApplyToHistoryRunsTheCascadeOnEverySnapshot)
{
    Scripted<DtGutter>(9, ApplyToHistory);
    EXPECT_EQ(m_cascade.runs, 1);
    EXPECT_TRUE(m_model->GetUndoHistory().empty());
    EXPECT_EQ(Member<DtGutter>().Val(), 9);

    Scripted<DtGutter>(1);
    Scripted<DtZoom>(7);
    Scripted<DtCreep>(3);
    std::uint64_t counts[3];
    std::size_t i = 0;
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory())
        counts[i++] = entry.changedCount;
    m_cascade.runs = 0;
    m_cascade.rules = [](PdCoreData& record) { record.Member<DtCreep>().SetVal(record.Member<DtGutter>().Val()); };
    Scripted<DtGutter>(4, ApplyToHistory);
    EXPECT_EQ(m_cascade.runs, 4);
    ASSERT_EQ(m_model->GetUndoHistory().size(), 3u);
    i = 0;
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory()) {
        EXPECT_EQ(entry.coreData.Member<DtGutter>().Val(), 4) << i;
        EXPECT_EQ(entry.coreData.Member<DtCreep>().Val(), 4) << i;
        EXPECT_EQ(entry.changedCount, counts[i] + 2) << i << ": gutter and creep changed in the snapshot";
        EXPECT_TRUE(entry.changedList.empty());
        ++i;
    }
    EXPECT_EQ(Names(m_notifications.back().changed), "AB");
}
