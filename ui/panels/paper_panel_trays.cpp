// The paper panel's tray list: one row per paper source the printer has, showing what the working
// record says the source holds, its media cells edited in place through the settings pipeline.

#include "ui/panels/paper_panel.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "app_model/device_data/app_model_seams.h"
#include "app_model/set/set_operation.h"
#include "core/allowances/option_availability.h"
#include "core/allowances/tray_choice.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_text.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/ui_context.h"
#include "ui/controls/weight_choice.h"
#include "ui/panels/tray_media_attributes.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/text_ctrl.h"
#include "ui/widgets/window_helpers.h"
#include "util/base/scoped_helpers.h"
#include "util/conversions/string_conversions.h"
#include "util/text/utf8_text.h"
#include "util/wx/wx_text.h"

namespace {

using List = TlCcListCtrl;

// The rows in the order they are added, with their labels.
struct TrayRow {
    // Doubles as the row's item value, by which UpdateTraySetting finds the row again after
    // sorting.
    PdUniversalTray_e tray;
    PdTextId_t labelTextId;
};
constexpr TrayRow sc_trayRows[] = {
    {PdUniversalTray_Auto, 331},    {PdUniversalTray_Tray1, 350}, {PdUniversalTray_Tray2, 359},
    {PdUniversalTray_Tray3, 368},   {PdUniversalTray_Tray4, 377}, {PdUniversalTray_Tray5, 386},
    {PdUniversalTray_Tray6, 395},   {PdUniversalTray_Tray7, 404}, {PdUniversalTray_Tray8, 413},
    {PdUniversalTray_Tray9, 422},   {PdUniversalTray_MBT, 451},   {PdUniversalTray_PITray1, 985},
    {PdUniversalTray_PITray2, 990},
};
// Thirteen rows: the automatic source plus twelve of the family. A tray added to the family
// without a row and label here stops the build.
static_assert(std::size(sc_trayRows) == 1 + PdTrays_t::sc_count, "the automatic source and the tray family");

// However many rows there are, the list shows this many at least and at most.
constexpr int sc_nMinVisibleLines = 3;
// Two rows still get the height of three lines, and nine rows get the height of six.
constexpr int sc_nMaxVisibleLines = 6;
constexpr int sc_listHeightMargin = 8;

constexpr PdTextId_t sc_millimetreTextId = 709;  // "mm"
constexpr PdTextId_t sc_inchTextId = 725;        // "inch"
// The colour whose name the user gives, and the longest such name in bytes.
constexpr unsigned int sc_userColor = PdMediaColorAuto_Custom;
// Counted without the closing zero, so a buffer for the name needs one byte more.
constexpr unsigned long sc_colorNameLength = 20;
// The colour is compared with the plain number in the record, so a renumbered choice must be
// noticed at build time.
static_assert(sc_userColor == 13, "the user's colour is the thirteenth choice");
const wxColour sc_missingNameColour(255, 0, 0);

// The tray-list column of each media attribute, in the attributes' order.
constexpr PdTrayListColumn_e sc_attributeColumns[PdTrayMediaAttributes_t::sc_count] = {
    TrayColumn_MediaType,  TrayColumn_MediaWeight,          TrayColumn_WeightUnit,
    TrayColumn_MediaColor, TrayColumn_CustomMediaColorName, TrayColumn_MediaPrepunched};

// visitor(attribute, source) for the attribute shown in the column and the paper source; false
// when the column shows no attribute or the value names no source.
template <class Visitor>
bool VisitTrayAttribute(PdTrayListColumn_e column, unsigned long tray, Visitor&& visitor)
{
    // Walks all attributes with k in step, so sc_attributeColumns must keep the order of
    // PdTrayMediaAttributes_t. The visitor is compiled for every pair of attribute and source,
    // though it runs for one at most; callers therefore need "if constexpr" wherever their code
    // does not fit every attribute's type.
    bool visited = false;
    std::size_t k = 0;
    PdForEachMember(PdTrayMediaAttributes_t{}, [&](auto attribute) {
        if (sc_attributeColumns[k++] == column)
            visited = PdVisitPaperSource(tray, [&](auto source) { visitor(attribute, source); });
    });
    return visited;
}

// Whether the printer has the source, as its installed options say.
bool HasPaperSource(PdUniversalTray_e tray, const PdInstallableOptions& options)
{
    // The question put to the options does not depend on the tray, so both post inserter trays get
    // the same answer.
    if (PdIsPiTray(tray))
        return PdGetFirstAvailablePostInserter(options, nullptr, GetFirstAvailablePostInserter_PostInserterCover) !=
               PdUniversalTray_None;
    // Stays false if the value names no source, so an unknown tray gets no row.
    bool fed = false;
    PdVisitPaperSource(tray, [&](auto source) {
        // The source counts as present when the installed options do not rule out its input slot.
        fed = !IsConstrainedToInstallableOptions<DtInputSlot>(
            static_cast<DtInputSlot::CoreData_t>(decltype(source)::sc_inputSlot), options);
    });
    return fed;
}

// Brings a numeric member of the record, whatever its own type, to the unsigned long that the text
// helpers and comparisons here take.
template <class Dt>
unsigned long StoredValue(const PdCoreData& record)
{
    return static_cast<unsigned long>(record.Member<Dt>().Val());
}

// A reported value and a new one are the same: numbers by value, names byte for byte and in length.
template <class T, class Value>
bool IsReportedValue(const T& reported, const Value& value)
{
    // Decided at compile time because the cast in the other branch would not suit a text. The new
    // name is read up to its closing zero and then compared whole, so "Red" and "Red " differ.
    if constexpr (std::is_same<T, std::string>::value)
        return reported == std::string(value);
    else
        return reported == static_cast<T>(value);
}

// The storing rule: a tray's attribute that the printer reports differently is the user's own
// paper, no longer the tray's profile, so the profile index goes with it in the same change.
template <class Attribute, class Tray>
void StoreTrayMedia(PdAppModel& model, PdSlotValue_t<typename Attribute::template Feature_t<Tray>> value)
{
    using Feature = typename Attribute::template Feature_t<Tray>;
    // Sources outside the family, such as the automatic one, have no reported entry and no profile
    // index to drop, so they go straight to the plain Set at the end.
    if constexpr (sc_isTrayOfFamily<Tray>) {
        // Tray keys count from 1 and the reported trays from 0: the tray with key 3 is read from
        // trays[2].
        const auto& reported = Attribute::Reported(model.GetMediaInformation().trays[Tray::sc_key - 1]);
        // The first part says whether the printer reported the value at all. If it reported 3,
        // storing 3 leaves the profile index alone, while storing 5 resets it. With no report
        // there is nothing to differ from, and the index also stays.
        if (reported.first && !IsReportedValue(reported.second, value)) {
            using ProfileIndex = typename Tray::PaperProfileIndex;
            // Index 0 means no profile, which FillTrayOnlyCells shows as empty number and name
            // cells. Both values travel in one Set call, so they are not recorded as two separate
            // changes.
            model.Set(PdAppModel::AutoUndoRecord,
                      PdMakeValueSet<PdTrayMediaMultiVals_t<Feature, ProfileIndex>>(value, PdSlotValue_t<ProfileIndex>(0)));
            return;
        }
    }
    model.Set<Feature>(value, PdAppModel::AutoUndoRecord);
}

}  // namespace

