#include "filter/build_constants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/localization/localization.h"
#include "core/postscript/job_settings_comments.h"
#include "core/schema/description_writer.h"
#include "filter/job_setup.h"
#include "tests/support/scoped_environment_variable.h"
#include "util/codecs/base64.h"
#include "util/text/os_languages.h"

namespace {

// Walked here, at run time, without the value the build computed.
unsigned int VersionAtRunTime()
{
    return PdCalcCoreDataVersion(sizeof(PdCoreData), PdGetCoreDataVersionEntries());
}

}  // namespace

TEST(FilterBuildConstantsTest, TheVersionIsTheOneComputedAtRunTimeAndTheOneTheCoreHandsOut)
{
    EXPECT_EQ(gc_pdCoreDataVersionAtBuild, VersionAtRunTime());
    EXPECT_EQ(PdGetCoreDataVersion(), gc_pdCoreDataVersionAtBuild);
}

// The record every job starts from: what the walk of every feature gives under the metric system
// the filter sets (its test runs are metric too) and with no language detected.
TEST(FilterBuildConstantsTest, TheDefaultRecordIsTheOneWalkedAtRunTime)
{
    ASSERT_EQ(PdGetDefaultPageSize(), PdPageSize_A4) << "run with PD_TEST_PINS unset";
    const PdCoreData walked = PdMakeCoreDefaults();
    EXPECT_EQ(std::memcmp(walked.GetImage(), gc_filterCoreDefaults, sizeof(PdCoreData)), 0);
    EXPECT_EQ(walked.Member<DtPageSize>().Val(), static_cast<unsigned int>(PdPageSize_A4));
}

TEST(FilterBuildConstantsTest, TheDescriptionCommentIsTheOneMadeAtRunTime)
{
    const std::string text = PdGetCoreDataDescriptionText(VersionAtRunTime());
    const std::string description =
        TlBase64Encode(reinterpret_cast<const unsigned char*>(text.c_str()), text.size() + 1);
    const std::string comment(gc_filterDescriptionComment, gc_filterDescriptionCommentSize);
    EXPECT_TRUE(comment == MakeCommentsCode(sc_jobSettingsDescriptionKey, description));
    EXPECT_EQ(comment.compare(0, 2, "%%"), 0);
    EXPECT_EQ(comment.substr(comment.size() - 2), "\r\n");
}

TEST(FilterBuildConstantsTest, TheFilterWritesTheSameCommentsAsTheCore)
{
    PdCoreData record = PdGetCoreDefaults();
    const FilterStreamCode code = PdMakeFilterStreamCode();
    const auto written = [&code](const PdCoreData& from) {
        return code.commentsCode(from) + std::string(code.fixedComments);
    };
    EXPECT_TRUE(written(record) == PdGetCommentsCode(record));
    // The embedded record carries its passwords empty either way.
    record.Member<DtPdfPassword>().SetVal("secret");
    EXPECT_TRUE(written(record) == PdGetCommentsCode(record));
}

// The filter carries no text table and installs no localisation source: whatever the locale
// environment names, the detected language is US English.
TEST(FilterBuildConstantsTest, TheDetectedLanguageIsUsEnglishWhateverTheLocale)
{
    const ScopedEnvironmentVariable language("LANGUAGE", "ja_JP");
    const ScopedEnvironmentVariable lang("LANG", "de_DE.UTF-8");
    TlLocalization::ResetPreferredLanguagesForTests();
    // LANGUAGE in place of LANG, as the C library reads them.
    EXPECT_EQ(TlLocalization::GetPreferredLanguages().size(), 1u) << "the environment is read";
    EXPECT_EQ(static_cast<int>(PdGetAutoDetectedLanguage()), 0);
    TlLocalization::ResetPreferredLanguagesForTests();
}
