// The paper panel's profile list: one row per paper profile of the printer, with a Show box that
// keeps the profile out of every profile choice, the select button that makes the selected
// profile the job's, and the register button's rule.

#include "ui/panels/paper_panel.h"

#include <cstring>
#include <string>
#include <vector>

#include "app_model/device_data/app_model_seams.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_text.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/ui_context.h"
#include "ui/controls/weight_choice.h"
#include "util/conversions/string_conversions.h"

namespace {

constexpr PdTextId_t sc_noSizeTextId = 258;         // "No Setting", the size of a profile without one
constexpr PdTextId_t sc_noDirectionTextId = 263;    // "No Setting"
constexpr PdTextId_t sc_noWidthTextId = 261;        // "No Setting"
constexpr PdTextId_t sc_noHeightTextId = 262;       // "No Setting"
constexpr PdTextId_t sc_prepunchedTextId = 29;      // "On"
constexpr PdTextId_t sc_notPrepunchedTextId = 287;  // "Off"
constexpr std::uint32_t sc_prepunched = 1;

// A length in the unit, one decimal in millimetres and two in inches; empty for 0.
wxString LengthText(std::uint32_t micrometres, FormatPageSize_e unit)
{
    // A length of 0 stands for a missing one, so its cell stays blank instead of showing a
    // formatted zero.
    return micrometres == 0 ? wxString()
                            : wxString::FromUTF8(FormatPageSize(micrometres, sc_paperListMicrometres, unit));
}

}  // namespace

// Throws all rows away and builds them again from the model, so row numbers and row data taken
// before a call must not be used after it. The button states come last because they depend on the
// rows and the selection that the list has then.
void PaperPanel::UpdatePaperProfilesList()
{
    PdUiContext* app = GetUiContext();
    if (m_profileList == nullptr || app == nullptr)
        return;
    // Tests follow the panel's refills by the calls reported.
    PdReportAppSeamCall("PaperPanel::UpdatePaperProfilesList");
    // The locker lives to the end of the function, so clearing, filling, resizing and sorting all
    // happen under the same lock.
    TlCcListCtrlLocker locker;
    m_profileList->LockUpdate(locker);
    m_profileList->DeleteAllItems();
    PdAppModel& model = app->GetModel();
    // The rows point into the model's list, which is refilled only with this list.
    model.GetPaperProfiles();
    // Taken by reference because the address of the entry becomes the row's data, which the check,
    // selection and select handlers read back. The address of a loop copy would dangle as soon as
    // the loop moved on.
    for (PdPaperProfileData& profile : model.GetPaperProfileList())
        FillProfileRow(m_profileList->AddItem(&profile), profile, *app);
    // Each row has its lengths filled in both units, and the current unit only picks the pair to
    // show: with inches, the two millimetre columns are hidden and the two inch columns shown.
    const bool inch = model.GetCurrentMeasureUnit().Val() == sc_paperListInchUnit;
    for (const auto& [column, shown] : {std::pair<PdProfileListColumn_e, bool>{ProfileColumn_WidthMm, !inch},
                                        {ProfileColumn_HeightMm, !inch},
                                        {ProfileColumn_WidthInch, inch},
                                        {ProfileColumn_HeightInch, inch}})
        m_profileList->ShowColumn(static_cast<unsigned long>(m_profileColumns[column]), shown);
    // Widths are worked out only after the columns have been shown or hidden and all texts are in
    // place.
    m_profileList->ReCalcColumnWidths();
    m_profileList->ReSort();
    UpdatedButtonsBasedOnSelection();
}

