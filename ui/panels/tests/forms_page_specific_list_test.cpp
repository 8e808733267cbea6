// The forms panel's page-specific list under the test X server: pages typed for one row taken from
// the others (with the rows' colours while typing), the stored value and its companions, the rows
// rebuilt from the record as the filter and the printer's list change, the page cells' limits,
// and the list the read-only and plug-in modes cannot edit.

#include "ui/panels/forms_panel.h"

#include <gtest/gtest.h>
#include <wx/settings.h>

#include "tests/support/gui/choice_pop_up.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/panels/tests/forms_panel_test_support.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/text_ctrl.h"

namespace {

using List = TlCcListCtrl;
using Values_t = std::vector<unsigned long>;

class FormsListTest : public FormsPanelTest {
protected:
    static constexpr unsigned long sc_formColumn = 0;
    static constexpr unsigned long sc_pagesColumn = 1;

    // Record order of the companions: resolution, screening, colour mode.
    Values_t Companions()
    {
        return {Record().Member<DtPageSpecificFormsResolution>().Val(),
                Record().Member<DtPageSpecificFormsScreeningMode>().Val(),
                Record().Member<DtPageSpecificFormsColorMode>().Val()};
    }
    TlCcTextCtrl* OpenPages(unsigned long row)
    {
        List()->CreateTextCtrl(row, sc_pagesColumn);
        return dynamic_cast<TlCcTextCtrl*>(List()->GetEditor());
    }
    // Typed into the open pages editor, as each keystroke reports it.
    void Type(TlCcTextCtrl* editor, const wxString& text)
    {
        editor->ChangeValue(text);
        wxKeyEvent up(wxEVT_KEY_UP);
        up.m_keyCode = 'x';
        editor->GetEventHandler()->ProcessEvent(up);
    }
    static void Enter(TlCcTextCtrl* editor)
    {
        wxKeyEvent enter(wxEVT_CHAR);
        enter.m_keyCode = WXK_RETURN;
        editor->GetEventHandler()->ProcessEvent(enter);
    }
    // The row's colour as the list shows it, at the right end of its form cell.
    wxColour RowColour(unsigned long row)
    {
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        const std::vector<wxColour> pixels = CaptureWindow(List());
        wxRect cell;
        if (pixels.empty() || !List()->GetItemRect(row, sc_formColumn, cell))
            return wxColour();
        return PixelAt(pixels, List(), cell.GetRight() - 4, cell.GetTop() + 3);
    }
    static wxColour Window() { return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW); }
    // A click at the cell's left, as the mouse makes it.
    void ClickCell(unsigned long row, unsigned long column)
    {
        wxRect cell;
        ASSERT_TRUE(List()->GetItemRect(row, column, cell));
        for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent click(type);
            click.SetPosition(cell.GetPosition() + wxPoint(4, cell.GetHeight() / 2));
            click.SetEventObject(List());
            List()->GetEventHandler()->ProcessEvent(click);
        }
    }
    // The spy of the features the next change asks for.
    std::list<PdDataTraitReference> m_requested;
    unsigned long SpyOnRequests(const PdDataTrait& trait)
    {
        return m_model->BindSecondary(
            trait, PdNewFunctionListener<SecondaryCoreDataListener>(
                       +[](CoreDataUpdateFlags_t, std::pair<PdAppModel*, std::list<PdDataTraitReference>*>& data) {
                           if (auto traits = data.first->GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits))
                               *data.second = *traits;
                       },
                       std::make_pair(m_model, &m_requested)));
    }
    bool WasRequested(const PdDataTrait& trait) const
    {
        return std::find(m_requested.begin(), m_requested.end(), PdDataTraitReference(trait)) != m_requested.end();
    }
};

TEST_F(FormsListTest, PagesTypedForOneRowTakeTheRowOfAFormLeftWithoutPages)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    StoreAndRebuild(MakeList({{4, "1-10"}, {5, "20"}}));
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Letterhead:1-10", "Invoice:20"}));
    TlCcTextCtrl* editor = OpenPages(0);
    ASSERT_NE(editor, nullptr);
    Type(editor, "5-20");
    EXPECT_EQ(RowColour(1), wxColour(255, 0, 0)) << "nothing would remain of form 5";
    Enter(editor);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Letterhead:5-20"});
    EXPECT_EQ(Entries(StoredList()), std::vector<std::string>{"4:5-20"});
    EXPECT_EQ(RowColour(0), Window());
}

