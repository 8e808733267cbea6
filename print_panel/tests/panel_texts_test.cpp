#include "print_panel/panel_texts.h"

#include "core/localization/localization.h"
#include "core/text_table/text_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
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

// The lines under the settings button are the panel's own texts: each failure has one in every
// driver language, German and Japanese as a user of them reads it, and a language the driver has not
// reads US English.
TEST(PanelTexts, EachStartFailureHasItsLineInEveryLanguage)
{
    const PdSettingsStartFailure_e failures[] = {PdSettingsStartFailure_NoLibrary, PdSettingsStartFailure_OtherLibrary,
                                                 PdSettingsStartFailure_NoHelper, PdSettingsStartFailure_Failed};
    for (int language = 0; language < 9; ++language) {
        std::set<std::string> lines;
        for (const PdSettingsStartFailure_e failure : failures) {
            SCOPED_TRACE(std::to_string(language) + " " + std::to_string(failure));
            const std::string line = PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(language), failure);
            const std::string english = PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(0), failure);
            EXPECT_FALSE(line.empty());
            if (language != 0)
                EXPECT_NE(line, english);
            // The programs keep the names they are installed under.
            for (const char* program : {"settings_ui_helper", "settings_ui"})
                if (english.find(program) != std::string::npos) {
                    EXPECT_NE(line.find(program), std::string::npos) << program;
                    break;
                }
            lines.insert(line);
        }
        EXPECT_EQ(lines.size(), std::size(failures)) << language;
        EXPECT_EQ(PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(language), PdSettingsStartFailure_None),
                  "");
    }
    EXPECT_EQ(PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(3), PdSettingsStartFailure_NoHelper),
              "Der Einstellungsdialog konnte nicht geöffnet werden: sein Hilfsprogramm (settings_ui_helper) konnte "
              "nicht gestartet werden.");
    EXPECT_EQ(PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(8), PdSettingsStartFailure_NoLibrary),
              "設定ダイアログを開けませんでした。ライブラリ (settings_ui) がインストールされていません。");
    for (const int outside : {-1, 9, 40})
        EXPECT_EQ(PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(outside), PdSettingsStartFailure_Failed),
                  PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(0), PdSettingsStartFailure_Failed))
            << outside;
    EXPECT_EQ(PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(0),
                                              static_cast<PdSettingsStartFailure_e>(PdSettingsStartFailure_Failed + 1)),
              "");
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
