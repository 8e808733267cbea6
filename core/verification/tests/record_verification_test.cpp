/*
 * Exercises the repair of whole records: a test stores values in a copy of the defaults, verifies
 * it and then compares single values, the complete image or the lines a recording sink collected.
 * Test bodies are written once and registered under two fixtures, one per measurement locale. The
 * process pins decide which fixture may run, and the helpers for locale-dependent defaults read
 * the same pins, so expectations and fixtures stay in step.
 */
#include "core/verification/record_verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/definitions/feature_definitions.h"
#include "core/verification/verification_checks.h"
#include "tests/support/process_pins.h"

namespace {

// Every case runs under both locales the record knows: RecordVerification in the main run (the
// filter's fixed metric locale, A4) and RecordVerificationUsLocale in the run pinned to U.S. units
// (Letter). A suite refuses to run in a process pinned to the other locale.
class RecordVerification : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a wrongly pinned process
    // reports the setup mistake instead of misleading value differences.
    void SetUp() override { ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset"; }
};
class RecordVerificationUsLocale : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS=us"; }
};

// Declares the shared body, registers it with both fixtures and ends with the head of its
// definition, so that the braces after the macro become that body. The body is a plain static
// function: it has no access to fixture members, and a failing ASSERT returns from it alone. It
// must return void for ASSERT to compile.
#define PD_VERIFY_TEST(Name)                      \
    static void Name##Case();                     \
    TEST_F(RecordVerification, Name)              \
    {                                             \
        Name##Case();                             \
    }                                             \
    TEST_F(RecordVerificationUsLocale, Name)      \
    {                                             \
        Name##Case();                             \
    }                                             \
    static void Name##Case()

// What a refused page size is reset to; this default depends on the locale, so the tests cannot
// use one constant.
unsigned char DefaultPageSize()
{
    return PdGetTestPins().usMeasurement ? PdPageSize_Letter : PdPageSize_A4;
}

// What a refused trim-line size is reset to: 19 in the run with U.S. units, otherwise 1.
unsigned char DefaultTrimLineSize()
{
    return PdGetTestPins().usMeasurement ? 19 : 1;
}

// Joins the three parts of a message into one line, a null part counting as empty, so that tests
// can compare complete messages and their order.
class RecordingSink : public OutputHandler {
public:
    void Print(const char* prefix, const char* subject, const char* suffix) const override
    {
        lines.push_back(std::string(prefix ? prefix : "") + (subject ? subject : "") + (suffix ? suffix : ""));
    }
    // Mutable because Print is const in the base class, yet has to record here.
    mutable std::vector<std::string> lines;
};

// Points into the record's own bytes, past SetVal, so that a test can store what verification must
// catch, such as a text without a terminator. The pointer is valid only as long as the record.
template <class Dt>
unsigned char* RawMember(PdCoreData& record)
{
    return record.GetImage() + PdCoreDataMemberOf<Dt>::offset;
}

// A copy by value, which a test can change without touching the shared defaults.
PdCoreData Defaults()
{
    return PdGetCoreDefaults();
}

// Compares stored bytes, so it also covers the version word, the favourites header, the features
// that are not examined and whatever follows a terminator.
bool SameImage(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

// Must match the three parts VerifyCoreDataEx sends to the sink, joined: NotValid("PageSize")
// gives VerifyCoreDataEx: "PageSize" is not valid.
std::string NotValid(const char* name)
{
    return std::string("VerifyCoreDataEx: \"") + name + "\" is not valid";
}

}  // namespace

