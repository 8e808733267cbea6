/*
 * Checks how the main dialog applies, saves and reloads the order and visibility of its panels.
 * The tests pass an order to SetPanelOrderAndVisibility, save it to the printer configuration
 * store, and often destroy the dialog and make a new one, so that only the store can carry the
 * state across. Results are read from the panel rows, from the buttons in the tool strip and from
 * the stored keys. Visibility has two sources, the user's choice and constraints, and a button
 * shows only when both allow it.
 */
#include "ui/dialogs/tests/main_dialog_test_support.h"

#include <wx/sizer.h>

#include "ui/controls/named_controls.h"
#include "ui/widgets/window_helpers.h"
#include "util/config/config.h"
#include "util/wx/base64_wx.h"

namespace {

// Makes no dialog in a SetUp of its own: each test decides when one is created, because creation
// is the moment at which a stored order is read.
class MainDialogPanelOrder : public MainDialogTest {
protected:
    TlSharedPointer<TlConfig> Store() const { return m_app->GetModel().GetConfig(PdConfigBase::ConfigPrinter); }

    // The default order with the paper panel first and the layout panel hidden by the user.
    static MainDialog::PanelOrder_t ChangedOrder()
    {
        MainDialog::PanelOrder_t order;
        for (const MainDialogPanelData& row : arrPanels)
            order.push_back({row.className, wxString(row.className) != "LayoutPanel"});
        // Exchanges GenericPanel at 0 with PaperPanel at 4. LayoutPanel stays at 1, which is why
        // its flag is later found under Shown1.
        std::swap(order[0], order[4]);
        return order;
    }
    std::vector<wxString> Classes() const
    {
        std::vector<wxString> classes;
        for (const MainDialogPanelData& row : m_dialog->GetPanels())
            classes.emplace_back(row.className);
        return classes;
    }
    // Reads the buttons in sizer order, the order in which they are laid out. Hidden buttons keep
    // their sizer item, so an index here matches the row index.
    std::vector<wxWindow*> StripButtons() const
    {
        std::vector<wxWindow*> buttons;
        auto* strip = static_cast<PdCcToolsScroller*>(
            TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", m_dialog, wxCLASSINFO(PdCcToolsScroller)));
        for (wxSizerItem* item : strip->GetButtonSizer()->GetChildren())
            buttons.push_back(item->GetWindow());
        return buttons;
    }
};

TEST_F(MainDialogPanelOrder, ASavedOrderComesBackWithItsVisibilityInTheNextDialog)
{
    ASSERT_NE(MakeDialog(), nullptr);
    m_dialog->SetPanelOrderAndVisibility(ChangedOrder());
    const std::vector<wxString> saved = Classes();
    EXPECT_EQ(saved[0], "PaperPanel");
    EXPECT_EQ(saved[4], "GenericPanel");
    EXPECT_FALSE(Row("LayoutPanel").button->IsShown());
    EXPECT_EQ(StripButtons()[0], Row("PaperPanel").button);
    m_dialog->SavePanelOrderAndVisibility();

    // What the store holds: the count, and the class name encoded twice.
    const TlSharedPointer<TlConfig> store = Store();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Read(0L, "PanelOrder/Count"), 22);
    const std::string paper = "PaperPanel";
    // The first pass encodes the bytes of the name, the second the text of the first result; the
    // stored value must equal the second.
    const wxString once = TlBase64EncodeX(reinterpret_cast<const unsigned char*>(paper.data()), paper.size());
    const std::string onceUtf8 = once.utf8_string();
    const wxString twice = TlBase64EncodeX(reinterpret_cast<const unsigned char*>(onceUtf8.data()), onceUtf8.size());
    EXPECT_EQ(store->Read(wxString(), "PanelOrder/Name0", false), twice);
    // Each default is the opposite of the expected value, so a missing key would fail the check
    // instead of passing unnoticed.
    EXPECT_FALSE(store->Read(true, "PanelOrder/Shown1"));
    EXPECT_TRUE(store->Read(false, "PanelOrder/Shown0"));
    // The old dialog has to go before the next is made, so that the order found there can only
    // have come from the store.
    DestroyDialog();

