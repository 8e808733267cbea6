// The forms panel's page-specific list: one row per form with the pages it is printed on, a page
// belonging to one row at most. The rows are stored as DtPageSpecificForms with the job's
// resolution, screening and colour mode as its companions, and rebuilt from the record whenever
// the panel refreshes.

#include "ui/panels/forms_panel.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>

#include <wx/settings.h>

#include "app_model/papers/page_list_text.h"
#include "app_model/set/set_operation.h"
#include "core/engine/value_set_catalogue.h"
#include "core/ranges/forms_lines.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/text_ctrl.h"

namespace {

constexpr PdTextId_t sc_formColumnTextId = 638;   // "Forms" (L10N_FORMS_LIST_PPSFORMS_FORM)
constexpr PdTextId_t sc_pagesColumnTextId = 949;  // "Page Number" (L10N_FORMS_LIST_PPSFORMS_PAGES)
// "Please double-click here to add a page-specific form" (L10N_FORMS_HINT_FORMSPERPAGESETTINGS)
constexpr PdTextId_t sc_trailerTextId = 803;
constexpr PdTextId_t sc_noFormTextId = 296;       // "Off" (L10N_OPT_JOBFORM_NOFORM)

// The page cells: as long as the longest page list a row can hold, pages 1 to 9999.
constexpr unsigned long sc_pagesMaxLength = 2549;
constexpr unsigned short sc_highestPage = 9999;
constexpr unsigned short sc_lowestPage = 1;

// The companions of an empty list: none of the job's values.
constexpr int sc_noResolution = 2;
constexpr int sc_noScreeningMode = 2;
constexpr int sc_noColorMode = 3;

const wxColour sc_red(255, 0, 0);
const wxColour sc_orange(255, 128, 0);

wxColour WindowColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

template <class MV, std::size_t K, class V>
PdSlotValue_t<typename MV::template Trait_t<K>> SlotValue(V value)
{
    return static_cast<PdSlotValue_t<typename MV::template Trait_t<K>>>(value);
}

}  // namespace

wxString FormsPanel::ValidateFormsString(const wxString& text, PdPageRanges_t& ranges)
{
    return PdValidatePagesString(text, &ranges, ULONG_MAX, sc_highestPage, sc_lowestPage);
}

// ---- Rows and their forms ----

const FormsPanel::FormData* FormsPanel::RowForm(unsigned long row) const
{
    return m_list != nullptr ? static_cast<const FormData*>(m_list->GetItemData(row)) : nullptr;
}

void FormsPanel::SetRowForm(unsigned long row, const FormData* form)
{
    if (m_list == nullptr)
        return;
    const FormData* held = RowForm(row);
    void* copy = nullptr;
    if (form != nullptr) {
        m_rowForms.push_back(std::make_unique<FormData>(*form));
        copy = m_rowForms.back().get();
    }
    m_list->SetItemData(row, copy);
    const auto owned = std::find_if(m_rowForms.begin(), m_rowForms.end(),
                                    [held](const std::unique_ptr<FormData>& form) { return form.get() == held; });
    if (held != nullptr && owned != m_rowForms.end())
        m_rowForms.erase(owned);
}

void FormsPanel::DeleteRow(unsigned long row)
{
    SetRowForm(row, nullptr);
    m_list->DeleteItem(row);
}

void FormsPanel::ColorAllRows(const wxColour& colour)
{
    if (m_list == nullptr)
        return;
    for (unsigned long row = 0; row < m_list->GetItemCount(); ++row)
        m_list->SetItemColor(row, colour);
}

// ---- Setting up ----

void FormsPanel::InitializePpsList()
{
    PdUiContext* app = GetUiContext();
    if (m_list == nullptr || app == nullptr)
        return;
    m_formColumn = app->AddColumnAndAutoLocalize(m_list, sc_formColumnTextId, TlCcListCtrl::eAlignLeft);
    m_pagesColumn = app->AddColumnAndAutoLocalize(m_list, sc_pagesColumnTextId, TlCcListCtrl::eAlignLeft);
    if (m_formColumn < 0 || m_pagesColumn < 0)
        return;
    m_list->SetDefaultItemType(static_cast<unsigned long>(m_formColumn), TlCcListCtrl::eItemChoice);
    m_list->SetDefaultItemType(static_cast<unsigned long>(m_pagesColumn), TlCcListCtrl::eItemEditText);
    m_list->SetSortMode(static_cast<unsigned long>(m_pagesColumn),
                        std::make_unique<PdCcListCtrl::PageRangeSort>().release());
    m_list->ShowHeader(true);
    m_list->SetDrawMode(TlCcListCtrl::eDrawMode2);
    m_list->SetSelectionMode(TlCcListCtrl::eSelectNone);
    m_list->Bind(wxEVT_LEFT_DOWN, &FormsPanel::OnLeftDown_FormsPerPageSettings, this);
    for (const wxEventTypeTag<TlCcListCtrlEvent>& type : {TlCc_LISTCTRL_TEXT_PRESHOW, TlCc_LISTCTRL_TEXT_UPDATED,
                                                          TlCc_LISTCTRL_TEXT_CANCELED, TlCc_LISTCTRL_TEXT_FINISHED})
        m_list->Bind(type, &FormsPanel::OnText_FormsPerPageSettings, this);
    for (const wxEventTypeTag<TlCcListCtrlEvent>& type :
         {TlCc_LISTCTRL_CHOICE_PRECREATE, TlCc_LISTCTRL_CHOICE_PRESHOW, TlCc_LISTCTRL_CHOICE_FINISHED})
        m_list->Bind(type, &FormsPanel::OnChoice_FormsPerPageSettings, this);
}