PD_VERIFY_TEST(ForeignVersionWordGivesTheDefaultRecord)
{
    // One differing bit at each of the 32 positions, so that a comparison of part of the word, or
    // one for older and newer, would fail here.
    for (unsigned int bit = 0; bit < 32; ++bit) {
        PdCoreData record = Defaults();
        // Changes to a feature and to the favourites header, so that the image comparison below
        // proves the whole record was replaced and not merely its version.
        record.Member<DtStaple>().Set(PdStaple_1StapleLeft);
        record.GetFavoriteSettingsData().SetIndex(7);
        record.GetFavoriteSettingsData().SetNameChecksum(0x12345678u);
        record.SetVersion(PdGetCoreDataVersion() ^ (1u << bit));

        RecordingSink sink;
        EXPECT_FALSE(VerifyCoreDataEx(record, &sink)) << bit;
        EXPECT_TRUE(SameImage(record, PdGetCoreDefaults())) << bit;
        // Exactly one line: the function returns before the features are examined, so no feature
        // message may follow.
        ASSERT_EQ(sink.lines.size(), 1u);
        EXPECT_EQ(sink.lines[0], "VerifyCoreDataEx: PdCoreData Version invalid");
    }
}

PD_VERIFY_TEST(ValidCurrentRecordComesBackUnchanged)
{
    PdCoreData record = Defaults();
    record.GetFavoriteSettingsData().SetIndex(3);
    record.GetFavoriteSettingsData().SetNameChecksum(0xDEADBEEFu);
    // 26 is the custom page size, which passes only because both dimensions set next are nonzero.
    record.Member<DtPageSize>().SetVal(26);
    record.Member<DtCustomPageSizeWidth>().SetVal(2100000);
    record.Member<DtCustomPageSizeHeight>().SetVal(2970000);
    record.Member<DtOutputBin>().Set(PdOutputBin_TrimmerSub);
    // A negative value that is within bounds; compared as unsigned it would look far too large and
    // be reset.
    record.Member<DtSlitMargin>().SetVal(-10000);
    record.Member<DtMediaTypeTray1>().SetVal(8);  // "nothing set"
    // Not examined, and a byte array: whatever they hold.
    record.Member<DtMainPaperProfileIndex>().SetVal(60000);
    // These two and the tray direction are far beyond ordinary choices; they must survive because
    // their features are not examined.
    record.Member<DtJobForm>().SetVal(0xFFFFFFFFu);
    record.Member<DtFeedDirTray1>().SetVal(200);
    std::memset(RawMember<DtPageSpecificTrays>(record), 0xAB, sizeof(DtPageSpecificTrays));
    // A text passes on its last byte alone, whatever follows its terminator.
    unsigned char* text = RawMember<DtPdfVt2FilePath>(record);
    // Writes 'a', a terminator and three more letters. The default of this text is all zero, so
    // its last byte stays zero and the text passes with the letters kept.
    std::memcpy(text, "a\0zzz", 5);
    const PdCoreData before = record;

    RecordingSink sink;
    EXPECT_TRUE(VerifyCoreDataEx(record, &sink));
    EXPECT_TRUE(SameImage(record, before));
    EXPECT_TRUE(sink.lines.empty());
    // The form without a sink must agree, and a second pass must change nothing either.
    EXPECT_TRUE(PdVerifyCoreData(record));
    EXPECT_TRUE(SameImage(record, before));
}

PD_VERIFY_TEST(CustomValuesSitOnePastTheListedSizes)
{
    // For page and target size the custom value equals the option count (26 and 28), so a plain
    // index check would refuse it. The trim-line size lists Custom as its last option, 26 of 27,
    // so there the index check alone would let it through without a look at the dimensions.
    EXPECT_EQ(gc_dfPageSize.optionCount, PdCustomSizeCheck<DtPageSize>::sc_customValue);
    EXPECT_EQ(gc_dfTargetPaperSize.optionCount, PdCustomSizeCheck<DtTargetPaperSize>::sc_customValue);
    EXPECT_EQ(gc_dfTrimLineSize.optionCount, PdCustomSizeCheck<DtTrimLineSize>::sc_customValue + 1);
    EXPECT_STREQ(gc_dfTrimLineSize.options[PdCustomSizeCheck<DtTrimLineSize>::sc_customValue].name, "Custom");
}

