#include "print_panel/panel_texts.h"

#include "core/localization/localization.h"
#include "core/text_table/text_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(PanelTexts, TheRowsThePanelNamesAreTheTableRowsOfTheirKeys)
{
    const struct {
        unsigned long row;
        const wchar_t* key;
    } rows[] = {
        {sc_panelCopyrightTextId, L"L10N_ABOUT_LBL_COPYRIGHT"},
        {sc_panelCopyrightLine2TextId, L"L10N_ABOUT_LBL_COPYRIGHT2"},
        {sc_panelUnitCentimetreTextId, L"L10N_CUSTOMPAPER_LBL_UNITCM"},
        {sc_panelUnitInchTextId, L"L10N_CUSTOMPAPER_LBL_UNITINCH"},
    };
    for (const auto& r : rows) {
        ASSERT_NE(PdTextTable::GetKeyName(r.row), nullptr) << r.row;
        EXPECT_EQ(std::wstring(PdTextTable::GetKeyName(r.row)), r.key) << r.row;
        EXPECT_FALSE(PdPanelText(static_cast<PdLanguage_e>(0), r.row).empty()) << r.row;
    }
}

TEST(PanelTexts, ATextComesAsUtf8AndARowWithoutTextIsEmpty)
{
    const std::string japanese = PdPanelText(static_cast<PdLanguage_e>(8), sc_panelCopyrightLine2TextId);
    const std::wstring wide = PdTextTable::LocalizeFeatureInTable(static_cast<PdLanguage_e>(8), 660);
    EXPECT_FALSE(japanese.empty());
    EXPECT_GE(japanese.size(), wide.size());
    EXPECT_EQ(PdPanelText(static_cast<PdLanguage_e>(0), static_cast<unsigned long>(sc_noTextId)), "");
    EXPECT_EQ(PdPanelText(static_cast<PdLanguage_e>(0), PdTextTable::sc_textTableEndRow), "");
}

namespace {

// A source of its own, so that the test sees which source is installed.
class MarkerSource : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e, unsigned long) const override { return "marker"; }
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(0); }
};

std::string CurrentCopyrightText()
{
    return LocalizeFeature(static_cast<PdLanguage_e>(0), sc_panelCopyrightTextId);
}

}  // namespace

// Factories made and destroyed in any order: while one lives the core reads the built-in texts, and
// the source of before comes back only with the last.
TEST(PanelTexts, InstallationsNestAndTheLastPutsBackTheSourceOfBefore)
{
    const MarkerSource marker;
    const PdLocalizationSource* const outer = PdInstallLocalizationSource(&marker);
    const std::string builtIn = PdPanelText(static_cast<PdLanguage_e>(0), sc_panelCopyrightTextId);
    ASSERT_FALSE(builtIn.empty());
    for (const bool olderGoesFirst : {true, false}) {
        SCOPED_TRACE(olderGoesFirst);
        auto older = std::make_unique<PdPanelTextsInstallation>();
        EXPECT_EQ(CurrentCopyrightText(), builtIn);
        auto newer = std::make_unique<PdPanelTextsInstallation>();
        (olderGoesFirst ? older : newer).reset();
        EXPECT_EQ(CurrentCopyrightText(), builtIn);
        (olderGoesFirst ? newer : older).reset();
        EXPECT_EQ(CurrentCopyrightText(), "marker");
    }
    PdInstallLocalizationSource(outer);
}