// Rebuilds the whole list: one row per source present, then the height, the column widths and the
// order. UpdateTraySetting is the cheaper way when only one source's values have changed.
void PaperPanel::UpdateTraySettings()
{
    PdUiContext* app = GetUiContext();
    // While m_gatherDepth is not 0 the list is left as it is; UpdateTraySetting keeps to the same
    // rule.
    if (m_trayList == nullptr || m_gatherDepth != 0 || app == nullptr)
        return;
    // Tests follow the panel's rebuilds by the calls reported.
    PdReportAppSeamCall("PaperPanel::UpdateTraySettings");
    TlCcListCtrlLocker locker;
    m_trayList->LockUpdate(locker);
    m_trayList->DeleteAllItems();
    int rows = 0;
    for (const TrayRow& row : sc_trayRows) {
        // The automatic source is not checked against the options, so the list has at least one
        // row and the row height read below has a row 0 to come from.
        if (row.tray != PdUniversalTray_Auto && !HasPaperSource(row.tray, app->GetInstallableOptions()))
            continue;
        const unsigned long item = m_trayList->AddItem(nullptr);
        // Must come before UpdateTraySetting, which looks the row up by this value and would
        // otherwise find none and leave the cells empty.
        m_trayList->SetItemValue(item, static_cast<unsigned long>(row.tray));
        UpdateTraySetting(row.tray);
        ++rows;
    }
    // With a header of 24 and rows of 20, two sources give 24 + 3 * 20 + 8 = 92 and nine give 24 +
    // 6 * 20 + 8 = 152; the remaining rows have to be scrolled to.
    const int height = m_trayList->GetHeaderHeight() +
                       m_trayList->GetItemHeight(0) * std::clamp(rows, sc_nMinVisibleLines, sc_nMaxVisibleLines) +
                       sc_listHeightMargin;
    // The initial size sets the minimum the sizer keeps to, and SetSize applies the new height at
    // once with the width unchanged. The containing sizer is updated after both so that it lays
    // out with the new height.
    m_trayList->SetInitialSize(wxSize(wxDefaultCoord, height));
    m_trayList->SetSize(wxSize(m_trayList->GetSize().GetWidth(), height));
    TlUpdateContainingSizer(m_trayList);
    m_trayList->ReCalcColumnWidths();
    ReSortTrayList();
}

