#pragma once
// The rows a panel builds for its features, written once for every panel whose rows are plain
// bound controls: a row names its feature and the control it takes on the panel's own page and on
// the general panel; preparing it finds (own page) or creates (general panel) the control with its
// label and unit label, binds it, puts the constraint icon beside it and, on the general panel,
// gives the label the row's text. The layout names come from the feature's name in upper case
// ("SHIFTING_SPIN_HORIZONTALSHIFT"); a spin takes the formats of the feature's definition (the
// millimetre and inch formats of a length), a text or password the row's lengths and characters.
// Icons stand left of choices, radio panels, spins, texts and read-only texts and right of check
// boxes, centred vertically, or on the own page where the row places it (e.g. right of a spin). With
// them the pieces of rows that several panels build alike: a count spin that becomes the row's
// control beside its check box, the custom-size button of a size row, the orientation row, and the
// binding side that follows a change of the page.

#include <algorithm>
#include <memory>
#include <utility>

#include <wx/button.h>
#include <wx/string.h>

#include "core/allowances/feature_defaults.h"
#include "core/record/definition_records.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/general_panel_features.h"

// Text and Password: an edited text; ReadOnlyText: a read-only text that shows the feature's value.
enum class PdRowControl_e : unsigned char { Choice, RadioPanel, CheckBox, Spin, Text, Password, ReadOnlyText };

// Dt: the feature; OwnPage and GeneralPanel: its control there; Class_t: the class of a choice or
// of a read-only text.
template <class Dt, CustomGeneralPanelFeature_e Id, PdRowControl_e OwnPage, PdRowControl_e GeneralPanel,
          class Class_t = PdCcChoice>
struct PdFeatureRow {
    using Trait_t = Dt;
    using Control_t = Class_t;
    static constexpr CustomGeneralPanelFeature_e sc_id = Id;
    static constexpr PdRowControl_e sc_ownPage = OwnPage;
    static constexpr PdRowControl_e sc_generalPanel = GeneralPanel;
    // Where the own page's constraint icon stands when the row says so (a row deriving from this
    // one); 0 places it as for any control of its kind.
    static constexpr unsigned int sc_ownPageIconAlignment = 0;
};

// A row whose icon stands right of its control on the panel's own page, whatever the control.
template <class Row>
struct PdOwnPageIconRight : Row {
    static constexpr unsigned int sc_ownPageIconAlignment = ConstraintIconAlignRight | ConstraintIconAlignVCenter;
};

// A text or password row, the same control on both: the fewest and most characters, the characters
// admitted, and a password's re-entry label.
template <class Dt, CustomGeneralPanelFeature_e Id, PdRowControl_e Kind, unsigned long MinLength,
          unsigned long MaxLength, TlExtendedValidators_e Validator, unsigned long RepeatTextId = 0>
struct PdFeatureTextRow : PdFeatureRow<Dt, Id, Kind, Kind> {
    static_assert(Kind == PdRowControl_e::Text || Kind == PdRowControl_e::Password);
    static constexpr unsigned long sc_minLength = MinLength;
    static constexpr unsigned long sc_maxLength = MaxLength;
    static constexpr TlExtendedValidators_e sc_validator = Validator;
    static constexpr unsigned long sc_repeatTextId = RepeatTextId;
};

// PD_FEATURE_ROW(ImageShiftType, RadioPanel, Choice): the row of DtImageShiftType; a choice of
// its own class with PD_FEATURE_CHOICE_ROW(TrimLineSize, PdCcTrimLineSizeChoice), a read-only text
// with PD_FEATURE_READ_ONLY_TEXT_ROW(PageSize, PdCcPageSizeStaticText).
#define PD_FEATURE_ROW(Name, OwnPage, GeneralPanel) \
    PdFeatureRow<Dt##Name, GeneralPanelFeature_##Name, PdRowControl_e::OwnPage, PdRowControl_e::GeneralPanel>
#define PD_FEATURE_CHOICE_ROW(Name, ChoiceClass)                                                          \
    PdFeatureRow<Dt##Name, GeneralPanelFeature_##Name, PdRowControl_e::Choice, PdRowControl_e::Choice, ChoiceClass>
// PD_FEATURE_TEXT_ROW(FileName, Text, 0, 63, TlExtValExcludeQuote); a password adds its re-entry label.
#define PD_FEATURE_TEXT_ROW(Name, Kind, ...) \
    PdFeatureTextRow<Dt##Name, GeneralPanelFeature_##Name, PdRowControl_e::Kind, __VA_ARGS__>
