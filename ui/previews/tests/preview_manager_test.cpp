#include "ui/previews/preview_manager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Get_t = std::function<wxImage(const PdCoreData&)>;
using Usage_t = void (*)(const PdCoreData&, std::list<PdDataTraitReference>&);

const wxSize sc_windowSize(40, 20);

struct Kind {
    const char* name;
    Get_t get;
    Usage_t usage;
    Usage_t snapshotUsage;
    bool composedAnew = false;  // each composition makes a picture of its own (no shared fixed image)
};

const Kind sc_kinds[] = {
    {"Print", [](const PdCoreData& r) { return PreviewManager::GetPrintPreview(r, sc_windowSize); },
     PreviewManager::GetPrintPreviewUsage, PrintOptions::Usage, true},
    {"Fold", PreviewManager::GetFoldPreview, PreviewManager::GetFoldPreviewUsage, FoldOptions::Usage, true},
    {"Collate", PreviewManager::GetCollatePreview, PreviewManager::GetCollatePreviewUsage, CollateOptions::Usage},
    {"Shifting", [](const PdCoreData& r) { return PreviewManager::GetShiftingPreview(r, sc_windowSize); },
     PreviewManager::GetShiftingPreviewUsage, ShiftingOptions::Usage, true},
    {"PrintPosition", [](const PdCoreData& r) { return PreviewManager::GetPrintPositionPreview(r, sc_windowSize); },
     PreviewManager::GetPrintPositionPreviewUsage, PrintPositionOptions::Usage, true},
    {"CutMark", [](const PdCoreData& r) { return PreviewManager::GetCutMarkPreview(r, sc_windowSize); },
     PreviewManager::GetCutMarkPreviewUsage, CutMarkOptions::Usage, true},
    {"FormsPattern", PreviewManager::GetFormsPatternPreview, PreviewManager::GetFormsPatternPreviewUsage,
     FormsPatternOptions::Usage},
    {"Cover", PreviewManager::GetCoverPreview, PreviewManager::GetCoverPreviewUsage, CoverOptions::Usage, true},
    {"PerfectBinding", [](const PdCoreData& r) { return PreviewManager::GetPerfectBindingPreview(r); },
     PreviewManager::GetPerfectBindingPreviewUsage, PerfectBindingOptions::Usage},
    {"PosterPrint", [](const PdCoreData& r) { return PreviewManager::GetPosterPrintPreview(r); },
     PreviewManager::GetPosterPrintPreviewUsage, PosterPrintOptions::Usage},
};

// The caches live as long as the process, so each test asks for snapshots no test before it asked
// for: one member of every kind's snapshot holds a mark of its own, beyond the feature's choices
// where the feature is an enumeration (each picture takes such a value as its neutral one).
PdCoreData FreshRecord()
{
    static unsigned char s_lastMark = 100;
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

}  // namespace

// Each kind composes through its own cache: an equal snapshot (here with another number of copies)
// gets the cached picture itself, sharing its pixels; another snapshot gets a picture of its own
// where the kind makes one anew (the others hand out their fixed images). The pictures themselves
// are shown in the tests of each kind's composition.
TEST(PreviewManagerTest, EveryKindComposesOncePerSnapshotInItsOwnCache)
{
    const PdCoreData record = FreshRecord();
    PdCoreData moreCopies = record;
    moreCopies.Member<DtNumCopies>().SetVal(static_cast<unsigned short>(record.Member<DtNumCopies>().Val() + 3));
    const PdCoreData other = FreshRecord();

    for (const Kind& kind : sc_kinds) {
        const wxImage first = kind.get(record);
        ASSERT_TRUE(first.IsOk()) << kind.name;
        EXPECT_TRUE(kind.get(moreCopies).IsSameAs(first)) << kind.name;
        if (kind.composedAnew)
            EXPECT_FALSE(kind.get(other).IsSameAs(first)) << kind.name;
        EXPECT_TRUE(kind.get(record).IsSameAs(first)) << kind.name;  // still cached beside the other
    }
}

// The window-sized kinds hand out their picture scaled to fit the window, the aspect kept.
TEST(PreviewManagerTest, WindowSizedKindsFitTheirPictureToTheWindow)
{
    const PdCoreData record = FreshRecord();
    for (const Kind& kind : sc_kinds) {
        const std::string name = kind.name;
        if (name != "Print" && name != "Shifting" && name != "PrintPosition" && name != "CutMark")
            continue;
        const wxImage picture = kind.get(record);
        ASSERT_TRUE(picture.IsOk()) << kind.name;
        EXPECT_TRUE(picture.GetWidth() == sc_windowSize.x || picture.GetHeight() == sc_windowSize.y) << kind.name;
        EXPECT_LE(picture.GetWidth(), sc_windowSize.x) << kind.name;
        EXPECT_LE(picture.GetHeight(), sc_windowSize.y) << kind.name;
    }
}

TEST(PreviewManagerTest, EveryUsageFunctionAppendsItsSnapshotsFeatures)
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