// Fills all cells of one row from the profile and changes nothing in the model. The name fields
// are read with strnlen bounded by their arrays, so a name that fills its array with no closing
// zero is still read within bounds.
void PaperPanel::FillProfileRow(unsigned long item, const PdPaperProfileData& profile, PdUiContext& app)
{
    // m_profileColumns turns the column's name into the number the list knows it by; the two
    // differ, so list calls must go through it.
    const auto set = [this, item](PdProfileListColumn_e column, const wxString& text) {
        m_profileList->SetItemText(item, static_cast<unsigned long>(m_profileColumns[column]), text);
    };
    set(ProfileColumn_Number, wxString::FromUTF8(TlConvertToString(static_cast<unsigned int>(profile.number))));
    set(ProfileColumn_Name, wxString::FromUTF8(profile.name, strnlen(profile.name, sizeof(profile.name))));

    // Asked once because the size, direction and length cells must agree on it.
    const bool withoutSize = profile.IsPaperProfileWithoutPageSize();
    // Only a custom page size can read "No Setting" or the custom text here; other sizes show
    // their name from the page size table.
    if (profile.pageSize == sc_customPageSize)
        set(ProfileColumn_Size, app.Localize(withoutSize ? sc_noSizeTextId : sc_paperListCustomSizeTextId));
    else
        set(ProfileColumn_Size,
            PdPaperListValueText(app, DtPageSize::GetFeatureData(), static_cast<unsigned long>(profile.pageSize)));
    // The missing size is tested first, so such a profile reads "No Setting" even if its direction
    // is also the "none" value. A profile with a size but no direction gets an empty cell.
    if (withoutSize)
        set(ProfileColumn_FeedDirection, app.Localize(sc_noDirectionTextId));
    else if (profile.feedDirection == sc_paperListNoFeedDirection)
        set(ProfileColumn_FeedDirection, wxString());
    else
        set(ProfileColumn_FeedDirection, PdPaperListValueText(app, DtFeedDir::GetFeatureData(), profile.feedDirection));
    // Width and height each appear twice, from the same micrometre value but with another unit, so
    // the two column pairs cannot disagree.
    const struct {
        PdProfileListColumn_e column;
        std::uint32_t length;
        FormatPageSize_e unit;
        PdTextId_t noSize;
    } lengths[] = {
        {ProfileColumn_WidthMm, profile.width, FormatPageSize_Millimetres, sc_noWidthTextId},
        {ProfileColumn_HeightMm, profile.height, FormatPageSize_Millimetres, sc_noHeightTextId},
        {ProfileColumn_WidthInch, profile.width, FormatPageSize_Inches, sc_noWidthTextId},
        {ProfileColumn_HeightInch, profile.height, FormatPageSize_Inches, sc_noHeightTextId},
    };
    // Two kinds of nothing are kept apart: a profile without a size reads "No Setting" in all four
    // cells, while a single 0 in a profile that has a size gives a blank cell.
    for (const auto& length : lengths)
        set(length.column, withoutSize ? app.Localize(length.noSize) : LengthText(length.length, length.unit));

    const PdMediaData& media = profile.media;
    const wxString unit =
        PdPaperListValueText(app, DtWeightUnitAuto::GetFeatureData(), static_cast<unsigned long>(media.weightUnit));
    set(ProfileColumn_MediaType,
        PdPaperListValueText(app, DtMediaTypeAuto::GetFeatureData(), static_cast<unsigned long>(media.mediaType)));
    set(ProfileColumn_MediaWeight,
        PdPaperListWeightText(app, DtMediaWeightAuto::GetFeatureData(), static_cast<unsigned long>(media.mediaWeight),
                              DtWeightUnitAuto::GetFeatureData(), static_cast<unsigned long>(media.weightUnit)));
    set(ProfileColumn_WeightUnit, unit);
    set(ProfileColumn_MediaColor,
        PdPaperListValueText(app, DtMediaColorAuto::GetFeatureData(), static_cast<unsigned long>(media.mediaColor)));
    set(ProfileColumn_CustomMediaColorName,
        wxString::FromUTF8(media.customColorName, strnlen(media.customColorName, sizeof(media.customColorName))));
    set(ProfileColumn_Prepunched,
        app.Localize(static_cast<std::uint32_t>(media.prepunched) == sc_prepunched ? sc_prepunchedTextId
                                                                                   : sc_notPrepunchedTextId));
    // Empty unless the profile is a favourite (special) one.
    set(ProfileColumn_Favorite, wxString::FromUTF8(profile.GetConcatenatedFavoriteString()));
    set(ProfileColumn_Special, wxString::FromUTF8(profile.GetConcatenatedSpecialString()));

    const auto show = static_cast<unsigned long>(m_profileColumns[ProfileColumn_Show]);
    // The box is the reverse of the stored flag: hidden = false gives a ticked box.
    m_profileList->SetCheck(item, show, !profile.hidden);
    // The cell is disabled for the user here, and OnPaperProfileChecked refuses the change in this
    // mode as well.
    if (app.GetModel().IsReadOnlyMode())
        m_profileList->EnableCell(item, show, false);
}

