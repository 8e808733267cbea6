// The default record in a metric locale with US English detected. The locale-dependent defaults
// are decided once per process; the non-metric, Japanese cases at the end have their own run
// (CoreDefaultsImperial, PD_TEST_PINS=us,japanese).

#include "core/defaults/core_defaults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/record/feature_list.h"
#include "tests/support/process_pins.h"

namespace {

template <class Dt>
const unsigned char* BytesOf(const PdCoreData& record)
{
    return record.GetImage() + PdCoreDataMemberOf<Dt>::offset;
}

template <class Dt>
bool AllZero(const PdCoreData& record)
{
    const unsigned char* bytes = BytesOf<Dt>(record);
    for (std::size_t i = 0; i < sizeof(Dt); ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Whether VerifyFeatureAndAllowInvalid can be called for a trait.
template <class Dt, class = void>
struct HasAllowInvalid : std::false_type {};
template <class Dt>
struct HasAllowInvalid<Dt, std::void_t<decltype(VerifyFeatureAndAllowInvalid(std::declval<Dt&>(),
                                                                              std::declval<const PdCoreData&>()))>>
    : std::true_type {};

}  // namespace

// Run alone in a fresh process (a run of its own): the threads race for the very first build.
TEST(CoreDefaults, ConcurrentFirstCallersSeeOneCompleteRecord)
{
    ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset";
    constexpr int sc_threads = 8;
    std::vector<std::vector<unsigned char>> seen(sc_threads);
    std::vector<const PdCoreData*> objects(sc_threads, nullptr);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < sc_threads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load(std::memory_order_acquire)) {
            }
            const PdCoreData& defaults = PdGetCoreDefaults();
            objects[t] = &defaults;
            seen[t].assign(defaults.GetImage(), defaults.GetImage() + sizeof(PdCoreData));
        });
    }
    go.store(true, std::memory_order_release);
    for (std::thread& thread : threads)
        thread.join();
    const PdCoreData& after = PdGetCoreDefaults();
    for (int t = 0; t < sc_threads; ++t) {
        EXPECT_EQ(objects[t], &after) << t;
        EXPECT_EQ(std::memcmp(seen[t].data(), after.GetImage(), sizeof(PdCoreData)), 0) << t;
    }
}

TEST(CoreDefaults, OneObjectWithTheVersionMostSignificantByteFirst)
{
    const PdCoreData& first = PdGetCoreDefaults();
    EXPECT_EQ(&first, &PdGetCoreDefaults());
    const unsigned int version = PdGetCoreDataVersion();
    ASSERT_NE(version, 0u);
    const unsigned char* image = first.GetImage();
    EXPECT_EQ(image[0], (version >> 24) & 0xFF);
    EXPECT_EQ(image[1], (version >> 16) & 0xFF);
    EXPECT_EQ(image[2], (version >> 8) & 0xFF);
    EXPECT_EQ(image[3], version & 0xFF);
}

// The walk builds the same record every time, and the default record is what it built; a record
// handed over once the default record exists changes nothing.
TEST(CoreDefaults, TheDefaultRecordIsTheWalkAndStaysOnceBuilt)
{
    const PdCoreData& defaults = PdGetCoreDefaults();
    const PdCoreData walked = PdMakeCoreDefaults();
    EXPECT_EQ(std::memcmp(walked.GetImage(), defaults.GetImage(), sizeof(PdCoreData)), 0);

    unsigned char other[sizeof(PdCoreData)] = {};
    other[sizeof other - 1] = 1;
    PdUseCoreDefaults(other);
    EXPECT_EQ(&PdGetCoreDefaults(), &defaults);
    EXPECT_EQ(std::memcmp(PdGetCoreDefaults().GetImage(), walked.GetImage(), sizeof(PdCoreData)), 0);
}

TEST(CoreDefaults, FavouritesHeaderIsEntryZeroWithTheEmptyNameChecksum)
{
    const PdCoreData& defaults = PdGetCoreDefaults();
    EXPECT_EQ(defaults.GetFavoriteSettingsData().GetIndex(), 0);
    EXPECT_EQ(defaults.GetFavoriteSettingsData().GetNameChecksum(), 0xFFFFFFFFu);

    PdCoreData record;
    record.GetFavoriteSettingsData().SetIndex(4);
    record.GetFavoriteSettingsData().SetNameChecksum(0x12345678u);
    PdGetCoreDefaults(record.GetFavoriteSettingsData());
    EXPECT_EQ(record.GetFavoriteSettingsData().GetIndex(), 0);
    EXPECT_EQ(record.GetFavoriteSettingsData().GetNameChecksum(), 0xFFFFFFFFu);
}

