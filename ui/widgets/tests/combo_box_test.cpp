/*
 * Drives a TlCcComboBox inside a real frame and checks its selection, field text, events, hiding,
 * disabling, locks and client data. The fixture counts the combo's selection and text events; Fill
 * adds items whose value equals their starting position, and Values reads back those still listed.
 * A test that counts events sets the counters to zero after its preparation, so that only the
 * calls under test show up in them.
 */
#include "ui/widgets/combo_box.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture owns the frame; the combo is a child window that goes with it, so m_combo is a plain
// pointer and must not be deleted.
class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_frame->SetSizer(sizer);
        m_combo = new TlCcComboBox(m_frame.get(), wxID_ANY);
        sizer->Add(m_combo, 0, wxEXPAND);
        m_frame->Layout();
        m_combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ++m_selected; });
        m_combo->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++m_texts; });
    }

    // The visible label and the text in the client data differ: Fill({"A", "B", "A"}) makes Item
    // 0, Item 1 and Item 2 with the values 0, 1, 2 and the texts A, B, A. A match on "A" can
    // therefore come only from the client data.
    void Fill(const std::vector<const char*>& texts)
    {
        std::uint64_t value = 0;
        for (const char* text : texts) {
            m_combo->Append(wxString("Item ") << value, m_combo->MakeNewClientData(value, text, wxString()));
            ++value;
        }
    }
    std::vector<std::uint64_t> Values() const
    {
        std::vector<std::uint64_t> values;
        for (unsigned int i = 0; i < m_combo->GetCount(); ++i)
            values.push_back(m_combo->GetClientDataOption(static_cast<int>(i)));
        return values;
    }

    std::unique_ptr<wxFrame> m_frame;
    TlCcComboBox* m_combo = nullptr;
    int m_selected = 0;
    int m_texts = 0;
};

TEST_F(ComboBoxTest, SelectingByTextTakesTheLastItemWithThatText)
{
    Fill({"A", "B", "A"});
    EXPECT_EQ(m_combo->GetLockCount(), 0u);
    m_selected = m_texts = 0;
    m_combo->SetSelection("A", true);
    EXPECT_EQ(m_combo->GetSelection(), 2);
    EXPECT_EQ(m_selected, 1);

    m_combo->SetSelection("B", false);
    EXPECT_EQ(m_combo->GetSelection(), 1);
    EXPECT_EQ(m_selected, 1) << "no event unless asked";
}

TEST_F(ComboBoxTest, ATextNoItemHasGoesToTheField)
{
    Fill({"A", "B"});
    m_combo->SetSelection(-1);
    m_combo->ChangeValue("free");
    m_selected = m_texts = 0;
    m_combo->SetSelection("free", true);
    EXPECT_EQ(m_combo->GetValue(), "free");
    EXPECT_EQ(m_texts, 0) << "nothing selected and the field shows it already";
    EXPECT_EQ(m_selected, 0);

    // With item 1 selected the field no longer shows "free", so the same call now changes it and
    // one text event is due.
    m_combo->SetSelection(1);
    m_texts = 0;
    m_combo->SetSelection("free", true);
    EXPECT_EQ(m_combo->GetValue(), "free");
    EXPECT_EQ(m_texts, 1);
    EXPECT_EQ(m_selected, 0);

    m_texts = 0;
    m_combo->SetSelection("other", false);
    EXPECT_EQ(m_combo->GetValue(), "other");
    EXPECT_EQ(m_texts, 0);

    m_combo->SetLabel("labelled", true);
    EXPECT_EQ(m_combo->GetLabel(), "labelled");
    EXPECT_EQ(m_texts, 1);
}

TEST_F(ComboBoxTest, ClearEmptiesItemsFieldAndHiddenValues)
{
    Fill({"A", "B", "C"});
    m_combo->SetSelection(1);
    EXPECT_TRUE(m_combo->Hide(2UL));
    m_combo->Clear();
    EXPECT_EQ(m_combo->GetCount(), 0u);
    EXPECT_EQ(m_combo->GetValue(), "");
    EXPECT_FALSE(m_combo->IsHidden(2UL));
}

TEST_F(ComboBoxTest, GreyingAnEntryIsRefusedButTheValueCountsAsDisabled)
{
    Fill({"A", "B", "C"});
    // False says that the entry itself could not be greyed, yet the value is marked all the same.
    // Value 42 has no entry that could refuse, hence true.
    EXPECT_FALSE(m_combo->Disable(1UL));
    EXPECT_TRUE(m_combo->IsDisabled(1UL));
    EXPECT_FALSE(m_combo->Enable(1UL)) << "the entry cannot be made selectable either";
    EXPECT_FALSE(m_combo->IsDisabled(1UL));
    EXPECT_TRUE(m_combo->Disable(42UL)) << "no item carries it";
    EXPECT_TRUE(m_combo->Enable(42UL));
    EXPECT_EQ(m_combo->GetChoice(), nullptr);
    EXPECT_EQ(m_combo->GetChoiceMenu(), nullptr);

    // Hidden values keep their mark and come back in value order.
    m_combo->Disable(1UL);
    // The selected value 2 moves from position 2 to 1 while value 1 is hidden and back once it is
    // shown, so the selection has to follow the value, not the position.
    m_combo->SetSelection(2);
    EXPECT_TRUE(m_combo->Hide(1UL));
    EXPECT_EQ(Values(), (std::vector<std::uint64_t>{0, 2}));
    EXPECT_TRUE(m_combo->Show(1UL));
    EXPECT_EQ(Values(), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_TRUE(m_combo->IsDisabled(1UL));
    EXPECT_EQ(m_combo->GetSelection(), 2) << "the selected value stays selected";
    EXPECT_EQ(m_combo->FindByValue("C"), 2);
}

TEST_F(ComboBoxTest, SelectionEventsBestWidthLocksAndClassName)
{
    Fill({"A", "B"});
    m_selected = 0;
    m_combo->SetSelection(0, true);
    m_combo->SetSelection(0, true);
    EXPECT_EQ(m_selected, 2) << "one event per call, changed or not";
    EXPECT_EQ(m_combo->GetBestSize().GetWidth(), 40);
    {
        // No call unlocks: leaving the block destroys both lockers, and that brings the count back
        // to 0.
        TlCcComboBoxLocker first;
        TlCcComboBoxLocker second;
        m_combo->LockUpdate(first);
        m_combo->LockUpdate(second);
        EXPECT_EQ(m_combo->GetLockCount(), 2u);
    }
    EXPECT_EQ(m_combo->GetLockCount(), 0u);
    EXPECT_EQ(wxClassInfo::FindClass("TlCcComboBox")->GetBaseClassName1(), wxString("wxComboBox"));

    int payload = 0;
    // Appended without client data, item 2 has nothing to keep a pointer in, while item 1 got its
    // data from Fill. Position 5 lies past the three items and gives sc_none.
    m_combo->Append("bare");
    EXPECT_FALSE(m_combo->SetClientDataPointer(2, &payload));
    EXPECT_TRUE(m_combo->SetClientDataPointer(1, &payload));
    EXPECT_EQ(m_combo->GetClientDataPointer(1), &payload);
    EXPECT_EQ(m_combo->GetClientDataOption(5), TlCcComboBox::sc_none);
}

}  // namespace
