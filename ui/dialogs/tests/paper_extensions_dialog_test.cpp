#include "ui/dialogs/paper_extensions_dialog.h"

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include "core/paper/custom_papers.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/private_cupsd.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/named_controls.h"
#include "tests/support/gui/modal_keys.h"
#include "ui/dialogs/tests/main_dialog_test_support.h"
#include "util/config/preference_folders.h"

namespace {

// The queue's papers: two standard sizes and one the queue names itself.
std::string QueuePpd()
{
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
           "*ModelName: \"Test\"\n*NickName: \"Test\"\n"
           "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"\"\n*PageSize A3: \"\"\n"
           "*PageSize Poster: \"\"\n*CloseUI: *PageSize\n"
           "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595 842\"\n*PaperDimension A3: \"842 1191\"\n"
           "*PaperDimension Poster: \"1000 1500\"\n";
}

// Millimetres in the dialog's unit.
constexpr unsigned int Mm(unsigned int millimetres)
{
    return millimetres * sc_customSizeDenominator;
}

class PaperExtensionsDialogTest : public MainDialogTest {
protected:
    static void SetUpTestSuite()
    {
        s_cupsd = std::make_unique<PdPrivateCupsd>();
        PdPrivateCupsd::Setup setup;
        setup.queues = {{"X7700_queue", "", "socket://127.0.0.1", QueuePpd()}};
        s_started = s_cupsd->Start(setup, s_error);
    }
    static void TearDownTestSuite() { s_cupsd.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_started) << s_error;
        m_server = std::make_unique<PdScopedCupsServer>(s_cupsd->Server());
        MainDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        std::ofstream(m_preferences.Path() + "/user/print-custom-papers.ini")
            << "[Mine]\nname=Mine\nwidth=500\nheight=700\n";
        Model().GetCurrentMeasureUnit().SetVal(0);
        Model().SetUiModeFlags(PdAppModel::UiModeFlags_t());
        Model().UpdatePapers();
        AddCustomSizePanel::ResetForTests();
        PerfectBindCustomSizePanel::ResetForTests();
        TrimLineCustomSizePanel::ResetForTests();
    }
    void TearDown() override
    {
        MainDialogTest::TearDown();
        Model().GetNormalPaperList().clear();
        Model().GetTrimLinePaperList().clear();
        m_server.reset();
    }

