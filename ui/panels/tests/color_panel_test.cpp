// The colour-mode page: its rows, the controls they bind on the page and on the general panel.

#include "ui/panels/color_panel.h"

#include <string>

#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/panels/tests/feature_rows_test_support.h"

namespace {

static_assert(GeneralPanelFeature_ColorMode == 330 && GeneralPanelFeature_PIComment == 361);

// The page's rows in the panel's order, each with the layout name of its control and its icon.
const struct {
    std::uint32_t id;
    const char* control;
    unsigned int icon;
} sc_pageRows[] = {
    {330, "COLOR_PNL_COLORMODE", 33},
    {331, "COLOR_CHK_CYANMAPPING", 34},
    {335, "COLOR_TXT_CYANMAPPINGCOLOR", 33},
    {332, "COLOR_CHK_MAGENTAMAPPING", 34},
    {336, "COLOR_TXT_MAGENTAMAPPINGCOLOR", 33},
    {333, "COLOR_CHK_YELLOWMAPPING", 34},
    {337, "COLOR_TXT_YELLOWMAPPINGCOLOR", 33},
    {334, "COLOR_CHK_BLACKMAPPING", 34},
    {338, "COLOR_TXT_BLACKMAPPINGCOLOR", 33},
    {339, "COLOR_CHK_SEPARATION", 34},
    {340, "COLOR_CH_COLORPATCH", 33},
    {341, "COLOR_CH_JOBINFO", 33},
    {342, "COLOR_SPIN_NUMLINES", 33},
    {343, "COLOR_SPIN_JOBCHARSIZE", 33},
    {344, "COLOR_CHK_BACKGROUNDTRANSPARENCY", 34},
    {345, "COLOR_CHK_PIDATETIME", 34},
    {346, "COLOR_CHK_PIJOBNAME", 34},
    {347, "COLOR_CHK_PIUSERNAME", 34},
    {349, "COLOR_CHK_PIPRINTERANDDEVICENAME", 34},
    {357, "COLOR_CHK_PIROMVERSION", 34},
    {348, "COLOR_CHK_PILASTCALDATE", 34},
    {350, "COLOR_CHK_PIRGBPROCESS", 34},
    {351, "COLOR_CHK_PICMYKPROCESS", 34},
    {352, "COLOR_CHK_PITONECURVE", 34},
    {355, "COLOR_CHK_PIPUREBLACK", 34},
    {356, "COLOR_CHK_PIBLACKOVERPRINT", 34},
    {353, "COLOR_CHK_PISPOTCOLOR", 34},
    {354, "COLOR_CHK_PIALTCOLOR", 34},
    {358, "COLOR_CHK_PISCREEN", 34},
    {359, "COLOR_CHK_PIDOCUMENTID", 34},
    {360, "COLOR_CHK_PIPDFCREATIONDATE", 34},
    {361, "COLOR_TXT_PICOMMENT", 17},
};

// The four process colours: the check box's row and its text on the general panel.
const struct {
    std::uint32_t id;
    const char* text;
} sc_processColors[] = {{331, "Cyan"}, {332, "Magenta"}, {333, "Yellow"}, {334, "Black"}};

// What the user's typing hands to the text box's binding.
void Type(PdCcTextCtrl& text, const wxString& value)
{
    text.ChangeValue(value);
    wxCommandEvent typed(wxEVT_TEXT, text.GetId());
    typed.SetEventObject(&text);
    typed.SetString(value);
    text.GetEventHandler()->ProcessEvent(typed);
}

class ColorPanelTest : public FeatureRowsPanelTest {
protected:
    ColorPanelTest() : FeatureRowsPanelTest(wxCLASSINFO(ColorPanel)) {}
};

}  // namespace

// The page lists each colour's name after its check box; the general panel has the names inside
// the check boxes' rows and the output colour as a choice of its own, so both flags together list
// the output colour twice.
TEST_F(ColorPanelTest, EachFlagListsItsRowsInThePanelsOrder)
{
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(m_panel->GetPanelBaseName(), "COLOR");
    EXPECT_TRUE(Ids(0).empty());
    std::vector<std::uint32_t> own;
    std::vector<std::uint32_t> general;
    for (const auto& row : sc_pageRows) {
        own.push_back(row.id);
        if (row.id < 335 || row.id > 338)
            general.push_back(row.id);
    }
    ASSERT_EQ(own.size(), 32u);
    ASSERT_EQ(general.size(), 28u);
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), own);
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel), general);
    const std::vector<std::uint32_t> both = Ids(PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel);
    ASSERT_EQ(both.size(), 33u);
    EXPECT_EQ(std::count(both.begin(), both.end(), 330u), 2);

    // Each entry tells whether the UI state shows its feature.
    CustomGeneralPanelControlDatas_t entries;
    m_panel->GetShownFeatures(entries, PrepareFeatureFlags_t(PrepareFeatureFlag_OwnPanel));
    for (const CustomGeneralPanelControlData& entry : entries)
        EXPECT_EQ(entry.IsShown(),
                  Model().GetTargetUiStates().IsShown(*PdGetGeneralPanelFeatureTrait(Record(), entry.GetFeature())))
            << entry.GetFeature();
}