// ---- The list and the record ----

PdFormRanges_t FormsPanel::View2List() const
{
    PdFormRanges_t list;
    if (m_list == nullptr || m_pagesColumn < 0)
        return list;
    for (unsigned long row = 0; row < m_list->GetItemCount(); ++row) {
        const FormData* form = RowForm(row);
        if (form == nullptr)
            continue;
        PdPageRanges_t ranges;
        ValidateFormsString(m_list->GetItemText(row, static_cast<unsigned long>(m_pagesColumn)), ranges);
        list.emplace_back(form->id, ranges);
    }
    return list;
}

void FormsPanel::Pps2CoreData()
{
    if (m_list == nullptr)
        return;
    m_list->FinishControl(TlCcListCtrl::eFinishByKind);
    if (Pps2CoreData(View2List()))
        UpdateFormsPpsValidity();
}

bool FormsPanel::Pps2CoreData(const PdFormRanges_t& list)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return false;
    unsigned char image[DtPageSpecificForms::sc_count] = {};
    if (!PdEncodeFromList(list, image, sizeof image, nullptr)) {
        // Stored cut off, the printer would get other pages than the rows show: nothing is stored.
        ColorAllRows(sc_red);
        return false;
    }
    int resolution = sc_noResolution;
    int screeningMode = sc_noScreeningMode;
    int colorMode = sc_noColorMode;
    if (!list.empty()) {
        resolution = GetCurrentResolution();
        screeningMode = GetCurrentScreeningMode();
        colorMode = GetCurrentColorMode() == PdColorMode_Auto ? PdColorMode_Color : GetCurrentColorMode();
    }
    using MV = PdPageSpecificFormsMultiVals_t;
    const unsigned char(*bytes)[DtPageSpecificForms::sc_count] = &image;
    MV values = PdMakeValueSet<MV>(bytes, SlotValue<MV, 1>(resolution), SlotValue<MV, 2>(screeningMode),
                                   SlotValue<MV, 3>(colorMode));
    // The same bytes: only the companions are written.
    const DtPageSpecificForms& stored = app->GetCoreData().Member<DtPageSpecificForms>();
    if (std::equal(std::begin(image), std::end(image), stored.Val()))
        PdSetMultiValueMemberValidity<0>(values, false);
    app->GetModel().Set(PdAppModel::AutoUndoRecord, values);
    return true;
}

void FormsPanel::UpdateFormsPpsValidity()
{
    const PdUiContext* app = GetUiContext();
    if (m_list == nullptr || app == nullptr)
        return;
    PdFormRanges_t list;
    std::list<std::string> lines;
    ColorAllRows(PdDecodeToCorrectedList(app->GetCoreData(), list, lines) ? WindowColour() : sc_red);
}

const FormsPanel::FormData* FormsPanel::GetLastValidPpsFormsData() const
{
    if (m_list == nullptr || m_pagesColumn < 0)
        return nullptr;
    for (unsigned long row = m_list->GetItemCount(); row-- > 0;) {
        const FormData* form = RowForm(row);
        if (form == nullptr)
            continue;
        PdPageRanges_t ranges;
        ValidateFormsString(m_list->GetItemText(row, static_cast<unsigned long>(m_pagesColumn)), ranges);
        if (!ranges.empty() && ranges.front().IsValid())
            return form;
    }
    return nullptr;
}

