#include "ui/previews/preview_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>

#include "ui/previews/preview_composition.h"

namespace {

using Get_t = std::function<wxImage(const PdCoreData&)>;
using Usage_t = void (*)(const PdCoreData&, std::list<PdDataTraitReference>&);

// The size every test asks the window-sized kinds for; the observer's pictures have it, so those
// kinds hand them out unscaled.
const wxSize sc_windowSize(40, 20);

struct Kind {
    const char* name;
    Get_t get;
    Usage_t usage;
    Usage_t snapshotUsage;
    bool standIn = false;  // composed by its stand-in, which the observer sees
};

const Kind sc_kinds[] = {
    {"Print", [](const PdCoreData& r) { return PreviewManager::GetPrintPreview(r, sc_windowSize); },
     PreviewManager::GetPrintPreviewUsage, PrintOptions::Usage},
    {"Fold", PreviewManager::GetFoldPreview, PreviewManager::GetFoldPreviewUsage, FoldOptions::Usage},
    {"Collate", PreviewManager::GetCollatePreview, PreviewManager::GetCollatePreviewUsage, CollateOptions::Usage},
    {"Shifting", [](const PdCoreData& r) { return PreviewManager::GetShiftingPreview(r, sc_windowSize); },
     PreviewManager::GetShiftingPreviewUsage, ShiftingOptions::Usage, true},
    {"PrintPosition", [](const PdCoreData& r) { return PreviewManager::GetPrintPositionPreview(r, sc_windowSize); },
     PreviewManager::GetPrintPositionPreviewUsage, PrintPositionOptions::Usage, true},
    {"CutMark", [](const PdCoreData& r) { return PreviewManager::GetCutMarkPreview(r, sc_windowSize); },
     PreviewManager::GetCutMarkPreviewUsage, CutMarkOptions::Usage, true},
    {"FormsPattern", PreviewManager::GetFormsPatternPreview, PreviewManager::GetFormsPatternPreviewUsage,
     FormsPatternOptions::Usage},
    {"Cover", PreviewManager::GetCoverPreview, PreviewManager::GetCoverPreviewUsage, CoverOptions::Usage},
    {"PerfectBinding", [](const PdCoreData& r) { return PreviewManager::GetPerfectBindingPreview(r); },
     PreviewManager::GetPerfectBindingPreviewUsage, PerfectBindingOptions::Usage},
    {"PosterPrint", [](const PdCoreData& r) { return PreviewManager::GetPosterPrintPreview(r); },
     PreviewManager::GetPosterPrintPreviewUsage, PosterPrintOptions::Usage},
};

// The caches live as long as the process, so each request that must compose asks for snapshots no
// request before it asked for: one member of every kind's snapshot holds a mark of its own.
PdCoreData FreshRecord()
{
    static unsigned char s_lastMark = 0;
    const unsigned char mark = ++s_lastMark;
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCustomPageSizeWidth>().SetVal(mark);
    record.Member<DtTrim>().SetVal(mark);
    record.Member<DtCollate>().SetVal(mark);
    record.Member<DtImageShiftType>().SetVal(mark);
    record.Member<DtPrintPosition>().SetVal(mark);
    record.Member<DtTrimLineCustomPageSizeWidth>().SetVal(mark);
    record.Member<DtJobFormPageCount>().SetVal(mark);
    record.Member<DtFrontCoverPrinted>().SetVal(mark);
    record.Member<DtPerfectBindDuplex>().SetVal(mark);
    record.Member<DtPosterPrint>().SetVal(mark);
    return record;
}

// What the stand-in compositions saw, and the picture they give: solid, its red byte the count of
// compositions so far.
struct Observed {
    std::map<std::string, int> compositions;
    bool givePicture = true;
    std::function<void(const std::string& kind)> during;  // runs inside the composition, lock held
};
Observed* s_observed = nullptr;

wxImage Observe(const char* kind, const PdCoreData& /*record*/)
{
    if (!s_observed)
        return wxImage();
    const int count = ++s_observed->compositions[kind];
    if (s_observed->during)
        s_observed->during(kind);
    if (!s_observed->givePicture)
        return wxImage();
    wxImage picture(sc_windowSize);
    picture.SetRGB(wxRect(sc_windowSize), static_cast<unsigned char>(count), 7, 9);
    return picture;
}

class PreviewManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_observed = &m_observed;
        PdSetPreviewCompositionObserver(Observe);
    }
    void TearDown() override
    {
        PdSetPreviewCompositionObserver(nullptr);
        s_observed = nullptr;
    }

    Observed m_observed;
};

}  // namespace

