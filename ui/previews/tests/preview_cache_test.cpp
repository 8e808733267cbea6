#include "ui/previews/preview_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "ui/previews/preview_snapshots.h"

namespace {

// A solid picture whose red byte tells the compositions apart.
wxImage SolidPicture(const wxSize& size, unsigned char red)
{
    wxImage picture(size);
    picture.SetRGB(wxRect(size), red, 20, 30);
    return picture;
}

// Records with distinct page-picture snapshots: the custom page width only keys the cache.
PdCoreData RecordNumber(unsigned int number)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCustomPageSizeWidth>().SetVal(1000000 + number);
    return record;
}

class PreviewCacheTest : public ::testing::Test {
protected:
    using Natural_t = LastState<PrintOptions, 20>;
    using Scaled_t = LastStateScaled<PrintOptions, 20>;

    wxImage GetNatural(const PdCoreData& record)
    {
        return PdGetCachedPreview(m_lock, m_natural, record, [this](const PrintOptions&, const PdCoreData&) {
            return Compose();
        });
    }
    wxImage GetScaled(const PdCoreData& record, const wxSize& size)
    {
        return PdGetCachedPreview(m_lock, m_scaled, record, size, [this](const PrintOptions&, const PdCoreData&) {
            return Compose();
        });
    }

    // Each composition is a new solid picture of m_size; an invalid size composes nothing valid.
    wxImage Compose()
    {
        ++m_compositions;
        if (m_scaled.GetLastComposed().IsOk())
            ++m_composedBesideTheLast;
        return m_size.x > 0 ? SolidPicture(m_size, static_cast<unsigned char>(m_compositions)) : wxImage();
    }

    const PdScaledPreviewState<PrintOptions>& NewestScaledState() const { return m_scaled.GetStates().back(); }

    TlCriticalSection::CreationWord m_creation{0};
    TlCriticalSection m_lock{&m_creation};
    Natural_t m_natural;
    Scaled_t m_scaled;
    int m_compositions = 0;
    int m_composedBesideTheLast = 0;  // compositions made while the scaled cache held its last one
    wxSize m_size{40, 20};
};

}  // namespace

// Only the snapshot's features key the picture: the number of copies is not one of them.
TEST_F(PreviewCacheTest, EqualSnapshotIsAHitThatComposesNothing)
{
    PdCoreData record = RecordNumber(1);
    PdCoreData moreCopies = record;
    moreCopies.Member<DtNumCopies>().SetVal(static_cast<unsigned short>(record.Member<DtNumCopies>().Val() + 5));

    const wxImage first = GetNatural(record);
    for (const PdCoreData* again : {&record, &moreCopies}) {
        const wxImage hit = GetNatural(*again);
        EXPECT_EQ(m_compositions, 1);
        EXPECT_TRUE(hit.IsSameAs(first));  // the cached picture itself, not a new one
    }

    const wxImage scaledFirst = GetScaled(record, wxSize(40, 20));
    for (const PdCoreData* again : {&record, &moreCopies}) {
        const wxImage hit = GetScaled(*again, wxSize(40, 20));
        EXPECT_EQ(m_compositions, 2);
        EXPECT_TRUE(hit.IsSameAs(scaledFirst));
    }
    EXPECT_EQ(NewestScaledState().scaled.size(), 1u);
}

TEST_F(PreviewCacheTest, EmptyCacheOrIndexOutOfRangeGivesTheNullImage)
{
    EXPECT_EQ(m_natural.Find(PrintOptions()), sc_previewNotFound);
    EXPECT_EQ(sc_previewNotFound, ~std::size_t(0));
    EXPECT_FALSE(m_natural.Get(0).IsOk());
    const auto compose = [this] { return Compose(); };
    EXPECT_FALSE(m_scaled.Get(0, wxSize(10, 10), compose).IsOk());

    GetNatural(RecordNumber(1));
    GetScaled(RecordNumber(1), wxSize(10, 10));
    for (const std::size_t index : {std::size_t{1}, sc_previewNotFound}) {
        EXPECT_FALSE(m_natural.Get(index).IsOk()) << index;
        EXPECT_FALSE(m_scaled.Get(index, wxSize(10, 10), compose).IsOk()) << index;
    }
    EXPECT_EQ(m_natural.GetStates().size(), 1u);
    EXPECT_EQ(m_compositions, 2) << "no state, nothing composed";
}