    PdAppModel& Model() { return m_host.GetUiContext()->GetModel(); }
    PdCoreData& Record() { return Model().GetCoreData(); }
    std::unique_ptr<PaperExtensionsDialog> Open(ShowCustomSizeDialogKind_e kind)
    {
        auto dialog = std::make_unique<PaperExtensionsDialog>(nullptr, &m_host, kind);
        EXPECT_TRUE(dialog->IsValid());
        return dialog;
    }
    static CustomSizePanel* PageOf(const PaperExtensionsDialog& dialog)
    {
        for (CustomSizePanel* page : {static_cast<CustomSizePanel*>(dialog.GetAddPage()),
                                      static_cast<CustomSizePanel*>(dialog.GetPerfectBindPage()),
                                      static_cast<CustomSizePanel*>(dialog.GetTrimLinePage())})
            if (page != nullptr)
                return page;
        return nullptr;
    }
    static void Click(wxWindow* button)
    {
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    static void ChooseUnit(CustomSizePanel& page, UnitMode_e mode)
    {
        PdCcRadioButton* button = page.GetUnitButton(mode);
        ASSERT_NE(button, nullptr);
        button->SetValue(true, true);
    }
    static void Enter(CustomSizePanel& page, unsigned int width, unsigned int height)
    {
        page.GetWidthSpin()->SetValue(static_cast<int>(width), true);
        page.GetHeightSpin()->SetValue(static_cast<int>(height), true);
    }
    std::list<PdPageSizeData> StoredPapers() const
    {
        std::list<PdPageSizeData> papers;
        PdReadCustomPaperSizes(papers);
        return papers;
    }
    bool RecordIs(const PdCoreData& record)
    {
        return std::memcmp(record.GetImage(), Record().GetImage(), sizeof(PdCoreData)) == 0;
    }
    // A recorded change of an unrelated feature, so that the next one gets an entry of its own; the
    // history's length after it.
    std::size_t MarkHistory()
    {
        const unsigned int copies = Record().Member<DtNumCopies>().Val();
        Model().Set<DtNumCopies>(static_cast<PdSetValueOf<DtNumCopies>::type>(copies == 2 ? 3 : 2));
        return Model().GetUndoHistory().size();
    }
    bool OneChangeLedBy(const PdDataTrait& feature, std::size_t mark)
    {
        return Model().GetUndoHistory().size() == mark + 1 &&
               Model().GetUndoHistory().back().trait == PdDataTraitReference(feature);
    }

    std::unique_ptr<PdScopedCupsServer> m_server;
    static std::unique_ptr<PdPrivateCupsd> s_cupsd;
    static bool s_started;
    static std::string s_error;
};

std::unique_ptr<PdPrivateCupsd> PaperExtensionsDialogTest::s_cupsd;
bool PaperExtensionsDialogTest::s_started = false;
std::string PaperExtensionsDialogTest::s_error;

TEST_F(PaperExtensionsDialogTest, EachKindShowsOnlyItsPageTitledByItWithoutTabs)
{
    const struct {
        ShowCustomSizeDialogKind_e kind;
        const char* title;
        const char* ok;
        const char* screenshot;
    } kinds[] = {
        {ShowCustomSizeDialog_AddCustomPaper, "Add Custom Size", "Add", "custom_size_add"},
        {ShowCustomSizeDialog_PerfectBindCover, "Cover Custom Size Settings", "OK", "custom_size_cover"},
        {ShowCustomSizeDialog_TrimLine, "Trim Line Custom Size Settings", "OK", "custom_size_trim_line"},
    };
    for (const auto& k : kinds) {
        std::unique_ptr<PaperExtensionsDialog> dialog = Open(k.kind);
        ASSERT_TRUE(dialog->IsValid()) << k.title;
        EXPECT_EQ(dialog->GetTitle(), k.title);
        EXPECT_EQ(dialog->GetPostScriptPage(), nullptr);
        EXPECT_EQ(dialog->GetAddPage() != nullptr, k.kind == ShowCustomSizeDialog_AddCustomPaper) << k.title;
        EXPECT_EQ(dialog->GetPerfectBindPage() != nullptr, k.kind == ShowCustomSizeDialog_PerfectBindCover) << k.title;
        EXPECT_EQ(dialog->GetTrimLinePage() != nullptr, k.kind == ShowCustomSizeDialog_TrimLine) << k.title;
        CustomSizePanel* page = PageOf(*dialog);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(dialog->GetNotebook()->IsShown()) << "no tabs";
        EXPECT_EQ(dialog->GetNotebook()->GetPageCount(), 0u);
        EXPECT_NE(page->GetParent(), dialog->GetNotebook());
        EXPECT_TRUE(page->IsSelected());
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), k.ok);
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");
        EXPECT_EQ(TlFindWindowByNameAndClass(page->GetBaseName() + "_LBL_WIDTH", page, nullptr)->GetLabel(), "Width");
        EXPECT_EQ(page->GetUnitButton(UnitMode_Inch)->GetLabel(), "inch");
        dialog->Show();
        // Everything the page holds lies within it.
        for (wxWindow* child : page->GetChildren())
            if (child->IsShown())
                EXPECT_LE(child->GetRect().GetRight(), page->GetClientSize().GetWidth()) << child->GetName();
        PdSaveScreenshot(dialog.get(), k.screenshot);
        dialog->Hide();
    }
}

