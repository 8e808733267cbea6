/*
 * Checks the driver language lookups against fixed numbers, from the single tables up to detection
 * from the environment. The first two tests cover the per-language record, the mapping order and
 * the LANGID and OS language lookups with their fallbacks. The third parses preference tags and
 * hands the result straight to the matching function, while the last sets locale variables and
 * asks the text table's source. That last test changes state of the whole process, so it resets
 * the preferred language list for each case and once more at the end.
 */
#include "core/text_table/driver_languages.h"

#include "core/definitions/definition_enums.h"
#include "core/localization/localization.h"
#include "core/text_table/text_table_source.h"
#include "tests/support/scoped_environment_variable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using TlLocalization::OsLanguage_e;

PdLanguage_e Language(int value)
{
    return static_cast<PdLanguage_e>(value);
}

OsLanguage_e Os(int value)
{
    return static_cast<OsLanguage_e>(value);
}

TEST(DriverLanguages, EachLanguageGathersItsChoicePpdValueRowsColumnLangIdAndOsLanguage)
{
    // Indexed by driver language number, whose order differs from the text table's columns: entry
    // 8, Japanese, reads column 1, and entry 1, French, reads column 2.
    const struct {
        const char* choice;
        const char* ppdValue;
        unsigned long row;
        unsigned long column;
        unsigned short langId;
        int osLanguage;
    } table[sc_driverLanguageCount] = {
        {"USEnglish", "English", 3, 0, 0x0409, 0},
        {"French", "French", 4, 2, 0x040C, 4},
        {"Italian", "Italian", 6, 3, 0x0410, 5},
        {"German", "German", 5, 4, 0x0407, 3},
        {"Spanish", "Spanish", 8, 5, 0x040A, 6},
        {"SimplifiedChinese", "SimplChinese", 10, 7, 0x0004, 13},
        {"Korean", "Korean", 11, 8, 0x0412, 14},
        {"TraditionalChinese", "TradChinese", 9, 6, 0x7C04, 12},
        {"Japanese", "Japanese", 7, 1, 0x0411, 2},
    };
    for (int value = 0; value < sc_driverLanguageCount; ++value) {
        const PdDriverLanguageInfo info = PdGetDriverLanguageInfo(Language(value));
        const auto& expected = table[value];
        EXPECT_STREQ(info.choiceName, expected.choice) << value;
        EXPECT_STREQ(info.ppdValue, expected.ppdValue) << value;
        EXPECT_EQ(info.choiceTextRow, expected.row) << value;
        EXPECT_EQ(info.column, expected.column) << value;
        EXPECT_EQ(info.langId, expected.langId) << value;
        EXPECT_EQ(info.osLanguage, expected.osLanguage) << value;
        // Row 1 and the OS language table agree on the LANGID.
        EXPECT_EQ(TlLocalization::sc_osLanguages[info.osLanguage].langId, info.langId) << value;
    }
    // 9 and -1 lie just outside the range on either side and give the default record, whose choice
    // name is null.
    EXPECT_EQ(PdGetDriverLanguageInfo(Language(9)).choiceName, nullptr);
    EXPECT_EQ(PdGetDriverLanguageInfo(Language(-1)).choiceName, nullptr);

    // The mapping table has an order of its own: position 1 holds language 8, Japanese, and
    // position 8 holds language 6, Korean. The lookups search it by value, so a position is not a
    // language number.
    const int mappingOrder[] = {0, 8, 3, 1, 2, 4, 5, 7, 6};
    for (int i = 0; i < sc_driverLanguageCount; ++i)
        EXPECT_EQ(sc_languageMappings[i].language, mappingOrder[i]) << i;
    // US English is asked for by OS language 0 or 1; 52 ends the list.
    EXPECT_EQ(sc_languageMappings[0].further[0], 1);
    EXPECT_EQ(sc_languageMappings[0].further[1], 52);
}

TEST(DriverLanguages, LangIdsAndOsLanguagesMapBothWays)
{
    EXPECT_EQ(GetLanguageFromLangId(0x0411), 8);
    EXPECT_EQ(GetLanguageFromLangId(0x7C04), 7);
    EXPECT_EQ(GetLanguageFromLangId(0x0809), 0) << "no driver language has it";
    // None of the nine LANGIDs is 0, so this result is the US English fallback.
    EXPECT_EQ(GetLanguageFromLangId(0), 0);
    EXPECT_EQ(PdLanguageToOsLanguage(Language(7)), 12);
    // A number outside the mapping table goes through its LANGID: 42 reads 0x0409, the US English
    // one, and that leads to OS language 0.
    EXPECT_EQ(PdLanguageToOsLanguage(Language(42)), 0);
    EXPECT_EQ(PdLanguageToOsLanguage(Language(-3)), 0);
    EXPECT_EQ(GetLangId(Language(42)), 0x0409);
}

