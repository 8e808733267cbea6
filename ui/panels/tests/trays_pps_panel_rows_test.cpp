/*
 * Checks the panel's chapter and repeat rows, both on its own page and on another window that
 * stands in for the general panel. The tests make the panel first, since the controls are looked
 * up by window name below it. They then work from either end: text goes into a control and the
 * record is read, or the record is changed and the control is read. Chapter pages lie in the
 * record as bytes, so the fixture converts between these and page ranges. Tests that type with
 * simulated keys secure the focus first and wait for each result, as events are handled only while
 * the loop yields.
 */
#include "ui/panels/trays_pps_panel.h"

#include "core/ranges/page_range_bytes.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/panels/tests/trays_pps_test_support.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/window_helpers.h"

#include <wx/uiaction.h>

#include <memory>

namespace {

class TraysPpsPanelRowsTest : public TraysPpsTest {
protected:
    // Searches below the panel only, so a text made for another window is not found here. The
    // result is null when the name is missing or belongs to another kind of control, which is why
    // callers assert it.
    PdCcTextCtrl* ChapterPages() const
    {
        return dynamic_cast<PdCcTextCtrl*>(wxWindow::FindWindowByName("TRAYSPPS_TXT_CHAPTERPAGES", m_panel));
    }
    // Decodes the bytes in the record and not the control's text, so a test can tell what was
    // stored from what is displayed.
    PdPageRanges_t StoredChapters() const
    {
        PdPageRanges_t ranges;
        std::size_t position = 0;
        PdReadRangeFromBuffer(m_model->GetCoreData().Member<DtChapterPages>().Val(), DtChapterPages::sc_count, position,
                              ranges);
        return ranges;
    }
    // Writes straight into the record's member instead of through the model's Set, so the chapter
    // text is not told and keeps its old value until the listeners are updated. A failed ASSERT
    // leaves only this helper, not the calling test.
    void SetChapters(const char* pages)
    {
        unsigned char bytes[DtChapterPages::sc_count] = {};
        std::size_t position = 0;
        ASSERT_TRUE(PdWriteRangeToBuffer(Pages(pages), bytes, sizeof bytes, position));
        m_model->GetCoreData().Member<DtChapterPages>().Set(bytes);
    }
    // Keeps the order of the rows, so comparing the result checks their sequence as well as their
    // presence.
    static std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& rows)
    {
        std::vector<std::uint32_t> ids;
        for (const CustomGeneralPanelControlData& row : rows)
            ids.push_back(row.GetFeature());
        return ids;
    }
    // The constraint icons beside a control.
    std::vector<PdCcConstraintIcon*> IconsOf(const wxWindow* control) const
    {
        std::list<wxWindow*> all;
        TlGetAllSpecificChildren(m_frame.get(), wxCLASSINFO(PdCcConstraintIcon), all);
        std::vector<PdCcConstraintIcon*> icons;
        for (wxWindow* window : all) {
            // The search above returns only windows of this class, so the static cast needs no
            // check of its own.
            auto* icon = static_cast<PdCcConstraintIcon*>(window);
            if (icon->GetControl() == control)
                icons.push_back(icon);
        }
        return icons;
    }
    bool FocusTo(wxWindow* window)
    {
        // Simulated keys go to whichever window has the system's focus. The frame must therefore
        // be active before the control is focused, and the focus is confirmed before a caller
        // starts typing.
        ParkPointer();
        m_frame->Raise();
        if (!YieldUntil([this] { return m_frame->IsActive(); }))
            return false;
        window->SetFocus();
        return YieldUntil([window] { return wxWindow::FindFocus() == window; });
    }
};

TEST_F(TraysPpsPanelRowsTest, TheChapterRowIsOfferedToBothAndTheRepeatRowToTheGeneralPanelOnly)
{
    ASSERT_NE(MakePanel(), nullptr);
    CustomGeneralPanelControlDatas_t rows;
    m_panel->GetShownFeatures(rows, PrepareFeatureFlags_t(PrepareFeatureFlag_OwnPanel));
    EXPECT_EQ(Ids(rows), std::vector<std::uint32_t>{294});
    rows.clear();
    m_panel->GetShownFeatures(rows, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel));
    EXPECT_EQ(Ids(rows), (std::vector<std::uint32_t>{294, 296}));
    EXPECT_EQ(rows.front().GetPanelName(), "TraysPpsPanel");

    // The toolbar button stands for the chapter rows and the list.
    std::list<PdDataTraitReference> features;
    m_panel->GetPanelButtonFeatures(features);
    const PdCoreData& record = m_model->GetCoreData();
    EXPECT_EQ(features, (std::list<PdDataTraitReference>{PdDataTraitReference(record.Member<DtChapterMode>()),
                                                         PdDataTraitReference(record.Member<DtPageSpecificTrays>())}));
}