TEST(CoreDefaults, PlainRuleByStorageKind)
{
    const PdCoreData& d = PdGetCoreDefaults();
    // 8-bit definition default widened, big-endian: "None" (0) in two bytes, A4 in one.
    const unsigned char* profileIndex = BytesOf<DtMainPaperProfileIndex>(d);
    EXPECT_EQ(profileIndex[0], 0);
    EXPECT_EQ(profileIndex[1], DtMainPaperProfileIndex::GetFeatureData().defaultIndex);
    EXPECT_EQ(d.Member<DtOrientation>().Val(), DtOrientation::GetFeatureData().defaultIndex);
    // A 16-bit range holds the low half of the 32-bit definition default.
    EXPECT_EQ(d.Member<DtBookletSplittingPages>().Val(), 1u);
    EXPECT_EQ(BytesOf<DtBookletSplittingPages>(d)[0], 0);
    EXPECT_EQ(BytesOf<DtBookletSplittingPages>(d)[1], 1);
    // Texts that hold a choice's code take the first code of the default choice.
    EXPECT_STREQ(d.Member<DtRGBSourceProfile>().Val(), "DEVICE");
    EXPECT_STREQ(d.Member<DtToneCurveTextGraphics>().Val(), "_SAMEASIMAGE");
    EXPECT_STREQ(d.Member<DtTargetSettings>().Val(), "OFF");
    EXPECT_STREQ(d.Member<DtRGBDeviceLinkProfileImage>().Val(), "OFF");
    // A text without default text is all zero; byte arrays are zero whatever the definition.
    EXPECT_TRUE(AllZero<DtPageSizeName>(d));
    EXPECT_TRUE(AllZero<DtChapterPages>(d));
    EXPECT_TRUE(AllZero<DtPageSpecificTrays>(d));
    EXPECT_TRUE(AllZero<DtPageSpecificForms>(d));
    EXPECT_TRUE(AllZero<DtRelayServerSettings>(d));
}

TEST(CoreDefaults, MetricLocaleGivesTheA4BasedDefaults)
{
    const PdCoreData& d = PdGetCoreDefaults();
    EXPECT_EQ(d.Member<DtPageSize>().Enum(), PdPageSize_A4);
    EXPECT_EQ(d.Member<DtTrimLineSize>().Enum(), PdTrimLineSize_A4);
    EXPECT_EQ(d.Member<DtTab1PageSize>().Enum(), PdTab1PageSize_OVA4Tab1);
    EXPECT_EQ(d.Member<DtTab2PageSize>().Enum(), PdTab2PageSize_OVA4Tab1);
    // Lengths in ten-thousandths of a millimetre.
    EXPECT_EQ(d.Member<DtTab1Height>().Val(), 403000u);
    EXPECT_EQ(d.Member<DtTab2Height>().Val(), 403000u);
    EXPECT_EQ(d.Member<DtPerfectBindCustomPageSizeWidth>().Val(), 2100000u);
    EXPECT_EQ(d.Member<DtPerfectBindCustomPageSizeHeight>().Val(), 2970000u);
    EXPECT_EQ(d.Member<DtTrimLineCustomPageSizeWidth>().Val(), 2100000u);
    EXPECT_EQ(d.Member<DtTrimLineCustomPageSizeHeight>().Val(), 2970000u);
}

