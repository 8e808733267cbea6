#include "core/definitions/page_size_search.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr PdLanguage_e sc_autoDetect = static_cast<PdLanguage_e>(9);

// A text table holding only the names a test gives it.
class FakeTextTable : public PdLocalizationSource {
public:
    void Add(PdLanguage_e language, PdPageSize_e size, std::string text)
    {
        m_texts[{language, static_cast<unsigned long>(gc_dfPageSize.options[size].textId)}] = std::move(text);
    }
    void SetDetected(PdLanguage_e language) { m_detected = language; }

    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        const auto found = m_texts.find({language, textId});
        return found == m_texts.end() ? std::string() : found->second;
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return m_detected; }

private:
    std::map<std::pair<PdLanguage_e, unsigned long>, std::string> m_texts;
    PdLanguage_e m_detected = PdLanguage_USEnglish;
};

class PageSizeSearch : public ::testing::Test {
protected:
    // Until a test installs its table, the stand-in answers: no name is known.
    void InstallTable()
    {
        m_previous = PdInstallLocalizationSource(&m_table);
        m_installed = true;
    }
    void TearDown() override
    {
        if (m_installed)
            PdInstallLocalizationSource(m_previous);
    }

    FakeTextTable m_table;

private:
    const PdLocalizationSource* m_previous = nullptr;
    bool m_installed = false;
};

std::wstring Wide(const char* ascii)
{
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}
}  // namespace

TEST_F(PageSizeSearch, PointSizesWithinOneMicrometre)
{
    struct Case {
        double width;
        double height;
        PdPageSize_e expected;
    };
    const Case cases[] = {
        {595, 842, PdPageSize_A4},
        {595.0028, 841.9972, PdPageSize_A4},  // just inside the tolerance
        {595.276, 841.89, sc_noPageSize},     // A4 converted exactly from millimetres
        {842, 595, sc_noPageSize},            // landscape is not searched
        {612, 792, PdPageSize_Letter},
        {576, 936, PdPageSize_8x13},
        {0, 0, sc_noPageSize},
        {-595, -842, sc_noPageSize},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdFindPageSizeForPaperExtensions(c.width, c.height, nullptr), c.expected)
            << c.width << " x " << c.height;
}

TEST_F(PageSizeSearch, LengthsInAnyUnit)
{
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(209903u, 297039u, 1000u, nullptr), PdPageSize_A4);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(2159000u, 3556000u, 10000u, nullptr), PdPageSize_Legal);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(228600u, 279400u, 1000u, nullptr), PdPageSize_9x11);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(100u, 100u, 1000u, nullptr), sc_noPageSize);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(210u, 297u, 0u, nullptr), sc_noPageSize);
}

TEST_F(PageSizeSearch, TiedSizesKeepTheEarlierRowWithoutAKnownName)
{
    // "9x11" and "OVLetterTab" have the same extents.
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, nullptr), PdPageSize_9x11);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L""), PdPageSize_9x11);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L"Letter Long Edge Tab"), PdPageSize_9x11);

    m_table.Add(PdLanguage_USEnglish, PdPageSize_OVLetterTab, "Letter Long Edge Tab");
    InstallTable();
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L"Something Else"), PdPageSize_9x11);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L"letter long edge tab"), PdPageSize_9x11);
}

TEST_F(PageSizeSearch, LocalisedNameOfTheLaterSizeWins)
{
    m_table.Add(PdLanguage_USEnglish, PdPageSize_OVLetterTab, "Letter Long Edge Tab");
    m_table.Add(PdLanguage_USEnglish, PdPageSize_9x11, "9x11");
    InstallTable();
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L"Letter Long Edge Tab"), PdPageSize_OVLetterTab);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(228600u, 279400u, 1000u, L"Letter Long Edge Tab"),
              PdPageSize_OVLetterTab);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L"9x11"), PdPageSize_9x11);
    // A name decides only between sizes that match the extents.
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(612.0, 792.0, L"Letter Long Edge Tab"), PdPageSize_Letter);
}