TEST_F(PreviewCacheTest, TwentyFirstDistinctSnapshotEvictsTheOldest)
{
    for (unsigned int i = 0; i <= 20; ++i) {
        GetNatural(RecordNumber(i));
        GetScaled(RecordNumber(i), wxSize(40, 20));
    }
    EXPECT_EQ(m_compositions, 42);
    EXPECT_EQ(m_natural.GetStates().size(), 20u);
    EXPECT_EQ(m_scaled.GetStates().size(), 20u);
    EXPECT_EQ(m_natural.Find(PrintOptions(RecordNumber(0))), sc_previewNotFound);
    EXPECT_EQ(m_natural.Find(PrintOptions(RecordNumber(1))), 0u);
    EXPECT_EQ(m_natural.Find(PrintOptions(RecordNumber(20))), 19u);
    EXPECT_EQ(m_scaled.Find(PrintOptions(RecordNumber(0))), sc_previewNotFound);

    // The evicted snapshot is composed anew, which evicts the next oldest.
    GetNatural(RecordNumber(0));
    EXPECT_EQ(m_compositions, 43);
    EXPECT_EQ(m_natural.Find(PrintOptions(RecordNumber(0))), 19u);
    EXPECT_EQ(m_natural.Find(PrintOptions(RecordNumber(1))), sc_previewNotFound);
}

// The hit state and the newest change places; a state between them keeps its own.
TEST_F(PreviewCacheTest, HitOnTheOldestOfThreeSwapsItWithTheNewest)
{
    for (unsigned int i = 1; i <= 3; ++i) {
        GetNatural(RecordNumber(i));
        GetScaled(RecordNumber(i), wxSize(40, 20));
    }
    const wxImage oldest = m_natural.GetStates().front().image;

    EXPECT_TRUE(GetNatural(RecordNumber(1)).IsSameAs(oldest));
    GetScaled(RecordNumber(1), wxSize(40, 20));
    EXPECT_EQ(m_compositions, 6);
    const unsigned int expectedOrder[] = {3, 2, 1};
    for (std::size_t position = 0; position < 3; ++position) {
        const PrintOptions options(RecordNumber(expectedOrder[position]));
        EXPECT_EQ(m_natural.Find(options), position);
        EXPECT_EQ(m_scaled.Find(options), position);
    }

    // A hit on the newest changes nothing.
    GetNatural(RecordNumber(1));
    EXPECT_EQ(m_natural.Find(PrintOptions(RecordNumber(1))), 2u);
    EXPECT_EQ(m_natural.Find(PrintOptions(RecordNumber(3))), 0u);
}

// Of the compositions, only the last is held beside the copies: new sizes of the state composed
// last are scaled from it, without composing.
TEST_F(PreviewCacheTest, TwentyOneSizesOfOneStateKeepTheTwentyNewestCopies)
{
    m_size = wxSize(256, 256);  // exact in binary, so each size fits as asked
    for (int i = 0; i <= 20; ++i)
        GetScaled(RecordNumber(1), wxSize(10 + i, 10 + i));
    EXPECT_EQ(m_compositions, 1);
    const std::deque<wxImage>& copies = NewestScaledState().scaled;
    ASSERT_EQ(copies.size(), 20u);
    EXPECT_EQ(copies.front().GetSize(), wxSize(11, 11));
    EXPECT_EQ(copies.back().GetSize(), wxSize(30, 30));
    EXPECT_EQ(NewestScaledState().natural, wxSize(256, 256));

    // The dropped size is made again, still without composing.
    EXPECT_EQ(GetScaled(RecordNumber(1), wxSize(10, 10)).GetSize(), wxSize(10, 10));
    EXPECT_EQ(m_compositions, 1);
    EXPECT_EQ(copies.size(), 20u);
    EXPECT_EQ(copies.front().GetSize(), wxSize(12, 12));
}