TEST_F(TraysPpsPanelRowsTest, TheOwnControlsAreBoundWithTheirIcons)
{
    ASSERT_NE(MakePanel(), nullptr);
    auto* chapters = dynamic_cast<PdCcCheckBox*>(wxWindow::FindWindowByName("TRAYSPPS_CHK_CHAPTERMODE", m_panel));
    ASSERT_NE(chapters, nullptr);
    EXPECT_TRUE(chapters->IsBoundToRecord());
    ASSERT_EQ(IconsOf(chapters).size(), 1u);
    EXPECT_EQ(IconsOf(chapters).front()->GetAlignment().Get(), 34u);

    auto* spin = dynamic_cast<PdCcSpinCtrl*>(wxWindow::FindWindowByName("TRAYSPPS_SPIN_PAGESPECIFICREPEATTOPAGE", m_panel));
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->IsBoundToRecord());
    const std::vector<PdCcConstraintIcon*> spinIcons = IconsOf(spin);
    ASSERT_EQ(spinIcons.size(), 1u);
    EXPECT_EQ(spinIcons.front()->GetAlignment().Get(), 34u);
    // The icon beside the spin control is bound to the repeat mode and to nothing else; an
    // additional trait in the list would fail the comparison too.
    EXPECT_EQ(spinIcons.front()->GetBoundTraits(),
              std::list<PdDataTraitReference>{
                  PdDataTraitReference(m_model->GetCoreData().Member<DtPageSpecificRepeatMode>())});
    for (const char* name : {"TRAYSPPS_RB_PAGESPECIFICREPEATMODE_OFF", "TRAYSPPS_RB_PAGESPECIFICREPEATMODE_ON"}) {
        auto* button = dynamic_cast<PdCcRadioButton*>(wxWindow::FindWindowByName(name, m_panel));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->IsBoundToRecord()) << name;
    }
    EXPECT_EQ(wxWindow::FindWindowByName("TRAYSPPS_LBL_PAGESPECIFICREPEATMODE", m_panel)->GetLabel(), "Repeat Pages");
    // The list's own icon, bound to the list.
    const std::vector<PdCcConstraintIcon*> listIcons = IconsOf(m_list);
    ASSERT_EQ(listIcons.size(), 1u);
    EXPECT_EQ(listIcons.front()->GetBoundTraits(),
              std::list<PdDataTraitReference>{PdDataTraitReference(m_model->GetCoreData().Member<DtPageSpecificTrays>())});
}

TEST_F(TraysPpsPanelRowsTest, TypedChapterPagesAreSetAsTheyAreTypedAndNormalisedOnlyOnceLeft)
{
    ASSERT_NE(MakePanel(), nullptr);
    PdCcTextCtrl* text = ChapterPages();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->IsEnabled()) << "no chapters";
    m_model->Set<DtChapterMode>(PdChapterMode_True);
    ASSERT_TRUE(text->IsEnabled()) << "the chapter pages follow the state of their feature";
    EXPECT_EQ(text->GetMaxLength(), 180u);
    // Validators are compared by their effect: the same sample, with characters that do not belong
    // in a page range, must come out alike from the control's validator and from the page range
    // validator.
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(wxString("1-3x;"), text->GetValidator()),
              TlExtendedTextValidator::GetValidatedString(wxString("1-3x;"), TlGetExtendedValidator(TlExtValPageRanges)));
    ASSERT_TRUE(FocusTo(text));
    wxUIActionSimulator keyboard;
    keyboard.Text("9");
    ASSERT_TRUE(YieldUntil([this] { return StoredChapters() == Pages("9"); }));
    keyboard.Text(",4");
    // Stored pages are in ascending order while the text is left alone: typing 9 and then ,4
    // stores 4,9 and still displays 9,4. Only when the focus moves to the list does the text
    // become 4,9.
    ASSERT_TRUE(YieldUntil([this] { return StoredChapters() == Pages("4,9"); }));
    EXPECT_EQ(text->GetValue(), "9,4") << "as typed while the user is in it";
    ASSERT_TRUE(FocusTo(m_list));
    EXPECT_TRUE(YieldUntil([text] { return text->GetValue() == "4,9"; }));
}