TEST_F(PaperExtensionsDialogTest, TheUnitsAreOneTableAndEveryLengthShowsWithTheUnitsDecimals)
{
    const std::array<UiModeData, 4>& table = GetUiModeTable();
    const struct {
        UnitMode_e mode;
        std::uint32_t unitLength;
        std::uint64_t fewest;
        std::uint64_t most;
        std::uint32_t steps;
    } expected[] = {{UnitMode_Mm, 9000, 1, 1, 10},
                    {UnitMode_Cm, 90000, 2, 2, 100},
                    {UnitMode_Inch, 228600, 2, 3, 100},
                    {UnitMode_Pt, 3175, 0, 0, 1}};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].mode, expected[i].mode);
        EXPECT_EQ(table[i].unitLength, expected[i].unitLength) << i;
        EXPECT_EQ(table[i].fewestDecimals, expected[i].fewest) << i;
        EXPECT_EQ(table[i].mostDecimals, expected[i].most) << i;
        EXPECT_EQ(table[i].stepDivisor, expected[i].steps) << i;
        EXPECT_EQ(&GetUiModeData(expected[i].mode), &table[i]);
    }
    EXPECT_EQ(&GetUiModeData(UnitMode_None), &table[0]) << "no unit chosen reads as millimetres";

    const struct {
        unsigned int length;
        UnitMode_e mode;
        const char* text;
    } lengths[] = {
        {Mm(210), UnitMode_Mm, "210.0"},   {Mm(210), UnitMode_Cm, "21.00"},
        {Mm(210), UnitMode_Inch, "8.268"}, {Mm(2159) / 10, UnitMode_Inch, "8.50"},
        {Mm(100), UnitMode_Inch, "3.937"}, {Mm(210), UnitMode_Pt, "595"},
        {Mm(1300), UnitMode_Mm, "1300.0"}, {Mm(3302) / 10, UnitMode_Inch, "13.00"},
    };
    for (const auto& l : lengths)
        EXPECT_EQ(UiModeDataFormatter::FormatValue(l.length, sc_customSizeDenominator, GetUiModeData(l.mode)), l.text)
            << l.length << " in mode " << l.mode;
    EXPECT_EQ(UiModeDataFormatter::GetFormatedString(Mm(210), Mm(297), sc_customSizeDenominator, table[0]),
              "(210.0 x 297.0)");
}

TEST_F(PaperExtensionsDialogTest, TheRangeAndTheCurrentSizeFollowTheUnit)
{
    std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
    CustomSizePanel& page = *dialog->GetAddPage();
    EXPECT_EQ(page.GetWidthUnitLabel()->GetLabel(), wxString::FromUTF8("mm [100.0\xE2\x80\xA6"
                                                                       "330.2]"));
    EXPECT_EQ(page.GetHeightUnitLabel()->GetLabel(), wxString::FromUTF8("mm [139.7\xE2\x80\xA6"
                                                                        "1300.0]"));
    EXPECT_TRUE(page.GetUnitButton(UnitMode_Mm)->GetValue());
    Enter(page, Mm(210), Mm(297));
    EXPECT_EQ(page.GetCurrentSizeLabel(UnitMode_Mm)->GetLabel(), "(210.0 x 297.0)");
    EXPECT_EQ(page.GetCurrentSizeLabel(UnitMode_Cm)->GetLabel(), "(21.00 x 29.70)");
    EXPECT_EQ(page.GetCurrentSizeLabel(UnitMode_Inch)->GetLabel(), "(8.268 x 11.693)");
    EXPECT_EQ(page.GetCurrentSizeLabel(UnitMode_Pt)->GetLabel(), "(595 x 842)");

    ChooseUnit(page, UnitMode_Inch);
    EXPECT_EQ(page.GetWidthUnitLabel()->GetLabel(), wxString::FromUTF8("inch [3.937\xE2\x80\xA6"
                                                                       "13.00]"));
    EXPECT_TRUE(page.GetUnitButton(UnitMode_Inch)->GetValue());
    EXPECT_FALSE(page.GetUnitButton(UnitMode_Mm)->GetValue());
    EXPECT_EQ(page.GetWidthSpin()->GetTextPart()->GetValue(), "8.268");
    EXPECT_EQ(page.GetWidthSpin()->GetValue(), static_cast<int>(Mm(210))) << "a unit switch keeps the value";
    ChooseUnit(page, UnitMode_Pt);
    EXPECT_EQ(page.GetHeightUnitLabel()->GetLabel(), wxString::FromUTF8("pt [396\xE2\x80\xA6"
                                                                        "3685]"));
    EXPECT_EQ(page.GetWidthSpin()->GetTextPart()->GetValue(), "595");

    // The plug-in's trim line may be larger than any paper.
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    std::unique_ptr<PaperExtensionsDialog> trimLine = Open(ShowCustomSizeDialog_TrimLine);
    EXPECT_EQ(trimLine->GetTrimLinePage()->GetWidthUnitLabel()->GetLabel(), wxString::FromUTF8("mm [100.0\xE2\x80\xA6"
                                                                                               "1600.0]"));
    EXPECT_EQ(trimLine->GetTrimLinePage()->GetHeightUnitLabel()->GetLabel(), wxString::FromUTF8("mm [139.7\xE2\x80\xA6"
                                                                                                "2100.0]"));
    std::unique_ptr<PaperExtensionsDialog> cover = Open(ShowCustomSizeDialog_PerfectBindCover);
    EXPECT_EQ(cover->GetPerfectBindPage()->GetWidthUnitLabel()->GetLabel(), wxString::FromUTF8("mm [139.0\xE2\x80\xA6"
                                                                                               "330.2]"));
    EXPECT_EQ(cover->GetPerfectBindPage()->GetHeightUnitLabel()->GetLabel(), wxString::FromUTF8("mm [279.0\xE2\x80\xA6"
                                                                                                "472.0]"));
}