TEST_F(FormsListTest, PagesTypedForOneRowAreTakenFromTheOthers)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    StoreAndRebuild(MakeList({{4, "1-10"}, {5, "12"}}));
    TlCcTextCtrl* editor = OpenPages(1);
    ASSERT_NE(editor, nullptr);
    Type(editor, "4");
    EXPECT_EQ(RowColour(0), wxColour(255, 128, 0)) << "form 4 keeps pages";
    Type(editor, "30");
    EXPECT_EQ(RowColour(0), Window()) << "no page in common";
    Type(editor, "4");
    Enter(editor);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Letterhead:1-3,5-10", "Invoice:4"}));
    EXPECT_EQ(Entries(StoredList()), (std::vector<std::string>{"4:1-3,5-10", "5:4"}));
    EXPECT_EQ(RowColour(0), Window());
    // A cancelled edit colours by the row's own pages again.
    editor = OpenPages(1);
    ASSERT_NE(editor, nullptr);
    Type(editor, "1-10");
    EXPECT_EQ(RowColour(0), wxColour(255, 0, 0));
    List()->FinishControl(List::eFinishCancel);
    EXPECT_EQ(RowColour(0), Window());
}

TEST_F(FormsListTest, TheStoredValueCarriesTheJobsCompanionsAndAnEmptyListNone)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    ASSERT_TRUE(m_panel->Pps2CoreData(MakeList({{4, "1-2"}})));
    // Automatic colour is stored as colour.
    EXPECT_EQ(Companions(), (Values_t{PdResolution_1200dpi, PdScreeningMode_Fixed, PdColorMode_Color}));
    StartNewUndoStep();
    m_panel->UpdateForms(PdFormsPanelAccess::UpdateForms_FromCache);
    ASSERT_EQ(Rows(), std::vector<std::string>{"Letterhead:1-2"});

    // "Off" in the form cell deletes the row; the empty list has count 0 and companions 2, 2, 3.
    List()->CreateChoice(0, sc_formColumn);
    auto* editor = dynamic_cast<PdCcFormChoice*>(List()->GetEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetString(0), "Off");
    ASSERT_TRUE(PdChooseInOpenPopUp(editor, 0));
    YieldUntil([this] { return List()->GetItemCount() == 0; });
    EXPECT_TRUE(Rows().empty());
    const DtPageSpecificForms& stored = Record().Member<DtPageSpecificForms>();
    EXPECT_TRUE(std::all_of(stored.Val(), stored.Val() + DtPageSpecificForms::sc_count,
                            [](unsigned char byte) { return byte == 0; }));
    EXPECT_EQ(Companions(), (Values_t{2, 2, 3}));
}

TEST_F(FormsListTest, ATrailerChoiceAddsARowAndOpensItsPages)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    StoreAndRebuild(MakeList({{4, "1-2"}}));
    const unsigned long trailer = List()->GetItemCount();
    ASSERT_TRUE(List()->IsTrailerItem(trailer));
    List()->CreateChoice(trailer, sc_pagesColumn);
    auto* editor = dynamic_cast<PdCcFormChoice*>(List()->GetEditor());
    ASSERT_NE(editor, nullptr);
    // The form of another row and those the filter rejects cannot be chosen.
    const int letterhead = ItemOfForm(editor, 4);
    const int invoice = ItemOfForm(editor, 5);
    ASSERT_GT(letterhead, 0);
    EXPECT_TRUE(editor->IsItemDisabled(letterhead));
    EXPECT_TRUE(editor->IsItemDisabled(ItemOfForm(editor, 6)));
    EXPECT_FALSE(editor->IsItemDisabled(invoice));
    TakeTargets();
    ASSERT_TRUE(PdChooseInOpenPopUp(editor, static_cast<unsigned int>(invoice)));
    ASSERT_TRUE(YieldUntil([this] { return dynamic_cast<TlCcTextCtrl*>(List()->GetEditor()) != nullptr; }));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Letterhead:1-2", "Invoice:"}));
    EXPECT_EQ(m_panel->GetPreview().GetFormData()->id, 5u) << "the chosen form";
    EXPECT_EQ(m_panel->GetPreview().GetSourceOfPreview(), List());
    EXPECT_EQ(m_panel->GetLastValidPpsFormsData()->id, 4u) << "the new row has no pages yet";
    auto* pages = dynamic_cast<TlCcTextCtrl*>(List()->GetEditor());
    Type(pages, "7");
    Enter(pages);
    EXPECT_EQ(Entries(StoredList()), (std::vector<std::string>{"4:1-2", "5:7"}));
    EXPECT_EQ(m_panel->GetLastValidPpsFormsData()->id, 5u);
    // A click on a row previews its form.
    ClickCell(0, sc_formColumn);
    List()->FinishControl(List::eFinishCancel);
    EXPECT_EQ(m_panel->GetPreview().GetFormData()->id, 4u);
}

