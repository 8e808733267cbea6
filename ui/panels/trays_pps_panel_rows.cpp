// The page-specific panel's general-panel rows and its chapter pages text: the chapter rows and the
// repeat rows of the general panel, and a text of chapter pages set into the record as it is
// typed, normalised once the user has left it.

#include "ui/panels/trays_pps_panel.h"

#include <memory>
#include <utility>

#include "app_model/papers/page_list_text.h"
#include "app_model/set/set_operation.h"
#include "core/ranges/page_range_bytes.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/window_helpers.h"

// An enumerator inserted ahead of these two would shift their values; the build then stops here
// instead of letting stored customisations point at other rows.
static_assert(GeneralPanelFeature_ChapterMode == 294 && GeneralPanelFeature_PageSpecificRepeatMode == 296,
              "the general panel's customisation stores these ids");

namespace {

// Thirty pages of five digits, each with its separator.
constexpr unsigned long sc_chapterPagesMostPages = 30;
// sizeof of a literal counts its terminating null, hence each - 1: five digits plus one comma make
// 6 characters, times 30 pages makes 180. The last page needs no comma, so a full list of
// five-digit pages takes 179.
constexpr unsigned long sc_chapterPagesMaxLength = sc_chapterPagesMostPages * (sizeof("65535") - 1 + sizeof(",") - 1);
static_assert(sc_chapterPagesMaxLength == 180);
constexpr unsigned short sc_highestPage = 65535;

const PdConstraintIconAlignment_t sc_checkBoxIconAlignment =
    PdConstraintIconAlignment_t(ConstraintIconAlignRight) | ConstraintIconAlignVCenter;
const PdConstraintIconAlignment_t sc_choiceIconAlignment =
    PdConstraintIconAlignment_t(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter;

// The record's chapter pages as text.
wxString ChapterPagesText(const PdCoreData& record)
{
    // Rebuilds the text from the record's bytes on each call. The first fill, the listener and the
    // focus handler share it, so they agree on the spelling and can compare it directly with the
    // control's value.
    PdPageRanges_t ranges;
    std::size_t position = 0;
    PdReadRangeFromBuffer(record.Member<DtChapterPages>().Val(), DtChapterPages::sc_count, position, ranges);
    return PdRangesToString(ranges);
}

}  // namespace

void OnChapterPagesChangeFromExtern(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& /*values*/,
                                    std::pair<PdCcTextCtrl*, PdUiContext*>& data)
{
    PdCcTextCtrl* text = data.first;
    const PdUiContext* app = data.second;
    if (text == nullptr || app == nullptr)
        return;
    // A whole new record or several kinds of news at once are left to the next single one.
    switch (flags.Get()) {
    // The switch compares the whole flag value, so two kinds set together match no case and end in
    // default.
    case CoreDataValueChanged:
        // Rewriting the text while it has the focus would replace what the user is typing.
        // OnChapterPagesFocusLost makes up for an update skipped here.
        if (!text->HasFocus()) {
            const wxString stored = ChapterPagesText(app->GetCoreData());
            // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so showing the stored pages does
            // not run OnChapterPagesTextChanged and store them again.
            if (text->GetValue() != stored)
                text->ChangeValue(stored);
        }
        break;
    case CoreDataValuesDisabled:
    case CoreDataDisabled:
    case CoreDataValuesEnabled:
    case CoreDataEnabled: {
        const bool enable = flags.Get() == CoreDataEnabled || flags.Get() == CoreDataValuesEnabled;
        if (text->IsEnabled() != enable)
            text->Enable(enable);
        break;
    }
    case CoreDataValuesShown:
    case CoreDataShown:
    case CoreDataValuesHidden:
    case CoreDataHidden: {
        const bool show = flags.Get() == CoreDataShown || flags.Get() == CoreDataValuesShown;
        if (text->IsShown() != show) {
            text->Show(show);
            // Showing or hiding the text changes the room its row needs, so the layout is redone,
            // but not when the state was already right.
            TlUpdateContainingSizer(text);
        }
        break;
    }
    default:
        break;
    }
}

// With a parent the controls are created on the general panel; with null the panel's own, already
// existing ones are wired up. Ids other than the two handled here keep the base class's result, as
// does a call without a context.
PrepareControlData TraysPpsPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                 const CustomGeneralPanelControlDatas_t& entries)
{
    PrepareControlData data = Base4Panels::PrepareControl(id, parent, entries);
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return data;
    const PdCoreData& record = app->GetCoreData();
    if (id == GeneralPanelFeature_ChapterMode) {
        const PrepareControlWrapperCheckBox wrapper(this, sc_checkBoxIconAlignment, sc_checkBoxIconAlignment);
        data = wrapper.prepare("CHAPTERMODE", record.Member<DtChapterMode>(), parent);
        AddRowIcon(record.Member<DtChapterMode>(),
                   parent != nullptr ? wrapper.GetCreatedAlignment() : wrapper.GetOwnAlignment(), data);
        PdCcTextCtrl* text = parent != nullptr ? CreateControl<PdCcTextCtrl>(parent)
                                               : FindInPanel<PdCcTextCtrl>("TRAYSPPS_TXT_CHAPTERPAGES");
        PrepareChapterPagesText(text);
        // The row is rebuilt around the text, with the check box passed as its label. If no text
        // could be created, the check box row is returned as it was prepared.
        if (parent != nullptr && text != nullptr) {
            // On the general panel the row is the text, labelled by the check box.
            PrepareControlData row(text, text, data.GetControl(),
                                   PrepareControlData::GetDefaultFlags(PdCcTextCtrl::GetControlBaseName()));
            // The icons belong to the check box's data, so they are carried over before that data
            // is overwritten.
            for (wxWindow* own : data.GetIcons())
                row.AddIcon(own);
            data = row;
        }
    } else if (id == GeneralPanelFeature_PageSpecificRepeatMode) {
        const PrepareControlWrapperChoice wrapper(this, sc_choiceIconAlignment, sc_choiceIconAlignment);
        data = wrapper.prepare("PAGESPECIFICREPEATMODE", record.Member<DtPageSpecificRepeatMode>(), parent);
        AddRowIcon(record.Member<DtPageSpecificRepeatMode>(),
                   parent != nullptr ? wrapper.GetCreatedAlignment() : wrapper.GetOwnAlignment(), data);
        if (parent != nullptr && data.GetControl() != nullptr) {
            // The spin control joins the choice's row on the general panel; without a parent this
            // function prepares the choice alone.
            const PrepareControlData spin =
                PrepareSpin("PAGESPECIFICREPEATTOPAGE", record.Member<DtPageSpecificRepeatToPage>(), parent,
                            static_cast<unsigned long>(-1), 1ul, 0ul, 0ul);
            // release() gives up the sizer item, so nothing here deletes it once AddRight has the
            // pointer. The spin goes in ahead of its own additional items.
            if (spin.GetControl() != nullptr)
                data.AddRight(
                    std::make_unique<wxSizerItem>(spin.GetControl(), PrepareControlData::GetDefaultSizerItemFlags())
                        .release());
            for (wxSizerItem* item : spin.GetAllAdditionalItems())
                data.AddRight(item);
        }
    }
    return data;
}