TEST_F(PreviewCacheTest, SizesWithTheSameFittingSizeShareOneCopy)
{
    m_size = wxSize(400, 200);
    const wxImage wide = GetScaled(RecordNumber(1), wxSize(200, 100));
    const wxImage taller = GetScaled(RecordNumber(1), wxSize(200, 150));
    EXPECT_EQ(wide.GetSize(), wxSize(200, 100));
    EXPECT_TRUE(taller.IsSameAs(wide));
    EXPECT_EQ(NewestScaledState().scaled.size(), 1u);

    // At its natural size the copy is the picture itself.
    const wxImage natural = GetScaled(RecordNumber(1), wxSize(400, 200));
    EXPECT_TRUE(natural.IsSameAs(m_scaled.GetLastComposed()));
    EXPECT_EQ(NewestScaledState().scaled.size(), 2u);
    EXPECT_EQ(m_compositions, 1);
}

// A state composed before the last one keeps its copies only: a new size composes it again, under
// the same snapshot (one state, the copies of both sizes with it), and it becomes the one held.
TEST_F(PreviewCacheTest, ANewSizeOfAStateComposedBeforeTheLastComposesItAgain)
{
    m_size = wxSize(300, 150);
    const wxImage first = GetScaled(RecordNumber(1), wxSize(100, 100));
    GetScaled(RecordNumber(2), wxSize(100, 100));
    EXPECT_TRUE(GetScaled(RecordNumber(1), wxSize(100, 60)).IsSameAs(first)) << "a held copy";
    EXPECT_EQ(m_compositions, 2);
    EXPECT_EQ(m_scaled.GetLastComposed().GetRed(0, 0), 2);

    EXPECT_EQ(GetScaled(RecordNumber(1), wxSize(200, 200)).GetSize(), wxSize(200, 100));
    EXPECT_EQ(m_compositions, 3);
    EXPECT_EQ(m_scaled.GetLastComposed().GetRed(0, 0), 3);
    ASSERT_EQ(m_scaled.GetStates().size(), 2u);
    EXPECT_EQ(m_scaled.Find(PrintOptions(RecordNumber(1))), 1u) << "the hit became the newest";
    const std::deque<wxImage>& copies = NewestScaledState().scaled;
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies.front().GetSize(), wxSize(100, 50));
    EXPECT_EQ(copies.back().GetSize(), wxSize(200, 100));

    GetScaled(RecordNumber(1), wxSize(300, 300));
    EXPECT_EQ(m_compositions, 3) << "scaled from the one held";
    GetScaled(RecordNumber(2), wxSize(200, 200));
    EXPECT_EQ(m_compositions, 4);
}

// A composition is made only once the last one is let go, for a new snapshot as for one composed
// before the last; DropLastComposed lets it go at once and leaves the copies: a held size is still
// a hit, a new one composes again.
TEST_F(PreviewCacheTest, TheLastCompositionGoesBeforeTheNextIsMade)
{
    m_size = wxSize(300, 150);
    GetScaled(RecordNumber(1), wxSize(100, 100));
    GetScaled(RecordNumber(2), wxSize(100, 100));
    GetScaled(RecordNumber(1), wxSize(200, 200));
    EXPECT_EQ(m_compositions, 3);
    EXPECT_EQ(m_composedBesideTheLast, 0);

    m_scaled.DropLastComposed();
    EXPECT_FALSE(m_scaled.GetLastComposed().IsOk());
    EXPECT_EQ(GetScaled(RecordNumber(1), wxSize(200, 200)).GetSize(), wxSize(200, 100));
    EXPECT_EQ(m_compositions, 3) << "a held copy";
    EXPECT_EQ(GetScaled(RecordNumber(1), wxSize(300, 300)).GetSize(), wxSize(300, 150));
    EXPECT_EQ(m_compositions, 4) << "nothing left to scale from";
    EXPECT_EQ(m_scaled.GetLastComposed().GetRed(0, 0), 4);
    EXPECT_EQ(m_composedBesideTheLast, 0);
}