// The rules are settled at compile time: a wrong one stops the build, and the running test merely
// records success. The names cover each of the seven check kinds at least once.
PD_VERIFY_TEST(RulesOfNamedFeatures)
{
    static_assert(PdVerifyCheckOf<DtMediaTypeTray1>() == PdVerifyCheck_e::IndexAllowingInvalid, "");
    static_assert(PdVerifyCheckOf<DtMediaPrepunchedPBTray>() == PdVerifyCheck_e::IndexAllowingInvalid, "");
    static_assert(PdVerifyCheckOf<DtPerfectBindPaperSize>() == PdVerifyCheck_e::IndexAllowingInvalid, "");
    static_assert(PdVerifyCheckOf<DtPageSize>() == PdVerifyCheck_e::CustomSize, "");
    static_assert(PdVerifyCheckOf<DtStaple>() == PdVerifyCheck_e::Index, "");
    static_assert(PdVerifyCheckOf<DtMainPaperProfileIndex>() == PdVerifyCheck_e::NotExamined, "");
    static_assert(PdVerifyCheckOf<DtFeedDirPBTray>() == PdVerifyCheck_e::NotExamined, "");
    static_assert(PdVerifyCheckOf<DtUserAuthenticationServer>() == PdVerifyCheck_e::NotExamined, "");
    static_assert(PdVerifyCheckOf<DtChapterPages>() == PdVerifyCheck_e::ByteArray, "");
    static_assert(PdVerifyCheckOf<DtTargetSettings>() == PdVerifyCheck_e::Terminator, "");
    static_assert(PdVerifyCheckOf<DtDivideOutputPages>() == PdVerifyCheck_e::Bounds, "");
    SUCCEED();
}

namespace {

// One row: what is stored before verification, and what must stand after it.
struct VerifiedValueCase {
    const char* what;
    std::function<void(PdCoreData&)> store;
    std::function<bool(const PdCoreData&)> expected;
    // The expected return value of the verification: false as soon as something in the record was
    // reset.
    bool passes;
};

// Builds a check that runs after verification; the value is captured by copy and has the feature's
// stored type.
template <class Dt>
std::function<bool(const PdCoreData&)> Holds(typename Dt::CoreData_t value)
{
    return [value](const PdCoreData& r) { return r.Member<Dt>().Val() == value; };
}

// Builds a step that stores one value without a range check of its own, so that a row can hold
// values out of bounds.
template <class Dt>
std::function<void(PdCoreData&)> Store(typename Dt::CoreData_t value)
{
    return [value](PdCoreData& r) { r.Member<Dt>().SetVal(value); };
}

// Stores a size together with its two dimensions, because a custom size is judged by all three. Dt
// is the size feature, Dw and Dh its width and height.
template <class Dt, class Dw, class Dh>
std::function<void(PdCoreData&)> StoreSize(unsigned char size, unsigned int width, unsigned int height)
{
    return [=](PdCoreData& r) {
        r.Member<Dt>().SetVal(size);
        r.Member<Dw>().SetVal(width);
        r.Member<Dh>().SetVal(height);
    };
}

}  // namespace