void FormsPanel::RebuildPpsList()
{
    const PdUiContext* app = GetUiContext();
    if (m_list == nullptr || app == nullptr || m_formColumn < 0 || m_pagesColumn < 0)
        return;
    const auto formColumn = static_cast<unsigned long>(m_formColumn);
    const auto pagesColumn = static_cast<unsigned long>(m_pagesColumn);
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);

    PdFormRanges_t list;
    const DtPageSpecificForms& stored = app->GetCoreData().Member<DtPageSpecificForms>();
    const bool readWhole = PdDecodeToList(stored.Val(), DtPageSpecificForms::sc_count, list);
    bool changed = false;
    unsigned long row = 0;
    for (auto entry = list.begin(); entry != list.end();) {
        const FormData* form = FindForm(m_forms, entry->value);
        // A form the printer does not report (now) keeps its entry, without a row.
        if (form == nullptr) {
            ++entry;
            continue;
        }
        if (!AcceptedByFilter(form, sc_jobResolution, sc_jobColorMode, sc_jobScreeningMode)) {
            entry = list.erase(entry);
            changed = true;
            continue;
        }
        if (row >= m_list->GetItemCount())
            m_list->AddItem(nullptr);
        const FormData* held = RowForm(row);
        if (held == nullptr || !PdIsSameDeviceForm(*held, *form))
            SetRowForm(row, form);
        m_list->SetItemText(row, formColumn, wxString::FromUTF8(form->name));
        m_list->SetItemText(row, pagesColumn, PdRangesToString(entry->ranges));
        ++row;
        ++entry;
    }
    while (m_list->GetItemCount() > row)
        DeleteRow(m_list->GetItemCount() - 1);
    if (IsReadOnlyOrPlix())
        m_list->SetTrailerItem(TlCcListCtrl::eNoTrailer, wxString());
    else
        GetUiContext()->AddTrailerAndAutoLocalize(m_list, sc_trailerTextId, TlCcListCtrl::eTrailerChoiceOnDoubleClick);
    // A list read only in part is never written back: its rows show what was read.
    if (changed && readWhole)
        Pps2CoreData(list);
    else
        UpdateFormsPpsValidity();
    m_list->ReSort();
}

// ---- Choosing a row's form ----

void FormsPanel::OnChoice_FormsPerPageSettings(TlCcListCtrlEvent& event)
{
    event.Skip();
    if (m_list == nullptr || event.GetEventObject() != m_list || m_formColumn < 0)
        return;
    const wxEventType type = event.GetEventType();
    if (type == TlCc_LISTCTRL_CHOICE_PRECREATE) {
        if (event.GetChoice() == nullptr)
            event.SetChoice(std::make_unique<PdCcFormChoice>().release());  // the list owns it once created
        return;
    }
    const unsigned long row = event.GetItem();
    const bool trailer = m_list->IsTrailerItem(row);
    auto* editor = dynamic_cast<PdCcFormChoice*>(event.GetChoice());
    if (editor == nullptr || (!trailer && event.GetColumn() != static_cast<unsigned long>(m_formColumn)))
        return;
    if (type == TlCc_LISTCTRL_CHOICE_PRESHOW) {
        const FormData* rowForm = trailer ? nullptr : RowForm(row);
        editor->SetFormsPanel(this);
        PdUiContext* app = GetUiContext();
        editor->Append(app != nullptr ? app->Localize(sc_noFormTextId) : wxString(), editor->MakeNewClientData(nullptr));
        editor->SetSelection(0);
        editor->FillChoiceWithForms(m_forms, PdCcFormChoice::GetIdentifier(rowForm));
        // A form already on another row cannot be chosen twice.
        for (unsigned long other = 0; other < m_list->GetItemCount(); ++other) {
            const FormData* used = RowForm(other);
            if (other != row && used != nullptr && (rowForm == nullptr || used->id != rowForm->id))
                editor->Disable(std::uint64_t{used->id});
        }
    } else if (type == TlCc_LISTCTRL_CHOICE_FINISHED) {
        const FormData* chosen = editor->GetCurrentSelectedFormData();
        if (trailer && chosen == nullptr)
            return;
        FinishFormChoice(trailer ? TlCcListCtrl::sc_none : row, chosen);
    }
}

void FormsPanel::FinishFormChoice(unsigned long row, const FormData* chosen)
{
    const auto formColumn = static_cast<unsigned long>(m_formColumn);
    const bool added = row == TlCcListCtrl::sc_none;
    if (added)
        row = m_list->AddItem(nullptr);
    // The choice's copy goes with the editor: the preview gets the row's own.
    const FormData* rowForm = nullptr;
    if (chosen != nullptr) {
        const FormData* held = RowForm(row);
        if (held == nullptr || !PdIsSameDeviceForm(*held, *chosen)) {
            SetRowForm(row, chosen);
            m_list->SetItemText(row, formColumn, wxString::FromUTF8(chosen->name));
        }
        rowForm = RowForm(row);
    } else {
        DeleteRow(row);
        row = TlCcListCtrl::sc_none;
    }
    Pps2CoreData();
    if (row != TlCcListCtrl::sc_none) {
        row = m_list->ReSort(row);
        m_list->EnsureFullyVisible(row);
        if (added && m_pagesColumn >= 0)
            m_list->CreateTextCtrl(row, static_cast<unsigned long>(m_pagesColumn));
    } else {
        m_list->ReSort();
    }
    UpdatePreviewData(rowForm, m_list);
}