// The automatic driver language of each preference tag when it is the only one: tags whose OS
// language the driver has no language for leave US English.
TEST(DriverLanguages, ThePreferenceListDecidesTheAutomaticLanguage)
{
    // Tags without a driver language are passed over, so pt-BR then de-DE gives German, 3. For
    // Chinese the script part counts: zh-Hans-CN gives 5, zh-CN gives 7. These results hold for
    // tags; with the locale names in the next test, zh_CN gives 5 and zh_HK gives 7.
    const struct {
        std::vector<std::string> tags;
        int expected;
    } cases[] = {
        {{"en"}, 0},          {{"en-US"}, 0},        {{"en_US"}, 0},       {{"en-CA"}, 0},
        {{"en-GB"}, 0},       {{"ja-JP"}, 8},        {{"fr-CA"}, 1},       {{"zh-Hans"}, 5},
        {{"zh-Hans-CN"}, 5},  {{"zh-Hans-HK"}, 5},   {{"zh-Hant"}, 7},     {{"zh-Hant-TW"}, 7},
        {{"zh-TW"}, 7},       {{"zh-MO"}, 7},        {{"zh"}, 7},          {{"zh-CN"}, 7},
        {{"zh-HK"}, 0},       {{"zh-Hant-HK"}, 0},   {{"sv-FI"}, 0},       {{"sr-Latn"}, 0},
        {{"nl-BE"}, 0},       {{"pt-BR"}, 0},        {{"EN-us"}, 0},       {{"eng"}, 0},
        {{}, 0},              {{"pt-BR", "de-DE"}, 3}, {{"zh-HK", "ko-KR"}, 6}, {{"eng", "it"}, 2},
    };
    for (const auto& c : cases) {
        const auto languages = TlLocalization::ParsePreferredLanguages(c.tags);
        EXPECT_EQ(PdGetDriverLanguageForOsLanguages(languages), c.expected)
            << (c.tags.empty() ? std::string("(none)") : c.tags.front());
    }
    // Goes round the tag parser: OS language 50 is in no mapping, and 1 is US English's further
    // entry.
    EXPECT_EQ(PdGetDriverLanguageForOsLanguages({Os(50), Os(1)}), 0);
}

// The Linux locale environment reaches the core's detected language through the table's source:
// each of the nine languages from its locale, and the order the C library gives the variables
// (LC_ALL, LC_MESSAGES, LANG; LANGUAGE in their place outside the C locale, up to an entry C).
TEST(DriverLanguages, TheLocaleEnvironmentDecidesTheDetectedLanguage)
{
    // A null stands for an unset variable and "" for one set to nothing. LANGUAGE outranks even
    // LC_ALL: zh_TW with LC_ALL es_ES gives 7. It is ignored in the C or POSIX locale, so ja with
    // LANG C gives 0, while C.UTF-8 does not count as that locale and gives 8.
    const struct {
        const char *language, *all, *messages, *lang;
        int expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "en_US.UTF-8", 0},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", 1},
        {nullptr, nullptr, nullptr, "it_IT.UTF-8", 2},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", 3},
        {nullptr, nullptr, nullptr, "es_ES.UTF-8", 4},
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", 5},
        {nullptr, nullptr, nullptr, "ko_KR.UTF-8", 6},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", 7},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", 8},
        // Other regions of a language, and languages the driver does not have.
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", 0},
        {nullptr, nullptr, nullptr, "fr_CA.UTF-8", 1},
        {nullptr, nullptr, nullptr, "de_AT@euro", 3},
        {nullptr, nullptr, nullptr, "es_MX", 4},
        {nullptr, nullptr, nullptr, "zh_SG.UTF-8", 5},
        {nullptr, nullptr, nullptr, "zh_HK.UTF-8", 7},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", 0},
        {nullptr, nullptr, nullptr, "C.UTF-8", 0},
        {nullptr, nullptr, nullptr, nullptr, 0},
        // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        {nullptr, nullptr, "it_IT.UTF-8", "de_DE.UTF-8", 2},
        {nullptr, "ko_KR.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8", 6},
        {nullptr, "", "it_IT.UTF-8", "de_DE.UTF-8", 2},
        {nullptr, nullptr, "C", "de_DE.UTF-8", 0},
        // LANGUAGE, outside the C locale, in their place: its first entry the driver has.
        {"ja_JP:de_DE", nullptr, nullptr, "fr_FR.UTF-8", 8},
        {"pt_BR:es", nullptr, nullptr, "fr_FR.UTF-8", 4},
        {"pt_BR", nullptr, nullptr, "fr_FR.UTF-8", 0},
        {"C:de", nullptr, nullptr, "fr_FR.UTF-8", 0},
        {"", nullptr, nullptr, "fr_FR.UTF-8", 1},
        {"zh_TW", "es_ES.UTF-8", nullptr, nullptr, 7},
        {"ja", nullptr, nullptr, "C", 0},
        {"ja", nullptr, nullptr, "POSIX", 0},
        {"ja", nullptr, nullptr, nullptr, 0},
        {"ja", "C", nullptr, "de_DE.UTF-8", 0},
        {"ja", nullptr, nullptr, "C.UTF-8", 8},
    };
    const PdLocalizationSource& source = PdGetTextTableSource();
    const auto shown = [](const char* value) {
        return value == nullptr ? std::string("unset") : "'" + std::string(value) + "'";
    };
    for (const auto& c : cases) {
        const ScopedEnvironmentVariable language("LANGUAGE", c.language);
        const ScopedEnvironmentVariable all("LC_ALL", c.all);
        const ScopedEnvironmentVariable messages("LC_MESSAGES", c.messages);
        const ScopedEnvironmentVariable lang("LANG", c.lang);
        // The reset stands between setting the variables and asking, so the list is built from
        // this case's environment and not kept from an earlier one.
        TlLocalization::ResetPreferredLanguagesForTests();
        EXPECT_EQ(source.GetAutoDetectedLanguage(), c.expected)
            << "LANGUAGE " << shown(c.language) << ", LC_ALL " << shown(c.all) << ", LC_MESSAGES " << shown(c.messages)
            << ", LANG " << shown(c.lang);
    }
    // Runs after the last case's variables have gone out of scope, so later tests in this program
    // do not see its list.
    TlLocalization::ResetPreferredLanguagesForTests();
}

}  // namespace
