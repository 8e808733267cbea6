/*
 * Checks the language tables, the tag recogniser, the LANGID and locale lookups, and the way from
 * the locale environment to the user's language list. A locale name becomes a tag, a tag becomes a
 * language number, and GetPreferredLanguages keeps the resulting list for the process. The
 * environment variables, the provider and that kept list are shared by the tests, so a test that
 * changes the variables holds a LocaleEnvironment, which restores them and drops the list on the
 * way in and out.
 */
#include "util/text/os_languages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace TlLocalization;

// Lies outside 0 to 52, so it can't be mistaken for an expected language, not even for 52.
constexpr int sc_none = -1;

// Many languages have a number but no enumerator. The enum's underlying type is fixed as int, so
// values outside the table, such as 53 and -1, can be passed too.
OsLanguage_e L(int value)
{
    return static_cast<OsLanguage_e>(value);
}

TEST(OsLanguages, TheTablesHoldTheirRecordsInTheirOrders)
{
    // Anchors of the language table; the orders are checked whole at compile time.
    EXPECT_EQ(sc_osLanguages[0].langId, 0x0409);
    // Region codes end at the first null: index 2 holds the last of three codes and index 3 the
    // end mark.
    EXPECT_STREQ(sc_osLanguages[0].regions[2], "CB");
    EXPECT_EQ(sc_osLanguages[0].regions[3], nullptr);
    EXPECT_STREQ(sc_osLanguages[41].script, "Latn");
    EXPECT_EQ(sc_osLanguages[52].langId, 0);
    EXPECT_EQ(sc_osLanguages[52].language, nullptr);
    // 36 of the 53 records have a locale name; the other 17 hold null, which callers of
    // GetLocaleInfo must expect.
    int withLocale = 0;
    for (const OsLanguageInfo& info : sc_osLanguages)
        withLocale += info.locale != nullptr ? 1 : 0;
    EXPECT_EQ(withLocale, 36);
    EXPECT_EQ(std::size(sc_recognizerOrder), 52u);
    EXPECT_EQ(sc_recognizerOrder[9], 46);
    EXPECT_EQ(sc_recognizerOrder[15], 50);
    EXPECT_EQ(std::size(sc_localeOrder), 53u);
    EXPECT_EQ(sc_localeOrder[7], 13);
    EXPECT_EQ(sc_localeOrder[52], 52);
}

TEST(OsLanguages, PreferenceTagsAreRecognisedByLanguageScriptAndRegion)
{
    // Script outranks region: "zh-Hans-HK" is 13 although HK alone leads to 50. Without a script
    // "zh-CN" falls to 12, not 13, which is why LocaleNameToLanguageTag has to add "Hans" for CN.
    // "EN-us" fails on case, and "eng" because the whole first part must equal a two-letter code.
    const struct {
        const char* tag;
        int expected;  // sc_none: the tag adds nothing
    } cases[] = {
        {"en", 1},           {"en-US", 0},       {"en_US", 0},        {"en-CA", 0},      {"en-GB", 1},
        {"ja-JP", 2},        {"fr-CA", 4},       {"zh-Hans", 13},     {"zh-Hans-CN", 13}, {"zh-Hans-HK", 13},
        {"zh-Hant", 12},     {"zh-Hant-TW", 12}, {"zh-TW", 12},       {"zh-MO", 12},     {"zh-HK", 50},
        {"zh-Hant-HK", 50},  {"zh", 12},         {"zh-CN", 12},       {"sv-FI", 46},     {"sv", 47},
        {"sr-BA", 41},       {"sr-Latn-BA", 41}, {"sr-Latn", 41},     {"sr", 43},        {"nl-BE", 9},
        {"nl", 9},           {"pt-BR", 7},       {"de:DE", 3},        {"EN-us", sc_none}, {"eng", sc_none},
        {"", sc_none},       {"-", sc_none},     {"x", sc_none},
    };
    for (const auto& c : cases) {
        OsLanguage_e language = OsLanguage_Unknown;
        const bool found = ParseLanguageTag(c.tag, language);
        EXPECT_EQ(found, c.expected != sc_none) << c.tag;
        // The output is compared only after a success; what it holds after a failure is not part
        // of the contract.
        if (found)
            EXPECT_EQ(language, c.expected) << c.tag;
    }
    // Order and duplicates survive: 7 comes out twice, while "eng" and "EN-us" leave no gap or
    // placeholder.
    EXPECT_EQ(ParsePreferredLanguages({"eng", "pt-BR", "EN-us", "de-DE", "pt-BR"}),
              (std::vector<OsLanguage_e>{L(7), L(3), L(7)}));
}