#define PD_FEATURE_READ_ONLY_TEXT_ROW(Name, TextClass)                                                                \
    PdFeatureRow<Dt##Name, GeneralPanelFeature_##Name, PdRowControl_e::ReadOnlyText, PdRowControl_e::ReadOnlyText, \
                 TextClass>

// Where a row's constraint icon stands beside a control of the kind.
inline PdConstraintIconAlignment_t PdGetRowIconAlignment(PdRowControl_e kind)
{
    return PdConstraintIconAlignment_t(kind == PdRowControl_e::CheckBox ? ConstraintIconAlignRight
                                                                       : ConstraintIconAlignLeft) |
           ConstraintIconAlignVCenter;
}

// A constraint icon on the row's control, bound to the whole feature; nothing without a control.
inline void PdAddRowConstraintIcon(PrepareControlData& row, const PdDataTrait& trait,
                                   PdConstraintIconAlignment_t alignment, PdUiContext& app)
{
    if (row.GetControl() == nullptr)
        return;
    auto icon = std::make_unique<PdCcConstraintIcon>();
    if (!icon->Create(row.GetControl(), alignment))
        return;
    PdCcConstraintIcon* made = icon.release();  // its parent window owns it
    made->BindToPrinterDriver(trait, &app, PdCcConstraintIcon::sc_wholeFeature);
    row.AddIcon(made);
}

// The spin wrapper with the formats of the feature's definition: the millimetre and the inch
// formats of a length, the one format of a count.
template <class Dt>
Base4Panels::PrepareControlWrapperSpin PdSpinWrapperOf(const Base4Panels& panel, PdConstraintIconAlignment_t alignment)
{
    const PdRangeOptions& formats = Dt::GetFeatureData().rangeOptions;
    const PdRangeOptions::Group& first = formats.first;
    if (formats.type == PdRangeOptions::RangeType_Measuring) {
        const PdRangeOptions::Group& inch = formats.inch;
        const Base4Panels::PrepareControlWrapperSpin::Numbers_t numbers = {
            first.unitTextId, first.stepValue, first.minDecimals, first.maxDecimals,
            inch.unitTextId,  inch.stepValue,  inch.minDecimals,  inch.maxDecimals};
        return Base4Panels::PrepareControlWrapperSpin(&panel, numbers, alignment, alignment);
    }
    return Base4Panels::PrepareControlWrapperSpin(&panel, first.unitTextId, first.stepValue, first.minDecimals,
                                                  first.maxDecimals, alignment, alignment);
}

