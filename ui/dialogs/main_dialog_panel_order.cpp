// The user's order and visibility of the main dialog's panels, kept per printer in the group
// "PanelOrder": "Count", then per index "Name%%%" (the class name as Base64 of its UTF-8 bytes,
// which the store's text encoding encodes once more) and "Shown%%%". The default state stores
// nothing, so that a later change of the default order reaches every user who kept it.

#include "ui/dialogs/main_dialog.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <wx/sizer.h>

#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/window_helpers.h"
#include "util/config/config.h"
#include "util/wx/base64_wx.h"

namespace {

// Count stands once for the group, so it is reached with sc_invalidId in both id places; the Name
// and Shown paths take the entry's index in the second.
const TlConfig::ConfigPath sc_countPath = {L"PanelOrder", L"Count"};
const TlConfig::ConfigPath sc_namePath = {L"PanelOrder", L"Name%%%"};
const TlConfig::ConfigPath sc_shownPath = {L"PanelOrder", L"Shown%%%"};
constexpr std::size_t sc_panelCount = 22;
// Entries are read and removed up to this index at most: a save never writes more than the
// table's rows, and a damaged count must not make a load or save walk billions of keys.
constexpr long sc_largestRemovedCount = 4096;

// Empty without a context, so each caller tests the pointer before using it.
TlSharedPointer<TlConfig> PanelOrderStore(const PdUiContext* app)
{
    if (app == nullptr)
        return TlSharedPointer<TlConfig>();
    return app->GetModel().GetConfig(PdConfigBase::ConfigPrinter);
}

// Reads one entry and returns false unless both keys exist and the name decodes to something
// usable. The entry may already be changed when the last check fails, so a caller may use it only
// on true.
bool ReadEntry(const TlConfig& store, unsigned long index, MainDialog::PanelVisibility& entry)
{
    if (!store.Exists(sc_namePath, TlConfig::sc_invalidId, index) ||
        !store.Exists(sc_shownPath, TlConfig::sc_invalidId, index))
        return false;
    const wxString encoded = store.Read(wxString(), sc_namePath, TlConfig::sc_invalidId, index, true);
    // Base64 turns four characters into at most three bytes, so a buffer of the encoded length is
    // ample; the extra byte keeps it from being empty for an empty text.
    std::vector<unsigned char> bytes(encoded.length() + 1);
    unsigned long written = 0;
    if (!TlBase64DecodeX(encoded, bytes.data(), static_cast<unsigned long>(bytes.size()), &written) || written <= 1)
        return false;
    entry.name = wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), written);
    entry.shown = store.Read(true, sc_shownPath, TlConfig::sc_invalidId, index);
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, so this test refuses
    // those too.
    return !entry.name.empty();
}

}  // namespace

std::uint64_t GetPanelIndexByPanelName(const std::vector<MainDialogPanelData>& rows, const wxString& name)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (name == rows[i].className)
            return i;
    }
    // Larger than any row count, so a caller's single range check against size() also catches a
    // missing name.
    return std::numeric_limits<std::uint64_t>::max();
}

bool ArePanelsInDefaultOrderAndVisibility(const std::vector<MainDialogPanelData>& rows)
{
    if (rows.size() != sc_panelCount || arrPanels.size() != sc_panelCount)
        return false;
    for (std::size_t i = 0; i < sc_panelCount; ++i) {
        const MainDialogPanelData& row = rows[i];
        // A button is in its default state when it is shown exactly when no constraint hides it.
        // Not shown with isHiddenByConstraint true passes; not shown with it false means the user
        // hid it, and the state is not the default.
        if (wxString(row.className) != arrPanels[i].className || row.button == nullptr ||
            row.button->IsShown() == row.isHiddenByConstraint)
            return false;
    }
    return true;
}