// A composition that yields no picture is kept as one transparent white pixel, and found again.
TEST_F(PreviewCacheTest, InvalidCompositionStoresOneTransparentWhitePixel)
{
    m_size = wxSize(0, 0);
    for (int round = 0; round < 2; ++round) {
        const wxImage blank = GetNatural(RecordNumber(1));
        ASSERT_TRUE(blank.IsOk());
        EXPECT_EQ(blank.GetSize(), wxSize(1, 1));
        ASSERT_TRUE(blank.HasAlpha());
        EXPECT_EQ(blank.GetAlpha(0, 0), 0);
        EXPECT_EQ(blank.GetRed(0, 0), 255);
        EXPECT_EQ(blank.GetGreen(0, 0), 255);
        EXPECT_EQ(blank.GetBlue(0, 0), 255);
    }
    EXPECT_EQ(m_compositions, 1);

    // The scaled form keeps the pixel and hands out a transparent copy of the fitting size.
    const wxImage scaled = GetScaled(RecordNumber(1), wxSize(100, 50));
    EXPECT_EQ(NewestScaledState().natural, wxSize(1, 1));
    ASSERT_TRUE(scaled.IsOk());
    EXPECT_EQ(scaled.GetSize(), wxSize(50, 50));
    ASSERT_TRUE(scaled.HasAlpha());
    EXPECT_EQ(scaled.GetAlpha(25, 25), 0);
    GetScaled(RecordNumber(1), wxSize(100, 50));
    EXPECT_EQ(m_compositions, 2);
}

TEST_F(PreviewCacheTest, DrawingOnAHandedOutPictureLeavesTheCacheAlone)
{
    wxImage picture = GetNatural(RecordNumber(1));
    const unsigned char red = picture.GetRed(0, 0);
    picture.SetRGB(0, 0, static_cast<unsigned char>(red + 1), 0, 0);
    EXPECT_EQ(GetNatural(RecordNumber(1)).GetRed(0, 0), red);

    wxImage scaled = GetScaled(RecordNumber(1), wxSize(20, 20));
    const unsigned char scaledRed = scaled.GetRed(5, 5);
    scaled.SetRGB(5, 5, static_cast<unsigned char>(scaledRed + 1), 0, 0);
    EXPECT_EQ(GetScaled(RecordNumber(1), wxSize(20, 20)).GetRed(5, 5), scaledRed);
}

// The lock is held for the whole call, composition included: while one cache composes, a call on
// another cache under its own lock gets its picture at once, a call on the same one waits and then
// finds the picture cached.
TEST_F(PreviewCacheTest, TheLockIsHeldForTheWholeCallCompositionIncluded)
{
    using namespace std::chrono_literals;
    TlCriticalSection::CreationWord otherCreation{0};
    TlCriticalSection otherLock{&otherCreation};
    Natural_t otherCache;
    std::future<wxImage> otherDone;
    std::future<wxImage> sameDone;
    const PdCoreData record = RecordNumber(7);
    const auto compose = [&](const PrintOptions&, const PdCoreData&) {
        otherDone = std::async(std::launch::async, [&] {
            return PdGetCachedPreview(otherLock, otherCache, record,
                                      [](const PrintOptions&, const PdCoreData&) { return SolidPicture({4, 4}, 9); });
        });
        EXPECT_EQ(otherDone.wait_for(10s), std::future_status::ready);
        sameDone = std::async(std::launch::async, [&] { return GetNatural(record); });
        EXPECT_EQ(sameDone.wait_for(200ms), std::future_status::timeout);
        return Compose();
    };
    const wxImage picture = PdGetCachedPreview(m_lock, m_natural, record, compose);
    ASSERT_EQ(sameDone.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(sameDone.get().IsSameAs(picture));
    EXPECT_EQ(otherDone.get().GetRed(0, 0), 9);
    EXPECT_EQ(m_compositions, 1);
}

TEST(PreviewFittingSizeTest, KeepsTheAspectRatioAndGivesAtLeastOnePixel)
{
    struct Case {
        wxSize picture;
        wxSize target;
        wxSize fitting;
    };
    const Case cases[] = {
        {{200, 100}, {100, 100}, {100, 50}},
        {{100, 200}, {100, 100}, {50, 100}},
        {{200, 100}, {200, 150}, {200, 100}},
        {{300, 200}, {100, 100}, {100, 66}},  // truncated
        {{40, 20}, {40, 20}, {40, 20}},
        {{40, 20}, {400, 200}, {400, 200}},
        {{1000, 1}, {100, 100}, {100, 1}},  // a tenth of a pixel high still shows
        {{40, 20}, {0, 0}, {1, 1}},         // a window not yet laid out
        {{40, 20}, {-5, 30}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pd_previews_detail::GetFittingSize(c.picture, c.target), c.fitting)
            << c.picture.x << "x" << c.picture.y << " into " << c.target.x << "x" << c.target.y;
    }
}