TEST(OsLanguages, LangIdsAndLocaleNamesAreLookedUpInLocaleOrder)
{
    EXPECT_EQ(GetLanguageEnum(0x0C04), 50);
    EXPECT_EQ(GetLanguageEnum(0x0004), 13);
    // 0x0816 is Portuguese of Portugal, yet it gives 7, the same language that the tag "pt-BR"
    // gives.
    EXPECT_EQ(GetLanguageEnum(0x0816), 7);
    // LANGID 0 matches the record of 52 itself, while 0x1234 matches none; the caller gets 52
    // either way.
    EXPECT_EQ(GetLanguageEnum(0), 52);
    EXPECT_EQ(GetLanguageEnum(0x1234), 52);
    EXPECT_STREQ(GetLocaleInfo(L(37)), "no_NO");
    EXPECT_STREQ(GetLocaleInfo(L(12)), "zh_TW");
    // 15 has a record without a locale name, 52 is refused by GetLanguageLocalInfo, and 53 and -1
    // would index outside the table, so the range has to be checked before the lookup.
    for (const int value : {15, 52, 53, -1})
        EXPECT_EQ(GetLocaleInfo(L(value)), nullptr) << value;
    EXPECT_EQ(GetLanguageLocalInfo(L(51))->langId, 0x042A);
    EXPECT_EQ(GetLanguageLocalInfo(L(52)), nullptr);
    // True even for 52, so this answer does not promise that GetLanguageLocalInfo returns a
    // record.
    EXPECT_TRUE(IsLanguageSupportedByOs(L(52)));
}

TEST(OsLanguages, LocaleNamesBecomeTagsWithTheScriptChineseRegionsWrite)
{
    // "zh_HK" loses its region on purpose of the mapping: "zh-Hant" is recognised as 12, whereas
    // "zh-Hant-HK" would be 50. The modifier goes without a trace, so "sr_RS@latin" keeps no sign
    // of its script.
    const struct {
        const char* name;
        const char* tag;
    } cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"de_DE@euro", "de-DE"},   {"fr", "fr"},           {"C", ""},
        {"C.UTF-8", ""},          {"POSIX", ""},             {"", ""},               {"zh_CN.UTF-8", "zh-Hans-CN"},
        {"zh_SG", "zh-Hans-SG"},  {"zh_TW.UTF-8", "zh-Hant-TW"}, {"zh_MO", "zh-Hant-MO"}, {"zh_HK.UTF-8", "zh-Hant"},
        {"zh", "zh"},             {"sr_RS@latin", "sr-RS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleNameToLanguageTag(c.name), c.tag) << c.name;
}