// Each kind composes through its own cache: the first request composes once, an equal snapshot
// (here with another number of copies) composes nothing more and gets the same picture. The kinds
// composed from the preview images show their pictures in finishing_previews_test.cpp.
TEST_F(PreviewManagerTest, EveryKindComposesOncePerSnapshotInItsOwnCache)
{
    const PdCoreData record = FreshRecord();
    PdCoreData moreCopies = record;
    moreCopies.Member<DtNumCopies>().SetVal(static_cast<unsigned short>(record.Member<DtNumCopies>().Val() + 3));

    std::size_t standIns = 0;
    for (const Kind& kind : sc_kinds) {
        const wxImage first = kind.get(record);
        ASSERT_TRUE(first.IsOk()) << kind.name;
        if (kind.standIn) {
            ++standIns;
            EXPECT_EQ(m_observed.compositions[kind.name], 1) << kind.name;
            EXPECT_EQ(first.GetSize(), sc_windowSize) << kind.name;
            EXPECT_EQ(first.GetRed(3, 3), 1) << kind.name;
        }

        const wxImage again = kind.get(moreCopies);
        if (kind.standIn)
            EXPECT_EQ(m_observed.compositions[kind.name], 1) << kind.name;
        EXPECT_TRUE(again.IsSameAs(first)) << kind.name;
    }
    EXPECT_GT(standIns, 0u);
    EXPECT_EQ(m_observed.compositions.size(), standIns);  // the other kinds compose for real
}

// Until a kind's picture is built its stand-in composes nothing, and the kind hands out the
// transparent pixel (scaled to the window for the window-sized kinds).
TEST_F(PreviewManagerTest, KindWithoutAPictureGivesATransparentWhitePicture)
{
    m_observed.givePicture = false;
    const PdCoreData record = FreshRecord();
    for (const Kind& kind : sc_kinds) {
        if (!kind.standIn)
            continue;
        for (int round = 0; round < 2; ++round) {
            const wxImage blank = kind.get(record);
            ASSERT_TRUE(blank.IsOk()) << kind.name;
            ASSERT_TRUE(blank.HasAlpha()) << kind.name;
            EXPECT_EQ(blank.GetAlpha(0, 0), 0) << kind.name;
            EXPECT_EQ(blank.GetRed(0, 0), 255) << kind.name;
        }
        EXPECT_EQ(m_observed.compositions[kind.name], 1) << kind.name;
    }
    EXPECT_EQ(PreviewManager::GetShiftingPreview(record, sc_windowSize).GetSize(), wxSize(20, 20));
}

TEST_F(PreviewManagerTest, EveryUsageFunctionAppendsItsSnapshotsFeatures)
{
    const PdCoreData record = PdGetCoreDefaults();
    for (const Kind& kind : sc_kinds) {
        std::list<PdDataTraitReference> features{gc_invalidDataTrait};
        std::list<PdDataTraitReference> expected{gc_invalidDataTrait};
        kind.usage(record, features);
        kind.snapshotUsage(record, expected);
        EXPECT_EQ(features, expected) << kind.name;
        EXPECT_GT(features.size(), 1u) << kind.name;
    }
}

// Each kind holds its own lock for the whole call, composition included: while one kind composes,
// another thread gets every other kind's picture at once, but waits for the composing kind's.
TEST_F(PreviewManagerTest, EachKindHoldsItsOwnLockWhileItComposes)
{
    using namespace std::chrono_literals;
    for (const Kind& composing : sc_kinds) {
        if (!composing.standIn)
            continue;  // only a stand-in lets the test in while it composes
        const PdCoreData record = FreshRecord();
        std::future<void> othersDone;
        std::future<void> sameDone;
        bool probed = false;
        m_observed.during = [&](const std::string& kind) {
            if (kind != composing.name || probed)
                return;
            probed = true;  // set before the threads start, so they never probe
            othersDone = std::async(std::launch::async, [&] {
                for (const Kind& another : sc_kinds) {
                    if (&another != &composing)
                        another.get(record);
                }
            });
            EXPECT_EQ(othersDone.wait_for(10s), std::future_status::ready) << composing.name;
            sameDone = std::async(std::launch::async, [&] { composing.get(record); });
            EXPECT_EQ(sameDone.wait_for(200ms), std::future_status::timeout) << composing.name;
        };
        const int before = m_observed.compositions[composing.name];
        composing.get(record);
        ASSERT_TRUE(probed) << composing.name;
        EXPECT_EQ(sameDone.wait_for(10s), std::future_status::ready) << composing.name;
        othersDone.get();
        sameDone.get();
        m_observed.during = nullptr;
        EXPECT_EQ(m_observed.compositions[composing.name], before + 1) << composing.name;  // the waiter's was cached
    }
}
