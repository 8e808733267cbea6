/*
 * Writes a small PPD to a temporary folder, opens it with ppdOpenFile and checks the language
 * PdGetPpdLanguage finds for it. The fixture installs a localization source with a fixed detected
 * language, so each case shows whether the answer came from the PPD or from the detection. A null
 * PPD is checked apart, without the fixture.
 */
#include "core/ppd/ppd_language.h"

#include "core/localization/localization.h"
#include "tests/support/temp_folder.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Detects German, so that a PPD answered by the detection is told apart from US English.
class GermanDetected : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e, unsigned long) const override { return {}; }
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(3); }
};

struct LanguageCase {
    const char* languageLine;  // empty: no LanguageVersion keyword
    int expected;
};

class PpdLanguageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // The installed source is shared state and points into this fixture, so TearDown must put the
    // previous one back before m_detection is destroyed.
    void SetUp() override { m_previous = PdInstallLocalizationSource(&m_detection); }
    void TearDown() override { PdInstallLocalizationSource(m_previous); }

private:
    GermanDetected m_detection;
    const PdLocalizationSource* m_previous = nullptr;
};

constexpr int sc_detected = 3;

// Names are matched with their letter case: "Japanese" gives 8, while "japanese" is unknown and
// falls to the detection like "Klingon".
const LanguageCase sc_cases[] = {
    {"*LanguageVersion: Japanese\n", 8},
    {"*LanguageVersion: French\n", 1},
    {"*LanguageVersion: TradChinese\n", 7},
    {"*LanguageVersion: English\n", sc_detected},
    {"*LanguageVersion: Klingon\n", sc_detected},
    {"*LanguageVersion: japanese\n", sc_detected},
    {"", sc_detected},
};

}  // namespace

TEST_P(PpdLanguageTest, LanguageVersionPicksTheLanguageEnglishAndUnknownFollowTheDetection)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/language.ppd";
    WriteWholeFile(path, std::string("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n") + GetParam().languageLine +
                             "*LanguageEncoding: ISOLatin1\n*ModelName: \"Test\"\n*NickName: \"Test\"\n");
    ppd_file_t* ppd = ppdOpenFile(path.c_str());
    ASSERT_NE(ppd, nullptr);
    EXPECT_EQ(static_cast<int>(PdGetPpdLanguage(ppd)), GetParam().expected) << GetParam().languageLine;
    ppdClose(ppd);
}

INSTANTIATE_TEST_SUITE_P(Languages, PpdLanguageTest, ::testing::ValuesIn(sc_cases));

TEST(PpdLanguage, NoPpdIsUsEnglish)
{
    EXPECT_EQ(static_cast<int>(PdGetPpdLanguage(static_cast<const ppd_file_s*>(nullptr))), 0);
}