TEST_F(FormsListTest, RowsFollowTheFilterAndThePrintersList)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Form 7 is a 600 dpi form: the rebuild drops it from the record, form 99 is not on the printer
    // and keeps its entry without a row.
    StoreAndRebuild(MakeList({{4, "1-2"}, {7, "3"}, {99, "5"}, {5, "8"}}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Letterhead:1-2", "Invoice:8"}));
    EXPECT_EQ(Entries(StoredList()), (std::vector<std::string>{"4:1-2", "99:5", "5:8"}));
    // The next edit stores the rows alone.
    TlCcTextCtrl* editor = OpenPages(0);
    ASSERT_NE(editor, nullptr);
    Type(editor, "1-3");
    Enter(editor);
    EXPECT_EQ(Entries(StoredList()), (std::vector<std::string>{"4:1-3", "5:8"}));

    // A change of the job's resolution takes the 1200 dpi rows away, in the record too.
    StartNewUndoStep();
    m_model->Set<DtResolution>(PdResolution_600dpi);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(StoredList().empty());
    ASSERT_TRUE(m_panel->Pps2CoreData(MakeList({{7, "1"}})));
    EXPECT_EQ(Companions()[0], static_cast<unsigned long>(PdResolution_600dpi));
}

// A record taken whole (loaded settings) brings its own rows, and the preview of a form that the
// record no longer chooses anywhere is cleared: the whole record's notification refreshes the
// panel as a change of the filter's features does.
TEST_F(FormsListTest, ARecordTakenWholeBringsItsRowsAndClearsAGonePreview)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    Choose(JobFormChoice(), 4);
    ASSERT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTFORMNAME")->GetLabel(), "Letterhead");
    PdCoreData loaded = PdGetCoreDefaults();
    {
        PdFormRanges_t list = MakeList({{5, "2-3"}});
        unsigned char image[DtPageSpecificForms::sc_count] = {};
        ASSERT_TRUE(PdEncodeFromList(list, image, sizeof image, nullptr));
        loaded.Member<DtPageSpecificForms>().Set(image);
        loaded.Member<DtPageSpecificFormsResolution>().SetVal(PdResolution_1200dpi);
        loaded.Member<DtPageSpecificFormsScreeningMode>().SetVal(PdScreeningMode_Fixed);
        loaded.Member<DtPageSpecificFormsColorMode>().SetVal(PdColorMode_Color);
    }
    m_model->SetPlatformDataAndCoreData(nullptr, &loaded, PdAppModel::SetPlatCoreDataFlags_t());
    m_panel->SettingsLoaded(true);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Invoice:2-3"});
    EXPECT_EQ(m_panel->GetPreview().GetFormData()->id, 5u) << "the list's form";

    m_model->SetPlatformDataAndCoreData(nullptr, &PdGetCoreDefaults(), PdAppModel::SetPlatCoreDataFlags_t());
    m_panel->SettingsLoaded(true);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(m_panel->GetPreview().GetFormData(), nullptr);
    EXPECT_EQ(Find<wxStaticText>("FORMS_LBL_CURRENTFORMNAME")->GetLabel(), "");
    EXPECT_FALSE(Find<wxButton>("FORMS_BTN_COPYTOCLIPBOARD")->IsEnabled());
}