TEST(CoreDefaults, TrayAndFormExceptions)
{
    const PdCoreData& d = PdGetCoreDefaults();
    const unsigned int feedDirs[] = {
        d.Member<DtFeedDirTray1>().Val(),   d.Member<DtFeedDirTray2>().Val(), d.Member<DtFeedDirTray3>().Val(),
        d.Member<DtFeedDirTray4>().Val(),   d.Member<DtFeedDirTray5>().Val(), d.Member<DtFeedDirTray6>().Val(),
        d.Member<DtFeedDirTray7>().Val(),   d.Member<DtFeedDirTray8>().Val(), d.Member<DtFeedDirTray9>().Val(),
        d.Member<DtFeedDirPITray1>().Val(), d.Member<DtFeedDirPITray2>().Val(), d.Member<DtFeedDirMBT>().Val(),
    };
    for (unsigned int feedDir : feedDirs)
        EXPECT_EQ(feedDir, 3u);
    EXPECT_EQ(d.Member<DtFeedDirPBTray>().Val(), 0u);
    EXPECT_EQ(d.Member<DtPaperProfileIndexTray5>().Val(), 0u);
    EXPECT_EQ(d.Member<DtTargetPaperSizeMBT>().Val(), 0u);

    EXPECT_EQ(d.Member<DtJobForm>().Val(), 0xFFFFFFFFu);
    EXPECT_EQ(d.Member<DtPrepend>().Val(), 0xFFFFFFFFu);
    EXPECT_EQ(d.Member<DtAppend>().Val(), 0xFFFFFFFFu);
    EXPECT_EQ(d.Member<DtJobFormPageCount>().Val(), 0u);
    EXPECT_EQ(d.Member<DtAppendPageCount>().Val(), 0u);
    EXPECT_EQ(d.Member<DtJobFormResolution>().Val(), 2u);
    EXPECT_EQ(d.Member<DtPageSpecificFormsScreeningMode>().Val(), 2u);
    EXPECT_EQ(d.Member<DtPrependResolution>().Val(), 2u);
    EXPECT_EQ(d.Member<DtAppendScreeningMode>().Val(), 2u);
    EXPECT_EQ(d.Member<DtJobFormColorMode>().Val(), 3u);
    EXPECT_EQ(d.Member<DtPageSpecificFormsColorMode>().Val(), 3u);
    EXPECT_EQ(d.Member<DtPrependColorMode>().Val(), 3u);
    EXPECT_EQ(d.Member<DtAppendColorMode>().Val(), 3u);
}

TEST(CoreDefaults, ResettingAnyMemberGivesTheDefaultRecordValue)
{
    const PdCoreData& defaults = PdGetCoreDefaults();
    PdCoreData record;
    std::memset(record.GetImage(), 0xA5, sizeof(PdCoreData));
    PdForEachFeature(record, [](auto& member) { PdResetFeatureToDefault(member); });
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        EXPECT_EQ(std::memcmp(BytesOf<Dt>(record), BytesOf<Dt>(defaults), sizeof(Dt)), 0)
            << Dt::GetFeatureName();
    });
}

TEST(CoreDefaults, TabFontFollowsTheLanguage)
{
    EXPECT_EQ(PdGetDefaultTabFont(PdLanguage_Japanese), "Ryumin-Light");
    EXPECT_EQ(PdGetDefaultTabFont(PdLanguage_USEnglish), "ArialMT");
    EXPECT_EQ(PdGetDefaultTabFont(PdLanguage_SimplifiedChinese), "ArialMT");
    EXPECT_EQ(PdGetDefaultTabFont(static_cast<PdLanguage_e>(9)), "ArialMT");  // US English detected
    EXPECT_STREQ(PdGetCoreDefaults().Member<DtTab1FontName>().Val(), "ArialMT");
    EXPECT_STREQ(PdGetCoreDefaults().Member<DtTab2FontName>().Val(), "ArialMT");
}

TEST(CoreDefaults, AllowInvalidExistsForExactlyTheTrayMediaAndCoverSize)
{
    int count = 0;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if (HasAllowInvalid<Dt>::value)
            ++count;
    });
    EXPECT_EQ(count, 53);
    EXPECT_TRUE(HasAllowInvalid<DtMediaTypeTray1>::value);
    EXPECT_TRUE(HasAllowInvalid<DtMediaPrepunchedPBTray>::value);
    EXPECT_TRUE(HasAllowInvalid<DtMediaColorMBT>::value);
    EXPECT_TRUE(HasAllowInvalid<DtPerfectBindPaperSize>::value);
    EXPECT_FALSE(HasAllowInvalid<DtMainPaperProfileMediaType>::value);
    EXPECT_FALSE(HasAllowInvalid<DtPageSize>::value);
}