TEST_F(PaperExtensionsDialogTest, EachPageReopensInTheUnitLastChosenOnIt)
{
    {
        std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
        EXPECT_TRUE(dialog->GetAddPage()->GetUnitButton(UnitMode_Mm)->GetValue()) << "metric: millimetres first";
        ChooseUnit(*dialog->GetAddPage(), UnitMode_Pt);
    }
    {
        std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
        CustomSizePanel& page = *dialog->GetAddPage();
        EXPECT_TRUE(page.GetUnitButton(UnitMode_Pt)->GetValue());
        EXPECT_FALSE(page.GetUnitButton(UnitMode_Mm)->GetValue());
        EXPECT_TRUE(page.GetWidthUnitLabel()->GetLabel().StartsWith("pt ["));
    }
    std::unique_ptr<PaperExtensionsDialog> cover = Open(ShowCustomSizeDialog_PerfectBindCover);
    EXPECT_TRUE(cover->GetPerfectBindPage()->GetUnitButton(UnitMode_Mm)->GetValue()) << "another page, its own unit";

    // A process whose first dialog opens for an inch user starts its pages in inches.
    PerfectBindCustomSizePanel::ResetForTests();
    Model().GetCurrentMeasureUnit().SetVal(1);
    Record().Member<DtPerfectBindCustomPageSizeWidth>().SetVal(2159000);
    cover = Open(ShowCustomSizeDialog_PerfectBindCover);
    EXPECT_TRUE(cover->GetPerfectBindPage()->GetUnitButton(UnitMode_Inch)->GetValue());
    EXPECT_EQ(cover->GetPerfectBindPage()->GetWidthSpin()->GetTextPart()->GetValue(), "8.50")
        << "the record's cover width, in two decimals";
}

TEST_F(PaperExtensionsDialogTest, ANewPapersNameMustBeGivenAndNoStandardPapersInAnyCase)
{
    std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
    PdCcTextCtrl* name = dialog->GetAddPage()->GetNameField();
    ASSERT_NE(name, nullptr);
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    const struct {
        const char* name;
        bool enabled;
    } cases[] = {{"", false},    {"A4", false},  {"a4", false},       {"POSTER", true},
                 {"mine", true}, {"Mine", true}, {"New paper", true}, {" ", true}};
    for (const auto& c : cases) {
        name->SetValue(wxString::FromUTF8(c.name), true);
        EXPECT_EQ(ok->IsEnabled(), c.enabled) << "'" << c.name << "'";
    }
    EXPECT_EQ(name->GetMaxLength(), 127u);
}