TEST_F(FormsListTest, PageCellsTakePageTextWithinItsLimits)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    StoreAndRebuild(MakeList({{4, "1"}, {5, "2"}}));
    TlCcTextCtrl* editor = OpenPages(0);
    ASSERT_NE(editor, nullptr);
    auto* validator = dynamic_cast<TlExtendedTextValidator*>(editor->GetValidator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(wxString("1-3; 5,x7"), validator), "1-3; 5,7");
    EXPECT_EQ(editor->GetMaxLength(), 2549u);
    EXPECT_EQ(editor->GetStringSelection(), editor->GetValue());
    Type(editor, "0,3-12000");
    Enter(editor);
    const PdFormRanges_t stored = StoredList();
    ASSERT_EQ(stored.size(), 2u);
    for (const PdPageRange& range : stored.front().ranges) {
        EXPECT_GE(range.from, 1u);
        EXPECT_LE(range.to, 9999u);
    }
    EXPECT_EQ(Rows().front(), "Letterhead:" + PdRangesToString(stored.front().ranges, nullptr, nullptr));

    // A list whose printer-language text needs four lines turns every row red until pages go.
    wxString many;
    for (unsigned page = 1001; page < 1400; page += 2)
        many += wxString::Format("%u,", page);
    editor = OpenPages(0);
    Type(editor, many);
    Enter(editor);
    EXPECT_EQ(StoredList().front().ranges.size(), 200u);
    EXPECT_EQ(RowColour(0), wxColour(255, 0, 0));
    EXPECT_EQ(RowColour(1), wxColour(255, 0, 0));
    editor = OpenPages(0);
    Type(editor, "1001-1399");
    Enter(editor);
    EXPECT_EQ(RowColour(0), Window());
    EXPECT_EQ(RowColour(1), Window());

    // A list too long for the record is not stored, and the rows show that in red.
    many.clear();
    for (unsigned page = 1; page < 600; page += 2)
        many += wxString::Format("%u,", page);
    const std::vector<std::string> before = Entries(StoredList());
    editor = OpenPages(0);
    Type(editor, many);
    Enter(editor);
    EXPECT_EQ(Entries(StoredList()), before);
    EXPECT_EQ(RowColour(1), wxColour(255, 0, 0));
}

TEST_F(FormsListTest, EqualBytesRewriteOnlyTheCompanions)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const PdFormRanges_t list = MakeList({{4, "1-2"}});
    ASSERT_TRUE(m_panel->Pps2CoreData(list));
    StartNewUndoStep();
    Record().Member<DtPageSpecificFormsColorMode>().SetVal(PdColorMode_GrayScale);
    // The colour companion changes, so that the spy on it hears the change.
    const unsigned long spy = SpyOnRequests(Record().Member<DtPageSpecificFormsColorMode>());
    ASSERT_TRUE(m_panel->Pps2CoreData(list));
    m_model->Unbind(spy);
    EXPECT_FALSE(WasRequested(Record().Member<DtPageSpecificForms>()));
    EXPECT_TRUE(WasRequested(Record().Member<DtPageSpecificFormsResolution>()));
    EXPECT_TRUE(WasRequested(Record().Member<DtPageSpecificFormsScreeningMode>()));
    EXPECT_TRUE(WasRequested(Record().Member<DtPageSpecificFormsColorMode>()));
    EXPECT_EQ(Companions()[2], static_cast<unsigned long>(PdColorMode_Color));
}

TEST_F(FormsListTest, TheReadOnlyAndPlugInModesLeaveNothingToEdit)
{
    for (const PdAppModel::UiModeFlags_e mode : {PdAppModel::UiMode_ReadOnly, PdAppModel::UiMode_Plix}) {
        SCOPED_TRACE(mode);
        m_model->GetCoreData() = PdGetCoreDefaults();
        ASSERT_NE(Load(), nullptr);
        ASSERT_TRUE(m_panel->Pps2CoreData(MakeList({{4, "1-2"}, {5, "3"}})));
        m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(mode));
        Activate();
        ASSERT_EQ(List()->GetItemCount(), 2u);
        EXPECT_EQ(List()->GetTrailerItemKind(), List::eNoTrailer);
        for (unsigned long row = 0; row < 2; ++row) {
            EXPECT_FALSE(List()->IsCellEnabled(row, sc_formColumn));
            EXPECT_FALSE(List()->IsCellEnabled(row, sc_pagesColumn));
        }
        ClickCell(0, sc_pagesColumn);
        ClickCell(0, sc_formColumn);
        EXPECT_EQ(List()->GetEditor(), nullptr) << "a click edits nothing";
        m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t());
        PdGetTestUiApp()->SetPanelWindow("FormsPanel", nullptr);
        // The panel goes with its frame before its host does: it paints through the host.
        m_frame.reset();
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_frame = MakeTestFrame();
    }
}

}  // namespace