// Use this instead of a bare ReSort on the tray list, or the red mark of a missing colour name is
// lost.
void PaperPanel::ReSortTrayList()
{
    m_trayList->ReSort();
    // The sort moves rows as copies without their cell colours.
    for (unsigned long item = 0; item < m_trayList->GetItemCount(); ++item)
        MarkMissingColorName(item);
}

// Marks the name cell red while the user's own colour is chosen but has no name, and clears the
// mark otherwise. It reads the record and not the cells, so the record must be up to date first.
void PaperPanel::MarkMissingColorName(unsigned long item)
{
    PdUiContext* app = GetUiContext();
    const unsigned long tray = m_trayList->GetItemValue(item);
    // Post inserter rows show no colour name; UpdateTraySetting clears their cell itself.
    if (app == nullptr || PdIsPiTray(static_cast<PdUniversalTray_e>(tray)))
        return;
    const auto nameColumn = static_cast<unsigned long>(m_trayColumns[TrayColumn_CustomMediaColorName]);
    PdVisitPaperSource(tray, [&](auto source) {
        using Tray = decltype(source);
        const PdCoreData& record = app->GetCoreData();
        // Colour 13 with an empty name is marked. Colour 13 with a name, or another colour with an
        // empty name, is not.
        if (StoredValue<typename Tray::MediaColor>(record) == sc_userColor &&
            record.Member<typename Tray::CustomMediaColorName>().Val()[0] == '\0')
            m_trayList->SetCellColor(item, nameColumn, sc_missingNameColour);
        else
            m_trayList->ClearCellColor(item, nameColumn);
    });
}