TEST_F(PaperExtensionsDialogTest, OkAddsThePaperAndMakesItTheTargetSizeAndASameNamedPaperIsReplaced)
{
    for (unsigned int width : {200u, 220u}) {
        const std::size_t mark = MarkHistory();
        wxTEST_DIALOG(ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_AddCustomPaper),
                      ExpectCustomSizeDialog([&](PaperExtensionsDialog& dialog) {
                          CustomSizePanel& page = *dialog.GetAddPage();
                          page.GetNameField()->SetValue("My Paper", true);
                          Enter(page, Mm(width), Mm(300));
                          Click(dialog.FindWindow(wxID_OK));
                          return wxID_OK;
                      }));
        int stored = 0;
        for (const PdPageSizeData& paper : StoredPapers())
            if (std::string(paper.name) == "My Paper") {
                ++stored;
                EXPECT_NEAR(paper.width, width * 1000.0, 1.0);
            }
        EXPECT_EQ(stored, 1) << width;
        EXPECT_EQ(Record().Member<DtTargetPaperSize>().Val(), 28);
        EXPECT_STREQ(Record().Member<DtTargetPaperSizeName>().Val(), "My Paper");
        EXPECT_NEAR(Record().Member<DtCustomTargetPaperSizeWidth>().Val(), width * 10000.0, 10.0);
        EXPECT_TRUE(OneChangeLedBy(Record().Member<DtTargetPaperSizeName>(), mark));
        EXPECT_EQ(AddCustomSizePanel::GetLastDimension(), TlDimension(Mm(width), Mm(300)));
        bool listed = false;
        for (const PdPageSizeData& paper : Model().GetPapers())
            listed = listed || std::string(paper.name) == "My Paper";
        EXPECT_TRUE(listed) << "the paper lists were read again";
    }
    // The next opening starts from the size entered last.
    std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
    EXPECT_EQ(dialog->GetAddPage()->GetWidthSpin()->GetValue(), static_cast<int>(Mm(220)));
}

TEST_F(PaperExtensionsDialogTest, CancelOrClosingChangesNothingAndOkKeepsTheSizeWhenThePaperCannotBeStored)
{
    const PdCoreData before = Record();
    const std::size_t papers = StoredPapers().size();
    std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
    const TlDimension first = AddCustomSizePanel::GetLastDimension();
    dialog->GetAddPage()->GetNameField()->SetValue("Cancelled", true);
    Enter(*dialog->GetAddPage(), Mm(250), Mm(350));
    Click(dialog->FindWindow(wxID_CANCEL));
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
    close.SetEventObject(dialog.get());
    dialog->ProcessWindowEvent(close);
    EXPECT_TRUE(RecordIs(before));
    EXPECT_EQ(StoredPapers().size(), papers);
    EXPECT_EQ(AddCustomSizePanel::GetLastDimension(), first) << "only OK keeps the size";

    for (ShowCustomSizeDialogKind_e kind : {ShowCustomSizeDialog_PerfectBindCover, ShowCustomSizeDialog_TrimLine}) {
        std::unique_ptr<PaperExtensionsDialog> other = Open(kind);
        Enter(*PageOf(*other), Mm(250), Mm(350));
        Click(other->FindWindow(wxID_CANCEL));
        EXPECT_TRUE(RecordIs(before)) << kind;
    }

    // A user's preferences folder that cannot be made: the paper is not stored, the size is kept.
    const std::string blocker = m_preferences.Path() + "/not-a-folder";
    std::ofstream(blocker) << "file";
    TlSetUserPreferencesFolder(blocker + "/user");
    Enter(*dialog->GetAddPage(), Mm(260), Mm(360));
    Click(dialog->FindWindow(wxID_OK));
    EXPECT_TRUE(RecordIs(before)) << "no target without a stored paper";
    EXPECT_EQ(AddCustomSizePanel::GetLastDimension(), TlDimension(Mm(260), Mm(360)));
}

TEST_F(PaperExtensionsDialogTest, CoverAndTrimLineOkSetTheirGroupsInOneRecordedChange)
{
    Record().Member<DtPerfectBindPaperSize>().SetVal(1);
    std::size_t mark = MarkHistory();
    wxTEST_DIALOG(ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_PerfectBindCover),
                  ExpectCustomSizeDialog([&](PaperExtensionsDialog& dialog) {
                      Enter(*dialog.GetPerfectBindPage(), Mm(200), Mm(300));
                      Click(dialog.FindWindow(wxID_OK));
                      return wxID_OK;
                  }));
    EXPECT_EQ(Record().Member<DtPerfectBindPaperSize>().Val(), 0);
    EXPECT_EQ(Record().Member<DtPerfectBindCustomPageSizeWidth>().Val(), 2000000u);
    EXPECT_EQ(Record().Member<DtPerfectBindCustomPageSizeHeight>().Val(), 3000000u);
    EXPECT_TRUE(OneChangeLedBy(Record().Member<DtPerfectBindPaperSize>(), mark));

    Record().Member<DtTrimLineSizeName>().SetVal("Named");
    Record().Member<DtTrimLineSize>().SetVal(27);
    mark = MarkHistory();
    wxTEST_DIALOG(ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_TrimLine),
                  ExpectCustomSizeDialog([&](PaperExtensionsDialog& dialog) {
                      Enter(*dialog.GetTrimLinePage(), Mm(250), Mm(400));
                      Click(dialog.FindWindow(wxID_OK));
                      return wxID_OK;
                  }));
    EXPECT_EQ(Record().Member<DtTrimLineSize>().Val(), PdTrimLineSize_Custom);
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(), 2500000u);
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeHeight>().Val(), 4000000u);
    EXPECT_STREQ(Record().Member<DtTrimLineSizeName>().Val(), "");
    EXPECT_TRUE(OneChangeLedBy(Record().Member<DtTrimLineSize>(), mark));
}