TEST_F(TraysPpsPanelRowsTest, MoreThanThirtyChapterPagesKeepTheLastThirty)
{
    ASSERT_NE(MakePanel(), nullptr);
    PdCcTextCtrl* text = ChapterPages();
    ASSERT_NE(text, nullptr);
    // Forty pages are entered and thirty kept from the end, so the first one left is 40 - 30 + 1 =
    // 11.
    text->SetValue("1-40", true);
    EXPECT_EQ(StoredChapters(), Pages("11-40"));
    EXPECT_EQ(text->GetValue(), "11-40") << "normalised: the user is not in it";
    EXPECT_TRUE(LastChangeIsRecorded<DtChapterPages>());
}

TEST_F(TraysPpsPanelRowsTest, TheChapterPagesFollowOneKindOfNewsAtATime)
{
    ASSERT_NE(MakePanel(), nullptr);
    PdCcTextCtrl* text = ChapterPages();
    ASSERT_NE(text, nullptr);
    SetChapters("7");
    std::pair<PdCcTextCtrl*, PdUiContext*> data(text, m_app);
    const std::list<unsigned long> none;
    // The listener is called directly with flags that must leave the text alone, among them two
    // combinations. The record already holds page 7, so a wrong reload would show at once in the
    // empty text.
    for (const unsigned int flags : {4096u, 1u | 128u, 1u | 4096u, 8192u}) {
        OnChapterPagesChangeFromExtern(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), none, data);
        EXPECT_EQ(text->GetValue(), "") << flags;
    }
    m_model->UpdateBoundListeners({PdDataTraitReference(m_model->GetCoreData().Member<DtChapterPages>())}, 0);
    EXPECT_EQ(text->GetValue(), "7");

    const struct {
        unsigned int flags;
        bool enabled;
        bool shown;
    } states[] = {{32, false, true}, {128, true, true}, {16, false, true}, {64, true, true},
                  {2048, true, false}, {512, true, true}, {1024, true, false}, {256, true, true}};
    // Each call starts from the state the previous one left. From the second entry on, every flag
    // has to switch something: 128 enables what 32 disabled, 512 shows what 2048 hid. A flag that
    // did nothing would fail its line.
    for (const auto& state : states) {
        OnChapterPagesChangeFromExtern(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(state.flags)), none,
                                       data);
        EXPECT_EQ(text->IsEnabled(), state.enabled) << state.flags;
        EXPECT_EQ(text->IsShown(), state.shown) << state.flags;
    }
}

TEST_F(TraysPpsPanelRowsTest, TheGeneralPanelsRowsAreMadeOnItsWindow)
{
    ASSERT_NE(MakePanel(), nullptr);
    // The frame is the parent and destroys this window with its other children, so the test does
    // not delete it.
    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    CustomGeneralPanelControlDatas_t entries;
    const PrepareControlData chapters = m_panel->PrepareControl(GeneralPanelFeature_ChapterMode, row, entries);
    auto* text = dynamic_cast<PdCcTextCtrl*>(chapters.GetControl());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text, ChapterPages());
    EXPECT_EQ(text->GetParent(), row);
    EXPECT_NE(dynamic_cast<PdCcCheckBox*>(chapters.GetLabel()), nullptr) << "the check box labels the row";
    EXPECT_EQ(chapters.GetIcons().size(), 1u);
    // Entered out of order on the general panel's copy, the pages are stored sorted. The panel's
    // own text is a second view of the same member and has to follow without being touched.
    text->SetValue("3,1", true);
    EXPECT_EQ(StoredChapters(), Pages("1,3"));
    EXPECT_EQ(ChapterPages()->GetValue(), "1,3") << "the panel's own text follows";

    const PrepareControlData repeat = m_panel->PrepareControl(GeneralPanelFeature_PageSpecificRepeatMode, row, entries);
    EXPECT_NE(dynamic_cast<PdCcChoice*>(repeat.GetControl()), nullptr);
    ASSERT_FALSE(repeat.GetAllAdditionalItems().empty());
    EXPECT_NE(dynamic_cast<PdCcSpinCtrl*>(repeat.GetAllAdditionalItems().front()->GetWindow()), nullptr);
    EXPECT_EQ(repeat.GetIcons().size(), 1u);
    // Whoever places the items owns them.
    for (wxSizerItem* item : repeat.GetAllAdditionalItems())
        std::unique_ptr<wxSizerItem> placed(item);
    // The own page shows radio buttons for the repeat mode: no row of its own.
    EXPECT_EQ(m_panel->PrepareControl(GeneralPanelFeature_PageSpecificRepeatMode, nullptr, entries).GetControl(),
              nullptr);
}

}  // namespace