// Sets or removes the variables of the locale environment for a test, and puts them back.
class LocaleEnvironment {
public:
    // The arguments follow the order of sc_names; being of one type, swapped ones would still
    // compile. Null removes a variable and "" sets it empty, which are different cases for the
    // code under test.
    LocaleEnvironment(const char* language, const char* all, const char* messages, const char* lang)
    {
        const char* values[] = {language, all, messages, lang};
        for (std::size_t i = 0; i < std::size(sc_names); ++i) {
            const char* old = std::getenv(sc_names[i]);
            // Copied into a string, because the pointer from getenv may no longer hold the old
            // text once setenv or unsetenv has run.
            m_saved[i] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            if (values[i] != nullptr)
                setenv(sc_names[i], values[i], 1);
            else
                unsetenv(sc_names[i]);
        }
        // Drops a list computed under the previous environment, which would otherwise hide the new
        // values.
        ResetPreferredLanguagesForTests();
    }
    ~LocaleEnvironment()
    {
        for (std::size_t i = 0; i < std::size(sc_names); ++i) {
            // An empty optional means the variable was unset; one that was set but empty is put
            // back as empty.
            if (m_saved[i])
                setenv(sc_names[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(sc_names[i]);
        }
        // Comes after the variables are back, so that the next GetPreferredLanguages computes from
        // the restored environment.
        ResetPreferredLanguagesForTests();
    }
    // A copy would restore the variables a second time, possibly in the middle of another test.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    // Index i ties a name here to values[i] in the constructor and to m_saved[i]; a new variable
    // needs a place in all three.
    static constexpr const char* sc_names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> m_saved[4];
};

// The environment as the C library reads it for the language of messages: LC_ALL over LC_MESSAGES
// over LANG (empty counts as unset), LANGUAGE in their place outside the C locale only, up to an
// entry C or POSIX.
TEST(OsLanguages, TheLinuxListIsTheLanguageTheCLibraryShowsMessagesIn)
{
    // In the row "fr", "", "C", "de_DE.UTF-8" the empty LC_ALL is passed over, LC_MESSAGES makes
    // it the C locale, and LANGUAGE is ignored. With LC_MESSAGES "C.UTF-8" and LANG "C" the former
    // decides, and LANGUAGE counts again.
    const struct {
        const char *language, *all, *messages, *lang;
        std::vector<std::string> tags;
    } cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de-DE"}},
        {nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", "de_DE.UTF-8", {"ja-JP"}},
        {nullptr, "", "ko_KR.UTF-8", "de_DE.UTF-8", {"ko-KR"}},
        {nullptr, nullptr, "C", "de_DE.UTF-8", {}},
        {nullptr, nullptr, nullptr, "C.UTF-8", {}},
        {nullptr, nullptr, nullptr, nullptr, {}},
        // LANGUAGE in place of the locale, not before it.
        {"fr_FR:zh_HK::ko", nullptr, nullptr, "de_DE.UTF-8", {"fr-FR", "zh-Hant", "ko"}},
        {"fr_FR.UTF-8:it", "es_ES.UTF-8", nullptr, "de_DE.UTF-8", {"fr-FR", "it"}},
        {"", nullptr, nullptr, "de_DE.UTF-8", {"de-DE"}},
        {"pt_BR", nullptr, nullptr, "de_DE.UTF-8", {"pt-BR"}},
        // An entry C or POSIX asks for the untranslated texts: what follows it does not count.
        {"fr:C:de", nullptr, nullptr, "it_IT.UTF-8", {"fr"}},
        {"POSIX:de", nullptr, nullptr, "it_IT.UTF-8", {}},
        // Not in the C locale, whichever variable makes it; C.UTF-8 is not the C locale.
        {"fr", nullptr, nullptr, "C", {}},
        {"fr", nullptr, nullptr, "POSIX", {}},
        {"fr", nullptr, nullptr, nullptr, {}},
        {"fr", "C", nullptr, "de_DE.UTF-8", {}},
        {"fr", "", "C", "de_DE.UTF-8", {}},
        {"fr", nullptr, nullptr, "C.UTF-8", {"fr"}},
        {"fr", nullptr, "C.UTF-8", "C", {"fr"}},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so each row starts from the restored environment.
        const LocaleEnvironment environment(c.language, c.all, c.messages, c.lang);
        // Streaming a null char pointer is undefined behaviour; this also tells unset from empty
        // in the failure text.
        const auto shown = [](const char* value) {
            return value == nullptr ? std::string("unset") : "'" + std::string(value) + "'";
        };
        // Asks the Linux provider directly, past the list kept by GetPreferredLanguages.
        EXPECT_EQ(GetLinuxPreferredLanguageTags(), c.tags)
            << "LANGUAGE " << shown(c.language) << ", LC_ALL " << shown(c.all) << ", LC_MESSAGES " << shown(c.messages)
            << ", LANG " << shown(c.lang);
    }
}

// The provider is a plain function pointer and can't carry captured data, so the test hands over
// its tags through this variable.
std::vector<std::string> s_tags;
std::vector<std::string> InjectedTags()
{
    return s_tags;
}

TEST(OsLanguages, ThePreferredListIsComputedOnceUntilReset)
{
    // Removes the three variables that would win over LANG. Its destructor also undoes the direct
    // setenv below, since it saved LANG beforehand.
    const LocaleEnvironment environment(nullptr, nullptr, nullptr, "zh_CN.UTF-8");
    EXPECT_EQ(GetPreferredLanguages(), std::vector<OsLanguage_e>{L(13)});

    // The environment's later change is not seen; a reset reads it again.
    setenv("LANG", "zh_HK.UTF-8", 1);
    EXPECT_EQ(GetPreferredLanguages(), std::vector<OsLanguage_e>{L(13)});
    ResetPreferredLanguagesForTests();
    // "zh_HK" became "zh-Hant", hence 12 and not 50.
    EXPECT_EQ(GetPreferredLanguages(), std::vector<OsLanguage_e>{L(12)});

    // An injected provider replaces the environment.
    s_tags = {"sv-FI", "eng", "sv"};
    // Setting a provider leaves the computed list in place, so the reset must follow before the
    // next call.
    SetPreferredLanguageTagsProvider(&InjectedTags);
    ResetPreferredLanguagesForTests();
    EXPECT_EQ(GetPreferredLanguages(), (std::vector<OsLanguage_e>{L(46), L(47)}));
    // Back to the default provider; the list computed from the injected tags goes when the
    // environment object is destroyed.
    SetPreferredLanguageTagsProvider(nullptr);
}

}  // namespace