TEST(CoreDefaults, AllowInvalidKeepsTheChoicesAndTheNoneValue)
{
    ASSERT_EQ(DtMediaTypeTray3::GetFeatureData().optionCount, 8u);
    const unsigned char defaultIndex = DtMediaTypeTray3::GetFeatureData().defaultIndex;
    PdCoreData record;
    DtMediaTypeTray3& member = record.Member<DtMediaTypeTray3>();
    for (unsigned char value = 0; value <= 8; ++value) {
        member.SetVal(value);
        EXPECT_TRUE(VerifyFeatureAndAllowInvalid(member, record)) << int(value);
        EXPECT_EQ(member.Val(), value);
    }
    for (int value : {9, 200, 255}) {
        member.SetVal(static_cast<unsigned char>(value));
        EXPECT_FALSE(VerifyFeatureAndAllowInvalid(member, record)) << value;
        EXPECT_EQ(member.Val(), defaultIndex);
    }
    // The perfect binder's cover size: two choices, so 2 means none and 3 is reset.
    DtPerfectBindPaperSize& size = record.Member<DtPerfectBindPaperSize>();
    size.SetVal(2);
    EXPECT_TRUE(VerifyFeatureAndAllowInvalid(size, record));
    size.SetVal(3);
    EXPECT_FALSE(VerifyFeatureAndAllowInvalid(size, record));
    EXPECT_EQ(size.Val(), DtPerfectBindPaperSize::GetFeatureData().defaultIndex);
}

TEST(CoreDefaults, CopiesOfTheDefaultRecordAreWholeByteCopies)
{
    const PdCoreData copy = PdGetCoreDefaults();
    EXPECT_EQ(std::memcmp(copy.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);
    PdCoreData assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetFavoriteSettingsData().GetNameChecksum(), 0xFFFFFFFFu);
    EXPECT_EQ(std::memcmp(assigned.GetImage(), copy.GetImage(), sizeof(PdCoreData)), 0);
}

// The default record in a locale that does not measure in metric, with Japanese detected as the
// user's language: run in the process pinned to both, since the locale defaults are decided once
// per process.
TEST(CoreDefaultsImperial, LetterBasedDefaults)
{
    ASSERT_TRUE(PdGetTestPins().usMeasurement && PdGetTestPins().japaneseDetected)
        << "run with PD_TEST_PINS=us,japanese";
    const PdCoreData& d = PdGetCoreDefaults();
    EXPECT_EQ(d.Member<DtPageSize>().Enum(), PdPageSize_Letter);
    EXPECT_EQ(d.Member<DtTrimLineSize>().Enum(), PdTrimLineSize_Letter);
    EXPECT_EQ(d.Member<DtTab1PageSize>().Enum(), PdTab1PageSize_OVLetterTab);
    EXPECT_EQ(d.Member<DtTab2PageSize>().Enum(), PdTab2PageSize_OVLetterTab);
    // Lengths in ten-thousandths of a millimetre: 34.3 mm tabs, 215.9 x 279.4 mm Letter.
    EXPECT_EQ(d.Member<DtTab1Height>().Val(), 343000u);
    EXPECT_EQ(d.Member<DtTab2Height>().Val(), 343000u);
    EXPECT_EQ(d.Member<DtPerfectBindCustomPageSizeWidth>().Val(), 2159000u);
    EXPECT_EQ(d.Member<DtPerfectBindCustomPageSizeHeight>().Val(), 2794000u);
    EXPECT_EQ(d.Member<DtTrimLineCustomPageSizeWidth>().Val(), 2159000u);
    EXPECT_EQ(d.Member<DtTrimLineCustomPageSizeHeight>().Val(), 2794000u);
    // Resetting one member gives what the record holds.
    PdCoreData record;
    PdResetFeatureToDefault(record.Member<DtTab2Height>());
    PdResetFeatureToDefault(record.Member<DtPageSize>());
    EXPECT_EQ(record.Member<DtTab2Height>().Val(), 343000u);
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_Letter);
}

TEST(CoreDefaultsImperial, JapaneseDetectedGivesTheJapaneseTabFontOnlyInTheRecord)
{
    ASSERT_TRUE(PdGetTestPins().usMeasurement && PdGetTestPins().japaneseDetected)
        << "run with PD_TEST_PINS=us,japanese";
    EXPECT_EQ(PdGetDefaultTabFont(static_cast<PdLanguage_e>(9)), "Ryumin-Light");
    const PdCoreData& d = PdGetCoreDefaults();
    EXPECT_STREQ(d.Member<DtTab1FontName>().Val(), "Ryumin-Light");
    EXPECT_STREQ(d.Member<DtTab2FontName>().Val(), "Ryumin-Light");
    // A single reset takes the definition's text, not the language-dependent font.
    PdCoreData record = d;
    PdResetFeatureToDefault(record.Member<DtTab1FontName>());
    EXPECT_STREQ(record.Member<DtTab1FontName>().Val(), "ArialMT");
    EXPECT_STREQ(record.Member<DtTab2FontName>().Val(), "Ryumin-Light");
}