// ---- Editing a row's pages ----

void FormsPanel::OnText_FormsPerPageSettings(TlCcListCtrlEvent& event)
{
    event.Skip();
    if (m_list == nullptr || event.GetEventObject() != m_list || m_pagesColumn < 0)
        return;
    TlCcTextCtrl* editor = event.GetTextCtrl();
    const unsigned long row = event.GetItem();
    if (editor == nullptr || row >= m_list->GetItemCount() ||
        event.GetColumn() != static_cast<unsigned long>(m_pagesColumn))
        return;
    const wxEventType type = event.GetEventType();
    PdPageRanges_t typed;
    if (type == TlCc_LISTCTRL_TEXT_PRESHOW) {
        editor->SetValidator(*TlGetExtendedValidator(TlExtValPageRanges));
        editor->SetMaxLength(sc_pagesMaxLength);
        editor->SelectAll();
    } else if (type == TlCc_LISTCTRL_TEXT_UPDATED) {
        ValidateFormsString(editor->GetValue(), typed);
        ColorRowsAgainst(row, typed);
    } else if (type == TlCc_LISTCTRL_TEXT_CANCELED) {
        ValidateFormsString(m_list->GetItemText(row, static_cast<unsigned long>(m_pagesColumn)), typed);
        ColorRowsAgainst(row, typed);
    } else if (type == TlCc_LISTCTRL_TEXT_FINISHED) {
        FinishPagesEdit(row, editor->GetValue());
    }
}

void FormsPanel::ColorRowsAgainst(unsigned long editedRow, const PdPageRanges_t& pages)
{
    const auto pagesColumn = static_cast<unsigned long>(m_pagesColumn);
    const unsigned long count = m_list->GetItemCount();
    if (count == 0)
        return;
    const unsigned long last = std::min(m_list->CalcLastFullyVisibleItem(), count - 1);
    for (unsigned long row = m_list->GetFirstFullyVisibleItem(); row <= last && row < count; ++row) {
        if (row == editedRow)
            continue;
        PdPageRanges_t own;
        ValidateFormsString(m_list->GetItemText(row, pagesColumn), own);
        if (!PdDoRangesIntersect(own, pages)) {
            m_list->SetItemColor(row, WindowColour());
            continue;
        }
        PdDoRemoveFromRange(own, pages);
        m_list->SetItemColor(row, own.empty() ? sc_red : sc_orange);
    }
}

void FormsPanel::FinishPagesEdit(unsigned long row, const wxString& text)
{
    const auto pagesColumn = static_cast<unsigned long>(m_pagesColumn);
    {
        TlCcListCtrlLocker locker;
        m_list->LockUpdate(locker);
        PdPageRanges_t pages;
        m_list->SetItemText(row, pagesColumn, ValidateFormsString(text, pages));
        for (unsigned long other = 0; other < m_list->GetItemCount();) {
            if (other == row) {
                ++other;
                continue;
            }
            PdPageRanges_t own;
            ValidateFormsString(m_list->GetItemText(other, pagesColumn), own);
            if (PdDoRangesIntersect(own, pages)) {
                PdDoRemoveFromRange(own, pages);
                if (own.empty()) {
                    DeleteRow(other);
                    if (other < row)
                        --row;
                    continue;
                }
                m_list->SetItemText(other, pagesColumn, PdRangesToString(own));
            }
            m_list->SetItemColor(other, WindowColour());
            ++other;
        }
        m_list->InvalidateSort();
    }
    Pps2CoreData();
}

// ---- Preview on click ----

void FormsPanel::OnLeftDown_FormsPerPageSettings(wxMouseEvent& event)
{
    event.Skip();
    if (m_list == nullptr)
        return;
    unsigned long row = TlCcListCtrl::sc_none;
    unsigned long column = TlCcListCtrl::sc_none;
    m_list->GetHittedItem(event.GetX(), event.GetY(), row, column);
    if (row == TlCcListCtrl::sc_none || column == TlCcListCtrl::sc_none || m_list->IsTrailerItem(row) || row >= m_list->GetItemCount())
        return;
    UpdatePreviewData(RowForm(row), m_list);
}