// Refreshes the cells of one source from the working record. It does nothing if the source has no
// row, and it does not sort, so a caller that changed a value the list is sorted by has to call
// ReSortTrayList afterwards.
void PaperPanel::UpdateTraySetting(PdUniversalTray_e tray)
{
    PdUiContext* app = GetUiContext();
    if (m_trayList == nullptr || m_gatherDepth != 0 || app == nullptr)
        return;
    TlCcListCtrlLocker locker;
    m_trayList->LockUpdate(locker);
    unsigned long item = 0;
    // Sorting moves the rows, so a row's number says nothing about its source and the item value
    // has to be searched for.
    while (item < m_trayList->GetItemCount() && m_trayList->GetItemValue(item) != static_cast<unsigned long>(tray))
        ++item;
    if (item == m_trayList->GetItemCount())
        return;
    const auto row = std::find_if(std::begin(sc_trayRows), std::end(sc_trayRows),
                                  [tray](const TrayRow& r) { return r.tray == tray; });
    if (row == std::end(sc_trayRows))
        return;
    // Turns the run-time tray number into a type, through which the members of that source are
    // picked from the record at compile time.
    PdVisitPaperSource(static_cast<unsigned long>(tray), [&](auto source) {
        using Tray = decltype(source);
        const auto column = [this](PdTrayListColumn_e name) { return static_cast<unsigned long>(m_trayColumns[name]); };
        const PdCoreData& record = app->GetCoreData();
        m_trayList->SetItemText(item, column(TrayColumn_Tray), app->Localize(row->labelTextId));
        // A source outside the family has no profile, size or direction of its own, so these four
        // cells are emptied instead.
        if constexpr (sc_isTrayOfFamily<Tray>)
            FillTrayOnlyCells<Tray>(item, *app);
        else
            for (const PdTrayListColumn_e empty :
                 {TrayColumn_ProfileNumber, TrayColumn_ProfileName, TrayColumn_PaperSize, TrayColumn_FeedDirection})
                m_trayList->SetItemText(item, column(empty), wxString());

        using Type = typename Tray::MediaType;
        using Weight = typename Tray::MediaWeight;
        using Unit = typename Tray::WeightUnit;
        m_trayList->SetItemText(item, column(TrayColumn_MediaType),
                                PdPaperListValueText(*app, Type::GetFeatureData(), StoredValue<Type>(record)));
        m_trayList->SetItemText(item, column(TrayColumn_MediaWeight),
                                PdPaperListWeightText(*app, Weight::GetFeatureData(), StoredValue<Weight>(record),
                                                      Unit::GetFeatureData(), StoredValue<Unit>(record)));
        m_trayList->SetItemText(item, column(TrayColumn_WeightUnit),
                                PdPaperListValueText(*app, Unit::GetFeatureData(), StoredValue<Unit>(record)));
        // Type, weight and unit are filled in by now; what follows does not apply to these trays.
        if (PdIsPiTray(tray)) {
            // The post inserter's sheets are never printed on: no colour, name or punching.
            for (const PdTrayListColumn_e plain :
                 {TrayColumn_MediaColor, TrayColumn_CustomMediaColorName, TrayColumn_MediaPrepunched}) {
                m_trayList->SetItemText(item, column(plain), wxString());
                m_trayList->ClearCellColor(item, column(plain));
                // Without an item type the cell offers neither a choice, a text field nor a box.
                m_trayList->SetItemType(item, column(plain), List::eItemNone);
            }
            // Leaves only the visitor, but nothing follows the visit, so the row is finished here.
            return;
        }
        using Color = typename Tray::MediaColor;
        using Name = typename Tray::CustomMediaColorName;
        m_trayList->SetItemText(item, column(TrayColumn_MediaColor),
                                PdPaperListValueText(*app, Color::GetFeatureData(), StoredValue<Color>(record)));
        const char* name = record.Member<Name>().Val();
        const unsigned long nameColumn = column(TrayColumn_CustomMediaColorName);
        // The length is capped at the size of the stored field, so a name without a closing zero
        // does not run past it.
        m_trayList->SetItemText(item, nameColumn, wxString::FromUTF8(name, strnlen(name, Name::sc_count)));
        // Whether the name can be edited follows the model's state for this member and is asked
        // anew at each refresh.
        m_trayList->EnableCell(item, nameColumn, app->GetModel().GetTargetUiStates().IsEnabled(record.Member<Name>()));
        MarkMissingColorName(item);
        using Prepunched = typename Tray::MediaPrepunched;
        // Only the value 1 ticks the box; other stored values leave it empty.
        m_trayList->SetCheck(item, column(TrayColumn_MediaPrepunched), StoredValue<Prepunched>(record) == 1);
    });
}