// Carries a click on the Show box over to the model. Clicks in other columns are left alone.
void PaperPanel::OnPaperProfileChecked(TlCcListCtrlEvent& event)
{
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (m_profileList == nullptr || app == nullptr || app->GetModel().IsReadOnlyMode() ||
        event.GetColumn() != static_cast<unsigned long>(m_profileColumns[ProfileColumn_Show]))
        return;
    // The row's data is the address given to AddItem. The model is told the profile's number and
    // the state the box has now, so nothing needs to be toggled here.
    const auto* profile = static_cast<const PdPaperProfileData*>(m_profileList->GetItemData(event.GetItem()));
    if (profile != nullptr)
        app->GetModel().ShowPaperProfile(profile->number, m_profileList->IsChecked(event.GetItem(), event.GetColumn()));
}

void PaperPanel::OnPaperProfileSelectionChanged(wxCommandEvent& /*event*/)
{
    UpdatedButtonsBasedOnSelection();
}

// Works out both buttons from the current selection. It runs after each refill and each selection
// change, and either button may be absent without affecting the other.
void PaperPanel::UpdatedButtonsBasedOnSelection()
{
    PdUiContext* app = GetUiContext();
    if (m_profileList == nullptr || app == nullptr)
        return;
    PdReportAppSeamCall("PaperPanel::UpdatedButtonsBasedOnSelection");
    std::vector<unsigned long> selected;
    m_profileList->GetAllItems(selected, TlCcListCtrl::eSelectedItems);
    if (m_selectButton != nullptr)
        m_selectButton->Enable(!selected.empty());
    if (m_registerButton == nullptr)
        return;
    // The first selected profile of custom size decides: it must have a size that no paper of its
    // name family has yet.
    bool registrable = false;
    // With a standard size, a custom profile without a size and a custom profile with one
    // selected, in that order, the first is skipped, the second decides "no" and the third is
    // never looked at.
    for (unsigned long item : selected) {
        const auto* profile = static_cast<const PdPaperProfileData*>(m_profileList->GetItemData(item));
        if (profile == nullptr || profile->pageSize != sc_customPageSize)
            continue;
        // Needed only as the search's output argument; the name found is not used.
        std::string name;
        // A name being found means the size needs no registering, hence the negation.
        registrable = !FindUsableCustomPaperName(profile, app->GetModel().GetPapers(), name) &&
                      !profile->IsPaperProfileWithoutPageSize();
        break;
    }
    // Also reached with nothing selected or no custom size among the selection; registrable is
    // then still false and the button is disabled.
    m_registerButton->Enable(registrable);
}

// Makes each selected profile visible and then sets it as the main paper profile.
void PaperPanel::OnSelectClicked(wxCommandEvent& /*event*/)
{
    PdUiContext* app = GetUiContext();
    if (m_profileList == nullptr || app == nullptr)
        return;
    PdAppModel& model = app->GetModel();
    std::vector<unsigned long> selected;
    m_profileList->GetAllItems(selected, TlCcListCtrl::eSelectedItems);
    const auto show = static_cast<unsigned long>(m_profileColumns[ProfileColumn_Show]);
    for (unsigned long item : selected) {
        // Ticks the box in the row itself; the model gets the same state through ShowPaperProfile
        // below.
        m_profileList->SetCheck(item, show, true);
        const auto* row = static_cast<const PdPaperProfileData*>(m_profileList->GetItemData(item));
        if (row == nullptr)
            continue;
        // A copy: the changes' listeners may refill the model's list the row points into.
        const PdPaperProfileData profile = *row;
        // Shown before it is set, because a hidden profile is kept out of the profile choices and
        // the job would otherwise name one they do not offer.
        model.ShowPaperProfile(profile.number, true);
        model.SetPaperProfile<DtMainPaperProfileIndex>(&profile, PdMainPaperProfileType_General, 0,
                                                       PdAppModel::AutoUndoRecord);
    }
}