bool MainDialog::LoadPanelOrderAndVisibility()
{
    const TlSharedPointer<TlConfig> store = PanelOrderStore(m_context);
    if (!store)
        return false;
    if (!store->Exists(sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId)) {
        SetDefaultPanelOrderAndVisibility();
        return false;
    }
    const long stored = store->Read(0L, sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
    // A negative count becomes 0 and gives an empty order, which the size check below refuses.
    const long count = std::clamp(stored, 0L, sc_largestRemovedCount);
    PanelOrder_t order;
    for (unsigned long i = 0; i < static_cast<unsigned long>(count); ++i) {
        PanelVisibility entry;
        if (ReadEntry(*store, i, entry))
            order.push_back(std::move(entry));
    }
    // Unreadable entries were skipped above, so one damaged entry of 22 leaves 21 and the whole
    // stored order is dropped; the rows stay as they stand.
    if (order.size() != sc_panelCount)
        return false;
    SetPanelOrderAndVisibility(order);
    return true;
}

void MainDialog::SetPanelOrderAndVisibility(const PanelOrder_t& order)
{
    if (order.size() != m_panels.size())
        return;
    // Puts the rows in order in place, by swaps. With rows A, B, C and the order C, A, B: step 0
    // swaps A and C to give C, B, A; step 1 finds A at index 2 and gives C, A, B; step 2 already
    // matches.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].name == m_panels[i].className) {
            m_panels[i].isShownByUser = order[i].shown;
            continue;
        }
        const std::uint64_t j = GetPanelIndexByPanelName(m_panels, order[i].name);
        if (j >= m_panels.size())
            continue;  // an unknown name keeps whatever row stands here
        std::swap(m_panels[i], m_panels[j]);
        // m_current points into m_panels, and the swap moves the contents, not the addresses. The
        // pointer has to change sides to stay on the same panel.
        if (m_current == &m_panels[i])
            m_current = &m_panels[j];
        else if (m_current == &m_panels[j])
            m_current = &m_panels[i];
        m_panels[i].isShownByUser = order[i].shown;
    }

    wxSizer* strip = m_toolsScroller != nullptr ? m_toolsScroller->GetButtonSizer() : nullptr;
    // The rows are already reordered here; only the toolbar part is given up when the strip does
    // not hold one item per row.
    if (strip == nullptr || strip->GetItemCount() != sc_panelCount || m_panels.size() != sc_panelCount)
        return;
    for (std::size_t i = 0; i < sc_panelCount; ++i) {
        MainDialogPanelData& row = m_panels[i];
        wxSizerItem* item = strip->GetItem(i);
        if (row.button == nullptr || item == nullptr || dynamic_cast<PdCcBitmapButton*>(item->GetWindow()) == nullptr)
            return;
        // Under a constraint the button's visibility says nothing about the user's wish, so it
        // counts as consistent and is left alone; the wish stays in isShownByUser.
        const bool consistent = row.isHiddenByConstraint || row.button->IsShown() == row.isShownByUser;
        if (item->GetWindow() == row.button && consistent)
            continue;
        if (item->GetWindow() != row.button) {
            wxSizerItem* own = strip->GetItem(row.button);
            if (own == nullptr || dynamic_cast<PdCcBitmapButton*>(own->GetWindow()) == nullptr)
                continue;
            // Detach takes the button out of the sizer without destroying it, and the items behind
            // it move up by one. Inserting at i then puts it in its row's place and restores the
            // count checked below.
            if (!strip->Detach(row.button))
                return;
            strip->Insert(i, row.button, 0, 0, 0);
            if (strip->GetItemCount() != sc_panelCount)
                return;
        }
        // Reached only when no constraint hides the row, so the user's choice alone decides here.
        if (!consistent)
            ShowPanel(row.className, row.isShownByUser, eUser);
        row.button->Layout();
    }
    m_toolsScroller->Layout();
    TlUpdateContainingSizer(m_toolsScroller);
    RefreshStripButtons();
    // Has to follow the layout: the end buttons are shown and enabled by the strip's virtual width
    // and scroll position.
    ManualUpdateScrollButtons();
    m_toolsScroller->Refresh();
}

void MainDialog::SetDefaultPanelOrderAndVisibility()
{
    PanelOrder_t order;
    // Every row counts as shown by the user; a constraint may still keep its button hidden.
    for (const MainDialogPanelData& row : arrPanels)
        order.push_back({row.className, true});
    SetPanelOrderAndVisibility(order);
}

void MainDialog::SavePanelOrderAndVisibility() const
{
    const TlSharedPointer<TlConfig> store = PanelOrderStore(m_context);
    if (!store)
        return;
    // The old count is the only record of how many entries exist, so they are deleted by it before
    // it is deleted itself. Otherwise a longer old order would leave entries behind.
    if (store->Exists(sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId)) {
        const long stored = store->Read(0L, sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
        const long count = std::clamp(stored, 0L, sc_largestRemovedCount);
        for (unsigned long i = 0; i < static_cast<unsigned long>(count); ++i) {
            store->Delete(sc_namePath, TlConfig::sc_invalidId, i);
            store->Delete(sc_shownPath, TlConfig::sc_invalidId, i);
        }
    }
    store->Delete(sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
    // With Count gone, the next load takes its default branch.
    if (ArePanelsInDefaultOrderAndVisibility(m_panels))
        return;
    const auto count = static_cast<long>(std::min<std::size_t>(m_panels.size(), INT_MAX));
    store->Write(count, sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
    for (unsigned long i = 0; i < static_cast<unsigned long>(count); ++i) {
        // The length encoded is that of the UTF-8 bytes, which can exceed the number of
        // characters.
        const std::string utf8 = wxString(m_panels[i].className).utf8_string();
        const wxString name = TlBase64EncodeX(reinterpret_cast<const unsigned char*>(utf8.data()),
                                              static_cast<unsigned long>(utf8.size()));
        store->Write(name, sc_namePath, TlConfig::sc_invalidId, i, true);
        // Stores the user's choice, not the button's present visibility, so that a button hidden
        // by a constraint at this moment is not remembered as hidden by the user.
        store->Write(m_panels[i].isShownByUser, sc_shownPath, TlConfig::sc_invalidId, i);
    }
}