TEST_F(PaperExtensionsDialogTest, TheTrimLinePageStartsFromTheRecordsTrimLineSize)
{
    Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_A3);
    std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_TrimLine);
    EXPECT_EQ(dialog->GetTrimLinePage()->GetCurrentSizeLabel(UnitMode_Mm)->GetLabel(), "(297.0 x 420.2)")
        << "the queue's A3 (842 x 1191 pt), not the table's";
    Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_Custom);
    Record().Member<DtTrimLineCustomPageSizeWidth>().SetVal(1234000);
    Record().Member<DtTrimLineCustomPageSizeHeight>().SetVal(2345000);
    dialog = Open(ShowCustomSizeDialog_TrimLine);
    EXPECT_EQ(dialog->GetTrimLinePage()->GetCurrentSizeLabel(UnitMode_Mm)->GetLabel(), "(123.4 x 234.5)");
    Record().Member<DtPerfectBindCustomPageSizeWidth>().SetVal(2000000);
    Record().Member<DtPerfectBindCustomPageSizeHeight>().SetVal(3000000);
    dialog = Open(ShowCustomSizeDialog_PerfectBindCover);
    EXPECT_EQ(dialog->GetPerfectBindPage()->GetCurrentSizeLabel(UnitMode_Mm)->GetLabel(), "(200.0 x 300.0)");
}

TEST_F(PaperExtensionsDialogTest, ReturnInASpinControlOrTheNameFieldActsAsOk)
{
    std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
    CustomSizePanel& page = *dialog->GetAddPage();
    page.GetNameField()->SetValue("Entered", true);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, page.GetNameField()->GetId());
    enter.SetEventObject(page.GetNameField());
    page.GetNameField()->ProcessWindowEvent(enter);
    bool stored = false;
    for (const PdPageSizeData& paper : StoredPapers())
        stored = stored || std::string(paper.name) == "Entered";
    EXPECT_TRUE(stored);

    // Return with a width typed and not yet taken: the typed width is what OK sets.
    std::unique_ptr<PaperExtensionsDialog> trimLine = Open(ShowCustomSizeDialog_TrimLine);
    CustomSizePanel& trimPage = *trimLine->GetTrimLinePage();
    trimPage.GetWidthSpin()->GetTextPart()->ChangeValue("222.2");
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = WXK_RETURN;
    key.SetEventObject(trimPage.GetWidthSpin()->GetTextPart());
    trimPage.GetWidthSpin()->GetTextPart()->ProcessWindowEvent(key);
    EXPECT_EQ(Record().Member<DtTrimLineSize>().Val(), PdTrimLineSize_Custom);
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(), 2222000u);
}