    ASSERT_NE(MakeDialog(), nullptr);
    EXPECT_EQ(Classes(), saved);
    EXPECT_FALSE(Row("LayoutPanel").isShownByUser);
    EXPECT_FALSE(Row("LayoutPanel").button->IsShown());
    EXPECT_TRUE(Row("PaperPanel").button->IsShown());
    EXPECT_EQ(StripButtons()[0], Row("PaperPanel").button);
    EXPECT_EQ(StripButtons()[4], Row("GenericPanel").button);
    EXPECT_TRUE(m_dialog->LoadPanelOrderAndVisibility());
}

TEST_F(MainDialogPanelOrder, TheDefaultStateStoresNothingAndRemovesAnEarlierOrder)
{
    ASSERT_NE(MakeDialog(), nullptr);
    EXPECT_TRUE(ArePanelsInDefaultOrderAndVisibility(m_dialog->GetPanels()));
    m_dialog->SetPanelOrderAndVisibility(ChangedOrder());
    EXPECT_FALSE(ArePanelsInDefaultOrderAndVisibility(m_dialog->GetPanels()));
    m_dialog->SavePanelOrderAndVisibility();
    // Makes sure there is something to remove; otherwise the missing keys below would prove
    // nothing.
    ASSERT_TRUE(Store()->Exists("PanelOrder/Count"));

    m_dialog->SetDefaultPanelOrderAndVisibility();
    EXPECT_TRUE(ArePanelsInDefaultOrderAndVisibility(m_dialog->GetPanels()));
    EXPECT_EQ(StripButtons()[0], Row("GenericPanel").button);
    m_dialog->SavePanelOrderAndVisibility();
    // Looks at the count and at the first and last entries; with 22 panels the last index is 21.
    for (const char* key : {"PanelOrder/Count", "PanelOrder/Name0", "PanelOrder/Shown0", "PanelOrder/Name21",
                            "PanelOrder/Shown21"})
        EXPECT_FALSE(Store()->Exists(key)) << key;
    EXPECT_FALSE(m_dialog->LoadPanelOrderAndVisibility());

    // A button hidden by a constraint is still the default state.
    EXPECT_TRUE(m_dialog->ShowPanel("FoldPanel", false, MainDialog::eConstraint));
    EXPECT_TRUE(ArePanelsInDefaultOrderAndVisibility(m_dialog->GetPanels()));
}

TEST_F(MainDialogPanelOrder, AStoredOrderWithAnEntryMissingIsIgnoredAsAWhole)
{
    for (const char* missing : {"PanelOrder/Name5", "PanelOrder/Shown5"}) {
        ASSERT_NE(MakeDialog(), nullptr);
        m_dialog->SetPanelOrderAndVisibility(ChangedOrder());
        m_dialog->SavePanelOrderAndVisibility();
        // Removes a single key and leaves the count in place, so the order looks complete until
        // entry 5 is read. The second pass saves all keys again before it deletes the other one.
        ASSERT_TRUE(Store()->Delete(missing));
        DestroyDialog();

        ASSERT_NE(MakeDialog(), nullptr);
        EXPECT_TRUE(ArePanelsInDefaultOrderAndVisibility(m_dialog->GetPanels())) << missing;
        EXPECT_FALSE(m_dialog->LoadPanelOrderAndVisibility()) << missing;
        DestroyDialog();
    }
}

TEST_F(MainDialogPanelOrder, AnUnknownNameKeepsItsPlaceAndAShortOrderChangesNothing)
{
    ASSERT_NE(MakeDialog(), nullptr);
    MainDialog::PanelOrder_t order;
    for (const MainDialogPanelData& row : arrPanels)
        order.push_back({row.className, true});
    // The name matches no row, so row 0 stays GenericPanel, while the rest of the order still
    // applies: entry 3 hides the fold panel.
    order[0].name = "RetiredPanel";
    order[3].shown = false;
    m_dialog->SetPanelOrderAndVisibility(order);
    EXPECT_EQ(Classes()[0], "GenericPanel");
    EXPECT_FALSE(Row("FoldPanel").isShownByUser);
    EXPECT_FALSE(Row("FoldPanel").button->IsShown());

    MainDialog::PanelOrder_t shortOrder = ChangedOrder();
    // 21 entries for 22 rows. If any of it were applied, PaperPanel would come first; the first
    // row staying GenericPanel shows that it was turned down.
    shortOrder.pop_back();
    m_dialog->SetPanelOrderAndVisibility(shortOrder);
    EXPECT_EQ(Classes()[0], "GenericPanel");
    // An unknown name gives the largest 64-bit value, so a result must be checked before it is
    // used as an index.
    EXPECT_EQ(GetPanelIndexByPanelName(m_dialog->GetPanels(), "NoSuchPanel"), ~std::uint64_t{0});
}

TEST_F(MainDialogPanelOrder, AConstraintHiddenButtonStaysHiddenWhateverTheUserWants)
{
    ASSERT_NE(MakeDialog(), nullptr);
    EXPECT_TRUE(m_dialog->ShowPanel("FoldPanel", false, MainDialog::eConstraint));
    MainDialog::PanelOrder_t order = ChangedOrder();
    m_dialog->SetPanelOrderAndVisibility(order);
    // The user's wish is recorded even though the constraint overrules it, so the two are kept
    // apart.
    EXPECT_TRUE(Row("FoldPanel").isShownByUser);
    EXPECT_FALSE(Row("FoldPanel").button->IsShown());
    // The current panel follows its row when rows move.
    ASSERT_TRUE(m_dialog->ActivatePanel(Row("CoverPanel")));
    // CoverPanel goes from 5 to 6 while it is the current panel. The active panel must still be
    // its window, not whatever row now stands at 5.
    std::swap(order[5], order[6]);
    m_dialog->SetPanelOrderAndVisibility(order);
    EXPECT_EQ(m_dialog->GetCurrentActive(), Row("CoverPanel").panel);
    EXPECT_EQ(IndexOf("CoverPanel"), 6u);
}

}  // namespace