// Call it once for each text: every Bind adds a further handler, so a second call would make each
// keystroke store the pages twice. A null text, as when the lookup or creation gave none, is
// ignored.
void TraysPpsPanel::PrepareChapterPagesText(PdCcTextCtrl* text)
{
    PdUiContext* app = GetUiContext();
    if (text == nullptr || app == nullptr)
        return;
    // SetValidator keeps a clone, which OnChapterPagesTextChanged later reads back through
    // GetValidator.
    text->SetValidator(*TlGetExtendedValidator(TlExtValPageRanges));
    text->SetMaxLength(sc_chapterPagesMaxLength);
    text->ChangeValue(ChapterPagesText(app->GetCoreData()));
    text->Bind(wxEVT_TEXT, &TraysPpsPanel::OnChapterPagesTextChanged, this);
    text->Bind(wxEVT_KILL_FOCUS, &TraysPpsPanel::OnChapterPagesFocusLost, this);
    // The listener is a free function, so the pair carries the text and the context it works on.
    app->GetModel().Bind(app->GetCoreData().Member<DtChapterPages>(),
                         PdNewFunctionListener<CoreDataListener>(&OnChapterPagesChangeFromExtern,
                                                                 std::make_pair(text, app)));
}

// Each change runs the whole way from text through validated string and page ranges to the
// record's bytes, so the record follows the typing without waiting for the focus to leave.
void TraysPpsPanel::OnChapterPagesTextChanged(wxCommandEvent& event)
{
    event.Skip();
    // The panel's own text and one made for the general panel share this handler; the event's
    // object tells which one changed.
    auto* text = dynamic_cast<PdCcTextCtrl*>(event.GetEventObject());
    PdUiContext* app = GetUiContext();
    if (text == nullptr || app == nullptr)
        return;
    const wxString typed = TlExtendedTextValidator::GetValidatedString(text->GetValue(), text->GetValidator());
    PdPageRanges_t ranges;
    const wxString normalised = PdValidatePagesString(typed, &ranges, sc_chapterPagesMostPages, sc_highestPage, 1);
    // The whole fixed-size array is stored, so it starts zeroed: bytes that a short list leaves
    // unwritten would otherwise be indeterminate.
    unsigned char bytes[DtChapterPages::sc_count] = {};
    std::size_t position = 0;
    PdWriteRangeToBuffer(ranges, bytes, sizeof bytes, position);
    app->GetModel().Set<DtChapterPages>(&bytes, PdAppModel::AutoUndoRecord);
    // While the user types, the text stays as typed.
    if (!text->HasFocus() && text->GetValue() != normalised)
        text->ChangeValue(normalised);
}

void TraysPpsPanel::OnChapterPagesFocusLost(wxFocusEvent& event)
{
    // Focus events have to be skipped, or the native control misses its own handling of the focus
    // change.
    event.Skip();
    auto* text = dynamic_cast<PdCcTextCtrl*>(event.GetEventObject());
    const PdUiContext* app = GetUiContext();
    if (text == nullptr || app == nullptr)
        return;
    // Reads the record rather than normalising the text again, so this also shows changes made
    // elsewhere while the user was typing. ChangeValue keeps this from being stored as another
    // edit.
    const wxString stored = ChapterPagesText(app->GetCoreData());
    if (text->GetValue() != stored)
        text->ChangeValue(stored);
}
