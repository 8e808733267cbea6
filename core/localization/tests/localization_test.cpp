#include "core/localization/localization.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

const PdLanguage_e sc_usEnglish = static_cast<PdLanguage_e>(0);
const PdLanguage_e sc_japanese = static_cast<PdLanguage_e>(8);

class FakeTextTable : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        const auto found = m_texts.find({static_cast<int>(language), textId});
        return found == m_texts.end() ? std::string() : found->second;
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return sc_japanese; }

private:
    std::map<std::pair<int, unsigned long>, std::string> m_texts = {
        {{0, 730}, "Zoom"},
        {{8, 730}, "\xE3\x82\xBA\xE3\x83\xBC\xE3\x83\xA0"},
        {{0, ~0ul}, "must never be asked"},
    };
};

TEST(Localization, StandInKnowsNoTextAndDetectsUsEnglish)
{
    EXPECT_EQ(LocalizeFeature(sc_usEnglish, 730), "");
    EXPECT_EQ(LocalizeFeature(sc_japanese, 3), "");
    EXPECT_EQ(PdGetAutoDetectedLanguage(), sc_usEnglish);
}

TEST(Localization, InstalledSourceAnswersUntilRemoved)
{
    const FakeTextTable table;
    EXPECT_EQ(PdInstallLocalizationSource(&table), nullptr);

    EXPECT_EQ(LocalizeFeature(sc_usEnglish, 730), "Zoom");
    EXPECT_EQ(LocalizeFeature(sc_japanese, 730), "\xE3\x82\xBA\xE3\x83\xBC\xE3\x83\xA0");
    EXPECT_EQ(LocalizeFeature(sc_usEnglish, 731), "");
    EXPECT_EQ(LocalizeFeature(sc_usEnglish, ~0ul), "");  // the no-text id
    EXPECT_EQ(PdGetAutoDetectedLanguage(), sc_japanese);

    EXPECT_EQ(PdInstallLocalizationSource(nullptr), &table);
    EXPECT_EQ(LocalizeFeature(sc_usEnglish, 730), "");
    EXPECT_EQ(PdGetAutoDetectedLanguage(), sc_usEnglish);
}

}  // namespace