TEST_F(PageSizeSearch, NameInEachOfTheNineLanguages)
{
    // Every language has its own name, so a match can only come from the language searched.
    for (int language = 0; language < 9; ++language) {
        const std::string name = "Tab " + std::to_string(language);
        m_table.Add(static_cast<PdLanguage_e>(language), PdPageSize_OVLetterTab, name);
    }
    InstallTable();
    for (int detected : {0, 8}) {
        m_table.SetDetected(static_cast<PdLanguage_e>(detected));
        for (int language = 0; language < 9; ++language) {
            const std::wstring name = Wide(("Tab " + std::to_string(language)).c_str());
            EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, name.c_str()), PdPageSize_OVLetterTab)
                << "name of language " << language << ", detected " << detected;
        }
    }
}

TEST_F(PageSizeSearch, NonAsciiNamesCompareAsUtf8)
{
    m_table.Add(PdLanguage_Japanese, PdPageSize_OVLetterTab, "\xE3\x83\xAC\xE3\x82\xBF\xE3\x83\xBC");  // "レター"
    m_table.SetDetected(PdLanguage_Japanese);
    InstallTable();
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L"\u30EC\u30BF\u30FC"), PdPageSize_OVLetterTab);
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648.0, 792.0, L"\u30EC\u30BF"), PdPageSize_9x11);
}

TEST_F(PageSizeSearch, NameSearchEdgeCases)
{
    const std::vector<PdPageSize_e> tied = {PdPageSize_9x11, PdPageSize_OVLetterTab};
    EXPECT_EQ(PdFindPageSizeForPaperName(L"x", {}, sc_autoDetect), sc_noPageSize);
    EXPECT_EQ(PdFindPageSizeForPaperName(nullptr, {}, sc_autoDetect), sc_noPageSize);
    EXPECT_EQ(PdFindPageSizeForPaperName(nullptr, tied, PdLanguage_German), PdPageSize_9x11);
    EXPECT_EQ(PdFindPageSizeForPaperName(L"", {PdPageSize_OVLetterTab}, sc_autoDetect), PdPageSize_OVLetterTab);

    m_table.Add(PdLanguage_German, PdPageSize_OVLetterTab, "Letter Tab DE");
    InstallTable();
    // The detected language (US English) lacks the name; the second pass finds it in German.
    EXPECT_EQ(PdFindPageSizeForPaperName(L"Letter Tab DE", tied, sc_autoDetect), PdPageSize_OVLetterTab);
    // A language given outright is the only one tried.
    EXPECT_EQ(PdFindPageSizeForPaperName(L"Letter Tab DE", tied, PdLanguage_German), PdPageSize_OVLetterTab);
    EXPECT_EQ(PdFindPageSizeForPaperName(L"Letter Tab DE", tied, PdLanguage_French), sc_noPageSize);
    EXPECT_EQ(PdFindPageSizeForPaperName(L"Unknown", tied, sc_autoDetect), sc_noPageSize);
    // Values that are no choice, and languages the table does not have, are never looked up.
    const std::vector<PdPageSize_e> bogus = {static_cast<PdPageSize_e>(-1), sc_noPageSize,
                                             static_cast<PdPageSize_e>(1000), PdPageSize_OVLetterTab};
    EXPECT_EQ(PdFindPageSizeForPaperName(L"Letter Tab DE", bogus, sc_autoDetect), PdPageSize_OVLetterTab);
    EXPECT_EQ(PdFindPageSizeForPaperName(L"Letter Tab DE", tied, static_cast<PdLanguage_e>(42)), sc_noPageSize);
    EXPECT_EQ(PdFindPageSizeForPaperName(L"Letter Tab DE", tied, static_cast<PdLanguage_e>(-2)), sc_noPageSize);
}
