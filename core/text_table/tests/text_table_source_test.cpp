/*
 * Checks the text table as the core sees it, through the localization source interface: texts as
 * UTF-8, and the language detected from the user's preferences. The second test swaps the provider
 * of preference tags and the last installs the source into the core's global lookup, so both undo
 * their change before they end.
 */
#include "core/text_table/text_table_source.h"
#include "core/text_table/text_table.h"

#include "core/definitions/definition_enums.h"
#include "core/localization/localization.h"
#include "core/text_table/text_table.h"

#include "util/text/os_languages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

PdLanguage_e Language(int value)
{
    return static_cast<PdLanguage_e>(value);
}

TEST(TextTableSource, AnswersTheTablesTextsInUtf8)
{
    const PdLocalizationSource& source = PdGetTextTableSource();
    EXPECT_EQ(source.LocalizeFeature(Language(0), 653), "Language");
    EXPECT_EQ(source.LocalizeFeature(Language(8), 2), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");  // 日本語
    EXPECT_EQ(source.LocalizeFeature(Language(0), 1029), "g/m\xC2\xB2");
    // Language 9 reads the US English column. The literal is split because \xA7 would otherwise
    // take the a of "ais" as a further hex digit.
    EXPECT_EQ(source.LocalizeFeature(Language(9), 4), "Fran\xC3\xA7" "ais");
    for (const unsigned long id : {662ul, PdTextTable::sc_textTableEndRow, PdTextTable::sc_textTableEndRow + 1, ~0ul})
        EXPECT_EQ(source.LocalizeFeature(Language(0), id), "") << id;
}

std::vector<std::string> PortugueseThenGerman()
{
    return {"pt-BR", "de-DE"};
}

TEST(TextTableSource, DetectsTheFirstPreferredLanguageTheDriverHas)
{
    TlLocalization::SetPreferredLanguageTagsProvider(&PortugueseThenGerman);
    // Needed after each change of provider, so that the list is asked for anew.
    TlLocalization::ResetPreferredLanguagesForTests();
    EXPECT_EQ(PdGetTextTableSource().GetAutoDetectedLanguage(), PdLanguage_German);
    TlLocalization::SetPreferredLanguageTagsProvider(nullptr);
    TlLocalization::ResetPreferredLanguagesForTests();
}

TEST(TextTableSource, InstalledTheCoresLookupReadsTheTableUntilTheStandInReturns)
{
    const PdLocalizationSource* before = PdInstallTextTableSource();
    EXPECT_EQ(LocalizeFeature(Language(0), 653), "Language");
    EXPECT_EQ(LocalizeFeature(Language(7), 2), "\xE4\xB8\xAD\xE5\x9C\x8B\xE5\x82\xB3\xE7\xB5\xB1");  // 中國傳統
    EXPECT_EQ(LocalizeFeature(Language(0), ~0ul), "");

    // Installing returns the source it replaces, here the table's own. With the former null source
    // back, the lookup gives empty texts and detection gives 0.
    EXPECT_EQ(PdInstallLocalizationSource(before), &PdGetTextTableSource());
    EXPECT_EQ(before, nullptr);  // nothing else installs a source in this program
    EXPECT_EQ(LocalizeFeature(Language(0), 653), "");
    EXPECT_EQ(PdGetAutoDetectedLanguage(), Language(0));
}

}  // namespace