// The keys as a user presses them through the X server: on the page that adds a custom size, with
// a name typed and the keyboard in the name field, Escape cancels and stores nothing and Enter is
// OK; on the trim line page with a width typed and the keyboard in the width, Enter takes that width
// with OK and Escape cancels.
TEST_F(PaperExtensionsDialogTest, EscapeCancelsAndEnterConfirmsWithTheKeyboardInAField)
{
    const auto storedNamed = [this](const char* name) {
        for (const PdPageSizeData& paper : StoredPapers())
            if (std::string(paper.name) == name)
                return true;
        return false;
    };
    const auto inNameField = [](wxDialog& dialog) -> wxWindow* {
        return static_cast<PaperExtensionsDialog&>(dialog).GetAddPage()->GetNameField();
    };
    const auto inWidth = [](wxDialog& dialog) -> wxWindow* {
        return static_cast<PaperExtensionsDialog&>(dialog).GetTrimLinePage()->GetWidthSpin()->GetTextPart();
    };
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        SCOPED_TRACE(key);
        const char* name = key == WXK_ESCAPE ? "Escaped" : "Entered";
        PdKeyInDialog press;
        press.focus = inNameField;
        press.before = [name](wxDialog& dialog) {
            static_cast<PaperExtensionsDialog&>(dialog).GetAddPage()->GetNameField()->SetValue(name, true);
        };
        press.key = key;
        const PdKeyInDialogResult run =
            PdPressKeyInModalDialog([this] { ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_AddCustomPaper); }, press);
        ASSERT_TRUE(run.shown) << run.problem;
        EXPECT_FALSE(run.stayedOpen);
        EXPECT_EQ(storedNamed(name), key == WXK_RETURN);

        const PdCoreData before = Record();
        press.focus = inWidth;
        press.before = [](wxDialog& dialog) {
            static_cast<PaperExtensionsDialog&>(dialog).GetTrimLinePage()->GetWidthSpin()->GetTextPart()->ChangeValue(
                "222.2");
        };
        const PdKeyInDialogResult trimRun =
            PdPressKeyInModalDialog([this] { ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_TrimLine); }, press);
        ASSERT_TRUE(trimRun.shown) << trimRun.problem;
        EXPECT_FALSE(trimRun.stayedOpen);
        if (key == WXK_ESCAPE) {
            EXPECT_TRUE(RecordIs(before));
        } else {
            EXPECT_EQ(Record().Member<DtTrimLineSize>().Val(), PdTrimLineSize_Custom);
            EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(), 2222000u);
        }
    }
}

TEST_F(PaperExtensionsDialogTest, ASecondCallWhileTheDialogIsShownDoesNothing)
{
    int shown = 0;
    wxTEST_DIALOG(ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_TrimLine),
                  ExpectCustomSizeDialog([&](PaperExtensionsDialog&) {
                      ++shown;
                      // A second dialog would be a modal run the test does not expect, and fail it.
                      ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_AddCustomPaper);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(shown, 1);
    ShowCustomSizeDialog(nullptr, ShowCustomSizeDialog_TrimLine);
    // Once closed, it opens again.
    wxTEST_DIALOG(ShowCustomSizeDialog(&m_host, ShowCustomSizeDialog_TrimLine),
                  ExpectCustomSizeDialog([&](PaperExtensionsDialog&) {
                      ++shown;
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(shown, 2);
}

TEST_F(PaperExtensionsDialogTest, APagesBestWidthSwapsTheUnitLabelsForTheWidestUnitWithItsCurrentSize)
{
    std::unique_ptr<PaperExtensionsDialog> dialog = Open(ShowCustomSizeDialog_AddCustomPaper);
    CustomSizePanel& page = *dialog->GetAddPage();
    page.InvalidateBestSize();
    const int sizerWidth = page.GetSizer()->GetMinSize().GetWidth();
    const int unitLabels = std::max(page.GetWidthUnitLabel()->GetBestSize().GetWidth(),
                                    page.GetHeightUnitLabel()->GetBestSize().GetWidth());
    int widest = 0;
    for (UnitMode_e mode : {UnitMode_Mm, UnitMode_Cm, UnitMode_Inch, UnitMode_Pt}) {
        wxStaticText* current = page.GetCurrentSizeLabel(mode);
        const int label = std::max(current->GetMinSize().GetWidth(), current->GetBestSize().GetWidth());
        widest = std::max(widest, page.GetUnitButton(mode)->GetBestSize().GetWidth() + label);
    }
    EXPECT_EQ(page.GetBestSize().GetWidth(), sizerWidth - unitLabels + widest);
    // Each current-size label is wide enough for any size in its unit.
    const wxString largest = UiModeDataFormatter::GetFormatedString(Mm(3302) / 10, Mm(1300), sc_customSizeDenominator,
                                                                    GetUiModeData(UnitMode_Inch));
    EXPECT_GE(page.GetCurrentSizeLabel(UnitMode_Inch)->GetMinSize().GetWidth(),
              page.GetCurrentSizeLabel(UnitMode_Inch)->GetTextExtent(largest).GetWidth());
}

}  // namespace