PD_VERIFY_TEST(StoredValueToVerifiedValue)
{
    const auto& width = gc_dfCustomPageSizeWidth;
    const auto& margin = gc_dfSlitMargin;
    const auto& pages = gc_dfDivideOutputPages;
    const auto& zekt = gc_dfZektColorPatchPosition;
    // The rows below use literal numbers that only make sense with these counts: with 8 media
    // types, 8 is the extra "nothing set" value and 9 the first refused one; with 18 output bins,
    // 17 is the last valid one.
    ASSERT_EQ(gc_dfMediaTypeTray1.optionCount, 8u);
    ASSERT_EQ(gc_dfPerfectBindPaperSize.optionCount, 2u);
    ASSERT_EQ(gc_dfOutputBin.optionCount, 18u);
    // Without a negative minimum the signed rows would prove nothing, and without a maximum below
    // 65535 the largest 16-bit value would not be out of bounds.
    ASSERT_LT(margin.minimum, 0);
    ASSERT_LT(pages.maximum, 65535u);

    using PageSize = std::function<void(PdCoreData&)>;
    const PageSize page26 = StoreSize<DtPageSize, DtCustomPageSizeWidth, DtCustomPageSizeHeight>(26, 1000, 2000);
    // Most rows sit right at a limit, as a pair of the last accepted and the first refused value.
    // Page size 25 passes the index check, 26 passes through its dimensions, and 27 is neither
    // below the count of 26 nor the custom value, so it is reset. The bits of -1 are judged by the
    // feature's type: a signed position holds -1 and passes, while the unsigned width reads
    // 4294967295 and is reset.
    const VerifiedValueCase cases[] = {
        // Index rule with the invalid value.
        {"media type 8 (nothing set)", Store<DtMediaTypeTray1>(8), Holds<DtMediaTypeTray1>(8), true},
        {"media type 9", Store<DtMediaTypeTray1>(9), Holds<DtMediaTypeTray1>(0), false},
        {"cover size 2", Store<DtPerfectBindPaperSize>(2), Holds<DtPerfectBindPaperSize>(2), true},
        {"cover size 3", Store<DtPerfectBindPaperSize>(3), Holds<DtPerfectBindPaperSize>(0), false},
        // Index rule.
        {"output bin 17", Store<DtOutputBin>(17), Holds<DtOutputBin>(17), true},
        {"output bin 18 (the count)", Store<DtOutputBin>(18), Holds<DtOutputBin>(PdOutputBin_Auto), false},
        {"staple 255", Store<DtStaple>(255), Holds<DtStaple>(PdStaple_None), false},
        {"duplex 2 takes its default True", Store<DtDuplex>(2), Holds<DtDuplex>(PdDuplex_True), false},
        // Custom sizes; the default page size follows the pinned locale.
        {"page size 25", Store<DtPageSize>(25), Holds<DtPageSize>(25), true},
        {"page size 26 with both dimensions", page26, Holds<DtPageSize>(26), true},
        {"page size 26, zero width",
         StoreSize<DtPageSize, DtCustomPageSizeWidth, DtCustomPageSizeHeight>(26, 0, 2000),
         Holds<DtPageSize>(DefaultPageSize()), false},
        {"page size 26, zero height",
         StoreSize<DtPageSize, DtCustomPageSizeWidth, DtCustomPageSizeHeight>(26, 1000, 0),
         Holds<DtPageSize>(DefaultPageSize()), false},
        {"page size 27", Store<DtPageSize>(27), Holds<DtPageSize>(DefaultPageSize()), false},
        {"target size 27", Store<DtTargetPaperSize>(27), Holds<DtTargetPaperSize>(27), true},
        {"target size 28 with both dimensions",
         StoreSize<DtTargetPaperSize, DtCustomTargetPaperSizeWidth, DtCustomTargetPaperSizeHeight>(28, 1, 1),
         Holds<DtTargetPaperSize>(28), true},
        {"target size 28, zero height",
         StoreSize<DtTargetPaperSize, DtCustomTargetPaperSizeWidth, DtCustomTargetPaperSizeHeight>(28, 1, 0),
         Holds<DtTargetPaperSize>(PdTargetPaperSize_Auto), false},
        {"trim-line size 25", Store<DtTrimLineSize>(25), Holds<DtTrimLineSize>(25), true},
        {"trim-line size Custom with both dimensions",
         StoreSize<DtTrimLineSize, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>(26, 5, 5),
         Holds<DtTrimLineSize>(PdTrimLineSize_Custom), true},
        {"trim-line size Custom, zero width",
         StoreSize<DtTrimLineSize, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>(26, 0, 5),
         Holds<DtTrimLineSize>(DefaultTrimLineSize()), false},
        {"trim-line size 30 with both dimensions",
         StoreSize<DtTrimLineSize, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>(30, 5, 5),
         Holds<DtTrimLineSize>(DefaultTrimLineSize()), false},
        // Bounds, both inclusive; signed features compare signed.
        {"width at its maximum", Store<DtCustomPageSizeWidth>(width.maximum),
         Holds<DtCustomPageSizeWidth>(width.maximum), true},
        {"width above its maximum", Store<DtCustomPageSizeWidth>(width.maximum + 1),
         Holds<DtCustomPageSizeWidth>(width.defaultValue), false},
        {"slit margin at its negative minimum", Store<DtSlitMargin>(margin.minimum),
         Holds<DtSlitMargin>(margin.minimum), true},
        {"slit margin below its minimum", Store<DtSlitMargin>(margin.minimum - 1),
         Holds<DtSlitMargin>(margin.defaultValue), false},
        {"slit margin above its maximum", Store<DtSlitMargin>(margin.maximum + 1),
         Holds<DtSlitMargin>(margin.defaultValue), false},
        {"zekt position -1", Store<DtZektColorPatchPosition>(-1), Holds<DtZektColorPatchPosition>(-1), true},
        {"unsigned width with the bits of -1", Store<DtCustomPageSizeWidth>(0xFFFFFFFFu),
         Holds<DtCustomPageSizeWidth>(width.defaultValue), false},
        {"16-bit pages at the minimum", Store<DtDivideOutputPages>(static_cast<unsigned short>(pages.minimum)),
         Holds<DtDivideOutputPages>(static_cast<unsigned short>(pages.minimum)), true},
        {"16-bit pages 0", Store<DtDivideOutputPages>(0),
         Holds<DtDivideOutputPages>(static_cast<unsigned short>(pages.defaultValue)), false},
        {"16-bit pages 65535", Store<DtDivideOutputPages>(65535),
         Holds<DtDivideOutputPages>(static_cast<unsigned short>(pages.defaultValue)), false},
        {"zekt position below its minimum", Store<DtZektColorPatchPosition>(zekt.minimum - 1),
         Holds<DtZektColorPatchPosition>(zekt.defaultValue), false},
        // Never examined.
        {"profile index 60000", Store<DtMainPaperProfileIndex>(60000), Holds<DtMainPaperProfileIndex>(60000), true},
        {"tray target size 250", Store<DtTargetPaperSizeTray3>(250), Holds<DtTargetPaperSizeTray3>(250), true},
        {"authentication server 99", Store<DtUserAuthenticationServer>(99), Holds<DtUserAuthenticationServer>(99),
         true},
    };
    for (const VerifiedValueCase& c : cases) {
        // Each row starts from valid defaults, so a false result can come only from what the row
        // stored.
        PdCoreData record = Defaults();
        c.store(record);
        EXPECT_EQ(PdVerifyCoreData(record), c.passes) << c.what;
        // Checked besides the return value: a function that reported the failure but left the bad
        // value standing would be caught here.
        EXPECT_TRUE(c.expected(record)) << c.what;
    }
}