namespace pd_feature_rows_detail {

template <PdRowControl_e Kind, class Row>
PrepareControlData PrepareAs(const Base4Panels& panel, const typename Row::Trait_t& trait, const wxString& stem,
                             wxWindow* parent, PdConstraintIconAlignment_t alignment)
{
    using Dt = typename Row::Trait_t;
    if constexpr (Kind == PdRowControl_e::Choice) {
        return Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment)
            .template prepare<typename Row::Control_t>(stem, trait, parent);
    } else if constexpr (Kind == PdRowControl_e::RadioPanel) {
        return Base4Panels::PrepareControlWrapperRadioPanel(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else if constexpr (Kind == PdRowControl_e::CheckBox) {
        return Base4Panels::PrepareControlWrapperCheckBox(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else if constexpr (Kind == PdRowControl_e::Text) {
        return Base4Panels::PrepareControlWrapperText(&panel, Row::sc_minLength, Row::sc_maxLength,
                                                      TlGetExtendedValidator(Row::sc_validator), alignment, alignment)
            .prepare(stem, trait, parent);
    } else if constexpr (Kind == PdRowControl_e::Password) {
        return Base4Panels::PrepareControlWrapperPassword(&panel, Row::sc_minLength, Row::sc_maxLength,
                                                          TlGetExtendedValidator(Row::sc_validator),
                                                          Row::sc_repeatTextId, alignment, alignment)
            .prepare(stem, trait, parent);
    } else if constexpr (Kind == PdRowControl_e::ReadOnlyText) {
        return Base4Panels::PrepareControlWrapperLabel(&panel, alignment, alignment)
            .template prepare<typename Row::Control_t>(stem, trait, parent);
    } else {
        return PdSpinWrapperOf<Dt>(panel, alignment).prepare(stem, trait, parent);
    }
}

template <class Row>
bool PrepareIfRow(const Base4Panels& panel, CustomGeneralPanelFeature_e id, wxWindow* parent, PdUiContext& app,
                  PrepareControlData& row)
{
    if (id != Row::sc_id)
        return false;
    const auto& trait = app.GetCoreData().template Member<typename Row::Trait_t>();
    const wxString stem = wxString(Row::Trait_t::GetFeatureName()).Upper();
    const PdConstraintIconAlignment_t alignment =
        parent == nullptr && Row::sc_ownPageIconAlignment != 0
            ? PdConstraintIconAlignment_t(static_cast<PdConstraintIconAlignment_e>(Row::sc_ownPageIconAlignment))
            : PdGetRowIconAlignment(parent != nullptr ? Row::sc_generalPanel : Row::sc_ownPage);
    row = parent != nullptr ? PrepareAs<Row::sc_generalPanel, Row>(panel, trait, stem, parent, alignment)
                            : PrepareAs<Row::sc_ownPage, Row>(panel, trait, stem, parent, alignment);
    PdAddRowConstraintIcon(row, trait, alignment, app);
    if (parent != nullptr && row.GetLabel() != nullptr) {
        const PdTextId_t text = CustomGeneralPanelControlData::GetLocalization(id);
        if (text != sc_noTextId)
            app.AutoLocalize(row.GetLabel(), text);
    }
    return true;
}

}  // namespace pd_feature_rows_detail

// A panel's rows. Prepare builds the row of `id` on the panel's own page without a parent and on
// the parent otherwise: true when one of the rows is the id's (`row` then holds it, empty when its
// control is missing); false, with `row` untouched, for any other id or without an application.
template <class... Rows>
struct PdFeatureRows {
    static bool Prepare(const Base4Panels& panel, CustomGeneralPanelFeature_e id, wxWindow* parent,
                        PrepareControlData& row)
    {
        PdUiContext* app = panel.GetUiContext();
        if (app == nullptr)
            return false;
        return (pd_feature_rows_detail::PrepareIfRow<Rows>(panel, id, parent, *app, row) || ...);
    }
};

// The orientation row: in PLIX mode the job's to choose, a radio panel; otherwise the print
// system's page setup decides it and the row only shows it. False, with `row` untouched, without an
// application.
inline bool PdPrepareOrientationRow(const Base4Panels& panel, wxWindow* parent, PrepareControlData& row)
{
    using PlixRow = PdFeatureRows<PD_FEATURE_ROW(Orientation, RadioPanel, RadioPanel)>;
    using TextRow = PdFeatureRows<PD_FEATURE_READ_ONLY_TEXT_ROW(Orientation, PdCcStaticText)>;
    const PdUiContext* app = panel.GetUiContext();
    if (app == nullptr)
        return false;
    return app->GetModel().IsPlixMode() ? PlixRow::Prepare(panel, GeneralPanelFeature_Orientation, parent, row)
                                        : TextRow::Prepare(panel, GeneralPanelFeature_Orientation, parent, row);
}

// After the user changed what the page is (its size, orientation or output size): the binding side
// takes the default the page suits, as part of that change, when there is a default and it differs.
// The event goes on; one without a source changes nothing.
inline void PdApplyBindingDefault(const Base4Panels& panel, wxEvent& event)
{
    event.Skip();
    PdUiContext* app = panel.GetUiContext();
    if (event.GetEventObject() == nullptr || app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    const PdBinding_e binding = PdGetBindingDefault(record);
    if (static_cast<unsigned int>(binding) == DtBinding::GetFeatureData().optionCount ||
        record.Member<DtBinding>() == binding)
        return;
    app->GetModel().Set<DtBinding>(static_cast<DtBinding::CoreData_t>(binding), PdAppModel::AutoUndoAddToLast);
}

// A spin of the count feature and its unit label, made on the general panel's row and bound with
// the unit text (one step, no decimals); null, with `unit` perhaps made, when either cannot be made.
template <class Count>
PdCcSpinCtrl* PdCreateCountSpin(const Base4Panels& panel, wxWindow* parent, PdTextId_t unitTextId, wxStaticText*& unit)
{
    auto* spin = Base4Panels::CreateControl<PdCcSpinCtrl>(parent);
    unit = Base4Panels::CreateControl<PdCcStaticText>(parent);
    PdUiContext* app = panel.GetUiContext();
    if (spin == nullptr || unit == nullptr || app == nullptr)
        return nullptr;
    spin->BindCoreDataListener(app->GetCoreData().template Member<Count>(), app, nullptr, unit,
                               static_cast<unsigned long>(unitTextId), 1, 0, 0);
    return spin;
}

// The row's first icon decides with a pre-show hook made for the application; nothing without an icon.
template <class Functor>
void PdSetFirstIconPreShowFunctor(PdUiContext* app, const PrepareControlData& row)
{
    if (row.GetIcons().empty())
        return;
    if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(row.GetIcons().front()))
        icon->SetPreShowFunctor(TlSharedPointer<PdConstraintIconPreShowFunctor>(new Functor(app)));
}

// A check box's row on the general panel that counts something: the count's spin becomes the
// row's control and the check box its label, which keeps its icon; the unit label follows the
// spin, which gets an icon of its own. Nothing without a parent or a check box.
template <class Count>
void PdMakeCountSpinTheRowControl(const Base4Panels& panel, wxWindow* parent, PdTextId_t unitTextId,
                                  PrepareControlData& row)
{
    if (parent == nullptr || row.GetControl() == nullptr)
        return;
    wxStaticText* unit = nullptr;
    PdCcSpinCtrl* spin = PdCreateCountSpin<Count>(panel, parent, unitTextId, unit);
    if (spin == nullptr)
        return;
    PrepareControlData rebuilt(spin, spin, row.GetControl(),
                               PrepareControlData::GetDefaultFlags(PdCcSpinCtrl::GetControlBaseName()));
    if (!row.GetIcons().empty())
        rebuilt.AddIcon(row.GetIcons().front());
    const wxSizerFlags textFlags = PrepareControlData::GetDefaultFlags(PdCcStaticText::GetControlBaseName());
    rebuilt.AddRight(unit, textFlags.GetBorderInPixels());
    PdAddRowConstraintIcon(rebuilt, panel.GetUiContext()->GetCoreData().template Member<Count>(),
                           PdGetRowIconAlignment(PdRowControl_e::Spin), *panel.GetUiContext());
    row = rebuilt;
}

// The button as wide as its layout width or, when wider, as its text needs. Its best size is asked
// without the least size it was given, which the toolkit counts in (a button widened for a longer
// text would stay that wide).
inline void PdFitButtonToItsText(wxButton* button, int layoutWidth)
{
    const wxSize given = button->GetMinSize();
    button->SetMinSize(wxDefaultSize);
    button->InvalidateBestSize();
    const int needed = button->GetBestSize().GetWidth();
    button->SetMinSize(given);
    const int width = std::max(layoutWidth, needed);
    if (width != button->GetMinSize().GetWidth())
        button->SetMinSize(wxSize(width, button->GetMinSize().GetHeight()));
}

// The custom-size button of a size row: on a parent a new button right of the row, without one the
// page's button of that name. It carries the text, follows the size's state and calls the panel's
// handler when clicked. Without a printer in PLIX mode the paper lists are the driver's own and
// follow the language: the one functor of the paper names is registered (again, in its place).
template <class Panel>
wxButton* PdAddCustomSizeButton(Panel& panel, const PdDataTrait& size, wxWindow* parent, PrepareControlData& row,
                                const wxString& pageButtonName, PdTextId_t textId,
                                void (Panel::*handler)(wxCommandEvent&))
{
    // A button's default sizer flags keep no border.
    constexpr int sc_buttonBorder = 0;
    constexpr int sc_plixModeWithoutPrinter = 2;
    PdUiContext* app = panel.GetUiContext();
    if (app == nullptr)
        return nullptr;
    wxButton* button = nullptr;
    if (parent != nullptr) {
        auto made = std::make_unique<wxButton>();
        if (made->Create(parent, wxID_ANY, wxString()))
            button = made.release();  // the parent owns it
    } else {
        button = panel.template FindInPanel<wxButton>(pageButtonName);
    }
    if (button != nullptr) {
        app->AutoLocalize(button, textId);
        // The layout's width holds the US English text; a longer translation widens the button to
        // what its text needs in the button's font rather than be cut, in the language the dialog
        // starts in and in each one picked while it is open (the listener comes after the button's
        // own relabelling, and the relabelled button's row is laid out after the pass).
        const std::pair<wxButton*, int> fit(button, button->GetMinSize().GetWidth());
        PdFitButtonToItsText(fit.first, fit.second);
        app->BindLocalizationListener(PdNewFunctionListener<LocalizationListener>(
                                          [](PdUiContext*, std::uint64_t, std::pair<wxButton*, int>& each) {
                                              PdFitButtonToItsText(each.first, each.second);
                                          },
                                          fit),
                                      false, sc_noTextId);
        button->Bind(wxEVT_BUTTON, handler, &panel);
        if (parent != nullptr)
            row.AddRight(button, sc_buttonBorder);
        panel.EnforceSameState(size, button);
    }
    if (app->GetModel().GetPlixMode() == sc_plixModeWithoutPrinter)
        app->BindLocalizationListener(app->MakeLocalizationChangeFunctorForPaperNames(), false, sc_noTextId);
    return button;
}