TEST_F(ColorPanelTest, AnIdOfAnotherPanelGivesAnEmptyRow)
{
    ASSERT_NE(Load(), nullptr);
    ExpectEmptyRows({329, 362, 393, 0});
}

TEST_F(ColorPanelTest, EveryRowBindsItsPageControlWithItsIconBesideIt)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (const auto& row : sc_pageRows) {
        ExpectBoundWithIcon(row.id, row.control, row.icon);
        // The radio panel's buttons carry its events.
        auto* bindable = dynamic_cast<PdCcBindable*>(Find(row.control));
        EXPECT_TRUE(bindable != nullptr && (row.id == 330 || bindable->IsBoundToEvents())) << row.control;
    }
    // The output colour is chosen on the page's radio panel.
    auto* modes = Find<PdCcRadioPanel>("COLOR_PNL_COLORMODE");
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(Find("COLOR_LBL_COLORMODE")->GetLabel(), "Output Color");
}

// The colour names admit 62 characters, none of a path's or a list's specials; the comment 200,
// no double quote and no line break.
TEST_F(ColorPanelTest, TheTextsTakeTheirLengthsAndCharacters)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        const char* control;
        unsigned long maxLength;
        TlExtendedValidators_e kind;
    } texts[] = {
        {"COLOR_TXT_CYANMAPPINGCOLOR", 62, TlExtValExcludePathSpecialsBmp},
        {"COLOR_TXT_MAGENTAMAPPINGCOLOR", 62, TlExtValExcludePathSpecialsBmp},
        {"COLOR_TXT_YELLOWMAPPINGCOLOR", 62, TlExtValExcludePathSpecialsBmp},
        {"COLOR_TXT_BLACKMAPPINGCOLOR", 62, TlExtValExcludePathSpecialsBmp},
        {"COLOR_TXT_PICOMMENT", 200, TlExtValExcludeQuote},
    };
    for (const auto& t : texts) {
        auto* text = Find<PdCcTextCtrl>(t.control);
        ASSERT_NE(text, nullptr) << t.control;
        EXPECT_EQ(text->GetMinLength(), 0u) << t.control;
        EXPECT_EQ(text->GetMaxLength(), t.maxLength) << t.control;
        EXPECT_TRUE(AdmitsAsTheKind(text->GetValidator(), t.kind)) << t.control;
    }
    const auto* names =
        dynamic_cast<const TlExtendedTextValidator*>(Find("COLOR_TXT_CYANMAPPINGCOLOR")->GetValidator());
    ASSERT_NE(names, nullptr);
    for (const char* refused : {"\t", "\r", "\n", "\"", "'", "*", ",", "/", ":", ";", "<", ">", "?", "\\", "|", "~"})
        EXPECT_FALSE(names->IsNotInCharExcludes(wxString("PANTONE") + refused)) << refused;
    EXPECT_TRUE(names->IsNotInCharExcludes("PANTONE 185 C"));

    // A name typed on the page reaches the record.
    Model().Set<DtCyanMapping>(PdCyanMapping_True);
    Type(*Find<PdCcTextCtrl>("COLOR_TXT_CYANMAPPINGCOLOR"), "PANTONE 185 C");
    EXPECT_EQ(std::string(Record().Member<DtCyanMappingColor>().Val()), "PANTONE 185 C");
}

TEST_F(ColorPanelTest, TheSpinsShowTheirUnitsAndRanges)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        const char* spin;
        const char* unit;
        const char* unitText;
        int minimum;
        int maximum;
    } spins[] = {
        {"COLOR_SPIN_NUMLINES", "COLOR_LBL_NUMLINESUNIT", "Lines", 1, 5},
        {"COLOR_SPIN_JOBCHARSIZE", "COLOR_LBL_JOBCHARSIZEUNIT", "pt", 4, 36},
    };
    for (const auto& s : spins) {
        auto* spin = Find<PdCcSpinCtrl>(s.spin);
        ASSERT_NE(spin, nullptr) << s.spin;
        EXPECT_EQ(spin->GetMin(), s.minimum) << s.spin;
        EXPECT_EQ(spin->GetMax(), s.maximum) << s.spin;
        EXPECT_EQ(spin->GetTextPart()->GetValue().Find('.'), wxNOT_FOUND) << "no decimals: " << s.spin;
        EXPECT_EQ(Find(s.unit)->GetLabel(), s.unitText) << s.unit;
    }
}