// The page size comes before its width in the walk. At that moment the width is too large but not
// zero, which is enough for the custom size; afterwards the width fails its own bounds and gets
// its default, and the page size is not looked at again.
PD_VERIFY_TEST(CustomPageSizePassesBeforeItsWidthIsReset)
{
    PdCoreData record = Defaults();
    record.Member<DtPageSize>().SetVal(26);
    record.Member<DtCustomPageSizeWidth>().SetVal(gc_dfCustomPageSizeWidth.maximum + 1);
    record.Member<DtCustomPageSizeHeight>().SetVal(2970000);

    RecordingSink sink;
    EXPECT_FALSE(VerifyCoreDataEx(record, &sink));
    EXPECT_EQ(record.Member<DtPageSize>().Val(), 26);
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), gc_dfCustomPageSizeWidth.defaultValue);
    EXPECT_EQ(record.Member<DtCustomPageSizeHeight>().Val(), 2970000u);
    // One message only: the page size, which kept its 26, must not be reported.
    EXPECT_EQ(sink.lines, std::vector<std::string>{NotValid("CustomPageSizeWidth")});
}

PD_VERIFY_TEST(OverrunTextIsReplacedWhole)
{
    PdCoreData record = Defaults();
    unsigned char* text = RawMember<DtPdfVt2FilePath>(record);
    // Fills the member to its last byte, the one byte the terminator check reads.
    std::memset(text, 'x', sizeof(DtPdfVt2FilePath));
    text[3] = '\0';  // an earlier terminator does not save it

    EXPECT_FALSE(PdVerifyCoreData(record));
    // Compares with the default member as a whole, so writing a mere terminator into the last byte
    // would not be enough.
    EXPECT_TRUE(record.Member<DtPdfVt2FilePath>() == PdGetCoreDefaults().Member<DtPdfVt2FilePath>());
    for (std::size_t i = 0; i < sizeof(DtPdfVt2FilePath); ++i)
        ASSERT_EQ(text[i], 0u) << i;  // no default text: all zero

    // A text with a default gets it back.
    PdCoreData other = Defaults();
    // The same overrun for a text with a default of its own, to tell a reset to the default from
    // simple clearing.
    std::memset(RawMember<DtTargetSettings>(other), 'y', sizeof(DtTargetSettings));
    EXPECT_FALSE(PdVerifyCoreData(other));
    EXPECT_TRUE(other.Member<DtTargetSettings>() == PdGetCoreDefaults().Member<DtTargetSettings>());
}