// Fills the four cells that need members found only on trays of the family: profile number,
// profile name, paper size and feed direction.
template <class Tray>
void PaperPanel::FillTrayOnlyCells(unsigned long item, PdUiContext& app)
{
    const auto column = [this](PdTrayListColumn_e name) { return static_cast<unsigned long>(m_trayColumns[name]); };
    const PdCoreData& record = app.GetCoreData();
    const auto index = static_cast<std::uint16_t>(record.Member<typename Tray::PaperProfileIndex>().Val());
    wxString number;
    wxString name;
    // Index 0 leaves both cells empty. An index the model has no profile for still shows its
    // number, with an empty name.
    if (index != 0) {
        number = wxString::FromUTF8(TlConvertToString(static_cast<unsigned int>(index)));
        if (const PdPaperProfileData* profile = app.GetModel().GetPaperProfiles().find(index))
            name = wxString::FromUTF8(profile->name, strnlen(profile->name, sizeof(profile->name)));
    }
    m_trayList->SetItemText(item, column(TrayColumn_ProfileNumber), number);
    m_trayList->SetItemText(item, column(TrayColumn_ProfileName), name);

    const unsigned long size = StoredValue<typename Tray::TargetPaperSize>(record);
    wxString sizeText;
    // The record only says "custom", so the measurements come from what the printer reported for
    // this tray. Both sides must have been reported; otherwise the general text for a custom size
    // is shown.
    if (size == static_cast<unsigned long>(sc_customTargetPaperSize)) {
        const PdAdditionalTrayData::TrayData& reported = app.GetModel().GetMediaInformation().trays[Tray::sc_key - 1];
        if (reported.sideLength1.first && reported.sideLength2.first) {
            // Sides of 210000 and 297000 micrometres are converted to the current unit, joined by
            // "x" and followed by a space and the unit's text once, at the end.
            const bool inch = app.GetModel().GetCurrentMeasureUnit().Val() == sc_paperListInchUnit;
            const std::string unit = " " + app.Localize(inch ? sc_inchTextId : sc_millimetreTextId).utf8_string();
            sizeText = wxString::FromUTF8(
                FormatPageSize(reported.sideLength1.second, reported.sideLength2.second, sc_paperListMicrometres,
                               inch ? FormatPageSize_Inches : FormatPageSize_Millimetres, std::string(), "x", unit));
        } else {
            sizeText = app.Localize(sc_paperListCustomSizeTextId);
        }
    } else {
        sizeText = PdPaperListValueText(app, DtTargetPaperSize::GetFeatureData(), size);
    }
    m_trayList->SetItemText(item, column(TrayColumn_PaperSize), sizeText);

    const unsigned long direction = StoredValue<typename Tray::FeedDir>(record);
    m_trayList->SetItemText(item, column(TrayColumn_FeedDirection),
                            direction == sc_paperListNoFeedDirection
                                ? wxString()
                                : PdPaperListValueText(app, DtFeedDir::GetFeatureData(), direction));
}