// The four groups read their texts, and take the new language's after a switch.
TEST_F(ColorPanelTest, TheGroupsReadTheirTextsInTheCurrentLanguage)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    ExpectGroupTexts({{"COLOR_GRP_COLOR", 1314, "Color Mode"},
                      {"COLOR_GRP_COLORMAPPING", 1364, "2-Color Printing"},
                      {"COLOR_GRP_CONTROLBAR", 1365, "Color Verification"},
                      {"COLOR_GRP_PRINTEDITEMS", 1366, "Printed Items"}});
}

// On the general panel the output colour is a choice; a process colour's check box stands in the
// label column, keeping its icon, and its colour name's box is the row's control.
TEST_F(ColorPanelTest, TheGeneralPanelsRowsPairEachColourWithItsName)
{
    ASSERT_NE(Load(), nullptr);
    const PrepareControlData mode = Prepare(330, m_grid);
    auto* modes = dynamic_cast<PdCcChoice*>(mode.GetControl());
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(mode.GetControl()->GetParent(), m_grid);
    ASSERT_NE(mode.GetLabel(), nullptr);
    EXPECT_EQ(mode.GetLabel()->GetLabel(), "Output Color");
    ASSERT_NE(Icon(mode), nullptr);
    EXPECT_EQ(Icon(mode)->GetAlignment().Get(), 33u);

    for (const auto& c : sc_processColors) {
        const PrepareControlData row = Prepare(c.id, m_grid);
        auto* name = dynamic_cast<PdCcTextCtrl*>(row.GetControl());
        ASSERT_NE(name, nullptr) << c.text;
        EXPECT_EQ(name->GetParent(), m_grid);
        EXPECT_EQ(name->GetMaxLength(), 62u) << c.text;
        EXPECT_TRUE(AdmitsAsTheKind(name->GetValidator(), TlExtValExcludePathSpecialsBmp)) << c.text;
        EXPECT_TRUE(name->IsBoundToRecord()) << c.text;
        EXPECT_EQ(row.GetBindable(), static_cast<PdCcBindable*>(name)) << c.text;
        auto* check = dynamic_cast<PdCcCheckBox*>(row.GetLabel());
        ASSERT_NE(check, nullptr) << c.text;
        EXPECT_TRUE(check->GetLabel().EndsWith(c.text)) << check->GetLabel();
        ASSERT_EQ(row.GetIcons().size(), 1u) << c.text;
        EXPECT_EQ(Icon(row)->GetControl(), check) << "the icon stays on the check box";
        EXPECT_EQ(Icon(row)->GetAlignment().Get(), 34u);
        EXPECT_EQ(Icon(row)->GetBoundTraits(),
                  (std::list<PdDataTraitReference>{*PdGetGeneralPanelFeatureTrait(Record(), c.id)}));
    }
    // The name written there is the record's.
    Model().Set<DtMagentaMapping>(PdMagentaMapping_True);
    auto* magenta = dynamic_cast<PdCcTextCtrl*>(Prepare(332, m_grid).GetControl());
    ASSERT_NE(magenta, nullptr);
    Type(*magenta, "Warm Red");
    EXPECT_EQ(std::string(Record().Member<DtMagentaMappingColor>().Val()), "Warm Red");

    // The comment keeps its icon left of it, centred, on the general panel.
    const PrepareControlData comment = Prepare(361, m_grid);
    ASSERT_NE(dynamic_cast<PdCcTextCtrl*>(comment.GetControl()), nullptr);
    ASSERT_NE(Icon(comment), nullptr);
    EXPECT_EQ(Icon(comment)->GetAlignment().Get(), 33u);
    EXPECT_EQ(comment.GetLabel()->GetLabel(), "Comment");

    // The spins bind with their unit label right of them.
    const PrepareControlData lines = Prepare(342, m_grid);
    ASSERT_NE(dynamic_cast<PdCcSpinCtrl*>(lines.GetControl()), nullptr);
    ASSERT_FALSE(lines.GetAllAdditionalItems().empty());
    EXPECT_EQ(lines.GetAllAdditionalItems().front()->GetWindow()->GetLabel(), "Lines");
}

TEST_F(ColorPanelTest, ScreenshotOfThePageAndOfItsGeneralPanelRows)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    FitFrameToPage();
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "color_panel").empty());

    m_panel->Hide();
    m_grid->Show();
    auto* rows = new wxBoxSizer(wxVERTICAL);
    for (std::uint32_t id : {330u, 331u, 334u, 342u, 343u, 347u, 361u})
        Place(Prepare(id, m_grid), rows);
    m_grid->SetSizer(rows);
    m_frame->GetSizer()->Add(m_grid, wxSizerFlags(1).Expand());
    m_frame->SetClientSize(wxSize(560, m_grid->GetBestSize().GetHeight() + 10));
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_grid, "color_general_panel_rows").empty());
}