PD_VERIFY_TEST(AllInvalidValuesResetInOnePassWithOneMessageEach)
{
    PdCoreData record = Defaults();
    // One bad value for each of several kinds of check: custom size, index, signed bounds and
    // terminator.
    record.Member<DtPageSize>().SetVal(200);
    record.Member<DtOutputBin>().SetVal(50);
    record.Member<DtZektColorPatchPosition>().SetVal(gc_dfZektColorPatchPosition.maximum + 1);
    std::memset(RawMember<DtAccountTrackPassword>(record), 'S', sizeof(DtAccountTrackPassword));
    std::memset(RawMember<DtPdfVt2FilePath>(record), 'P', sizeof(DtPdfVt2FilePath));
    // Copied before verification, with the bad values still in it, for the run without a sink at
    // the end.
    PdCoreData silent = record;

    RecordingSink sink;
    EXPECT_FALSE(VerifyCoreDataEx(record, &sink));
    // The bad values were the only differences from the defaults, so resetting them must give the
    // default image again.
    EXPECT_TRUE(SameImage(record, PdGetCoreDefaults()));

    struct Expected {
        std::size_t offset;
        const char* name;
    } expected[] = {
        {PdCoreDataMemberOf<DtPageSize>::offset, "PageSize"},
        {PdCoreDataMemberOf<DtOutputBin>::offset, "OutputBin"},
        {PdCoreDataMemberOf<DtZektColorPatchPosition>::offset, "ZektColorPatchPosition"},
        {PdCoreDataMemberOf<DtAccountTrackPassword>::offset, "AccountTrackPassword"},
        {PdCoreDataMemberOf<DtPdfVt2FilePath>::offset, "PdfVt2FilePath"},
    };
    // Messages arrive in the order the features are walked, which is record order. Sorting by
    // offset derives that order from the layout, so the list above need not be kept in it.
    std::sort(std::begin(expected), std::end(expected),
              [](const Expected& a, const Expected& b) { return a.offset < b.offset; });
    std::vector<std::string> lines;
    for (const Expected& e : expected)
        lines.push_back(NotValid(e.name));
    // Equality of the whole lists also rules out missing, repeated and additional messages.
    EXPECT_EQ(sink.lines, lines);
    // The password was filled with capital S, so two in a row would mean its text had leaked. The
    // search is case-sensitive, so the small "ss" in the name AccountTrackPassword does not match.
    for (const std::string& line : sink.lines)
        EXPECT_EQ(line.find("SS"), std::string::npos) << "a value reached the sink: " << line;

    // Without a sink the repairs are the same.
    EXPECT_FALSE(PdVerifyCoreData(silent));
    EXPECT_TRUE(SameImage(silent, record));
}

PD_VERIFY_TEST(BaseSinkPrintsNothingAndTakesNulls)
{
    // The base class can be used as it is: its Print has an empty body and never reads its
    // arguments, so null parts do no harm.
    const OutputHandler sink;
    sink.Print("VerifyCoreDataEx: PdCoreData Version invalid", nullptr, nullptr);
    PdCoreData record;  // all zero: version word 0
    // The zero version word takes the early exit, the path on which VerifyCoreDataEx itself passes
    // null for subject and suffix.
    EXPECT_FALSE(VerifyCoreDataEx(record, &sink));
    EXPECT_TRUE(SameImage(record, PdGetCoreDefaults()));
}