// One handler for every stage of editing a cell. Before an edit it prepares the choice or text
// field; after it, the value is stored through StoreTrayMedia and the row is filled again from the
// record. Events for other columns or without a control end early.
void PaperPanel::HandleTraySettings(TlCcListCtrlEvent& event)
{
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (m_trayList == nullptr || app == nullptr)
        return;
    m_handlingTrayEdit = true;
    // Clears m_handlingTrayEdit on every way out, including the many early returns below.
    const TlSetOnDestruct<bool, 0> editingEnds(m_handlingTrayEdit);
    PdReportAppSeamCall("PaperPanel::HandleTraySettings", event.GetEventType());
    const unsigned long item = event.GetItem();
    // An event may carry no valid cell, so row and column are checked before either is used to
    // look something up.
    if (item >= m_trayList->GetItemCount() || event.GetColumn() == TlCcListCtrl::sc_none)
        return;
    // Kept because the row may move: refresh sorts the list, after which item can belong to
    // another source.
    const unsigned long tray = m_trayList->GetItemValue(item);
    // The reverse of the usual lookup: the list's column number is searched for, and its position
    // in m_trayColumns is the column's name.
    const auto found = std::find(m_trayColumns.begin(), m_trayColumns.end(), static_cast<long>(event.GetColumn()));
    if (found == m_trayColumns.end())
        return;
    const auto column = static_cast<PdTrayListColumn_e>(found - m_trayColumns.begin());
    PdAppModel& model = app->GetModel();
    const bool choiceColumn = column == TrayColumn_MediaType || column == TrayColumn_MediaWeight ||
                              column == TrayColumn_WeightUnit || column == TrayColumn_MediaColor;
    // The cells are read back from the record, so the row shows what was really stored, including
    // other cells that the change affected, such as the profile number.
    const auto refresh = [this, tray] {
        UpdateTraySetting(static_cast<PdUniversalTray_e>(tray));
        ReSortTrayList();
    };
    const wxEventType type = event.GetEventType();

    if (type == TlCc_LISTCTRL_CHOICE_PRECREATE) {
        // Only the weight column needs a choice of its own kind, and one already supplied with the
        // event is kept.
        if (column != TrayColumn_MediaWeight || event.GetChoice() != nullptr)
            return;
        auto weights = std::make_unique<PdCcWeightChoice>();
        // The weights are offered in the unit stored for this source, so the unit must be known
        // before the choice is used.
        PdVisitPaperSource(tray, [&](auto source) {
            weights->SetWeightUnit(static_cast<PdWeightUnitAuto_e>(
                StoredValue<typename decltype(source)::WeightUnit>(app->GetCoreData())));
        });
        event.SetChoice(weights.release());  // the list owns it from now on
    } else if (type == TlCc_LISTCTRL_CHOICE_PRESHOW) {
        auto* choice = dynamic_cast<PdCcChoice*>(event.GetChoice());
        if (choice == nullptr || !choiceColumn)
            return;
        // Ties the choice to the member this cell stands for, so the same control can serve
        // different rows and columns.
        VisitTrayAttribute(column, tray, [&](auto attribute, auto source) {
            using Feature = typename decltype(attribute)::template Feature_t<decltype(source)>;
            // The colour name is text and has no choice, but the visitor is compiled for it too;
            // this keeps the binding out of that case.
            if constexpr (Feature::sc_storageKind != PdStorageKind_e::Text)
                choice->BindCoreDataListener(app->GetCoreData().Member<Feature>(), app, nullptr);
        });
        // Comes after the binding, so the update already concerns the member of this row.
        model.CallUpdateFromExternFunctor(choice);
    } else if (type == TlCc_LISTCTRL_CHOICE_FINISHED) {
        TlCcChoice* choice = event.GetChoice();
        if (choice == nullptr)
            return;
        // The entry's client data holds the value to store; the position in the choice is not that
        // value.
        const std::uint64_t value = choice->GetClientDataOption(choice->GetSelection());
        // A disabled entry is not stored, and the row is left as it was.
        if (choice->IsDisabled(value))
            return;
        if (choiceColumn)
            VisitTrayAttribute(column, tray, [&](auto attribute, auto source) {
                using Attribute = decltype(attribute);
                using Tray = decltype(source);
                using Feature = typename Attribute::template Feature_t<Tray>;
                if constexpr (Feature::sc_storageKind != PdStorageKind_e::Text)
                    StoreTrayMedia<Attribute, Tray>(model, static_cast<PdSlotValue_t<Feature>>(value));
            });
        refresh();
    } else if (type == TlCc_LISTCTRL_CHECK_CHANGED) {
        if (column == TrayColumn_MediaPrepunched)
            VisitTrayAttribute(column, tray, [&](auto attribute, auto source) {
                using Attribute = decltype(attribute);
                // The column was tested above, but the visitor is compiled for all attributes and
                // a box state only fits this one.
                if constexpr (std::is_same<Attribute, PdTrayAttributeMediaPrepunched>::value)
                    StoreTrayMedia<Attribute, decltype(source)>(model, m_trayList->IsChecked(item, event.GetColumn()));
            });
        refresh();
    } else if (type == TlCc_LISTCTRL_TEXT_PRESHOW) {
        TlCcTextCtrl* text = event.GetTextCtrl();
        if (text == nullptr)
            return;
        // The validator and the limit are set before typing starts; the text is checked again when
        // editing ends.
        if (column == TrayColumn_CustomMediaColorName) {
            text->SetValidator(*TlGetExtendedValidator(TlExtValAsciiNoQuote));
            text->SetMaxLength(sc_colorNameLength);
        }
        text->SelectAll();
    } else if (type == TlCc_LISTCTRL_TEXT_FINISHED) {
        TlCcTextCtrl* text = event.GetTextCtrl();
        if (text == nullptr || column != TrayColumn_CustomMediaColorName)
            return;
        // The final text goes through the control's validator once more, so what is stored does
        // not depend on how it got into the field.
        const wxString validated = TlExtendedTextValidator::GetValidatedString(text->GetValue(), text->GetValidator());
        char name[sc_colorNameLength + 1] = {};
        // The limit on the field counts characters and the buffer counts bytes. The copy is given
        // the full 21 bytes, 20 for the name and one for the closing zero.
        TlUtf8Copy(name, validated, sizeof name);
        VisitTrayAttribute(column, tray, [&](auto attribute, auto source) {
            using Attribute = decltype(attribute);
            if constexpr (std::is_same<Attribute, PdTrayAttributeCustomMediaColorName>::value)
                StoreTrayMedia<Attribute, decltype(source)>(model, name);
        });
        refresh();
    }
}
