#pragma once
// The rows a panel builds for its features, written once for every panel whose rows are plain
// bound controls: a row names its feature and the control it takes on the panel's own page and on
// the general panel; preparing it finds (own page) or creates (general panel) the control with its
// label and unit label, binds it, puts the constraint icon beside it and, on the general panel,
// gives the label the row's text. The layout names come from the feature's name in upper case
// ("SHIFTING_SPIN_HORIZONTALSHIFT"); a spin takes the formats of the feature's definition (the
// millimetre and inch formats of a length). Icons stand left of choices, radio panels and spins
// and right of check boxes, centred vertically.

#include <memory>

#include <wx/string.h>

#include "core/record/definition_records.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/general_panel_features.h"
#include "ui/panels/general_panel_offers.h"

enum class PdRowControl_e : unsigned char { Choice, RadioPanel, CheckBox, Spin };

// Dt: the feature; OwnPage and GeneralPanel: its control there; Choice_t: the class of a choice.
template <class Dt, CustomGeneralPanelFeature_e Id, PdRowControl_e OwnPage, PdRowControl_e GeneralPanel,
          class Choice_t = PdCcChoice>
struct PdFeatureRow {
    using Trait_t = Dt;
    using ChoiceControl_t = Choice_t;
    static constexpr CustomGeneralPanelFeature_e sc_id = Id;
    static constexpr PdRowControl_e sc_ownPage = OwnPage;
    static constexpr PdRowControl_e sc_generalPanel = GeneralPanel;
};

// PD_FEATURE_ROW(ImageShiftType, RadioPanel, Choice): the row of DtImageShiftType; a choice of
// its own class with PD_FEATURE_CHOICE_ROW(TrimLineSize, PdCcTrimLineSizeChoice).
#define PD_FEATURE_ROW(Name, OwnPage, GeneralPanel) \
    PdFeatureRow<Dt##Name, GeneralPanelFeature_##Name, PdRowControl_e::OwnPage, PdRowControl_e::GeneralPanel>
#define PD_FEATURE_CHOICE_ROW(Name, ChoiceClass)                                                          \
    PdFeatureRow<Dt##Name, GeneralPanelFeature_##Name, PdRowControl_e::Choice, PdRowControl_e::Choice, ChoiceClass>

// A panel's answer to GetShownFeatures when every row it lists is always listed: its rows of the
// offers table under its run-time class name; nothing without an application.
inline void PdAppendOwnPanelOffers(const Base4Panels& panel, PrepareFeatureFlags_t flags,
                                   CustomGeneralPanelControlDatas_t& entries)
{
    if (const PdUiContext* app = panel.GetUiContext())
        PdAppendPanelOffers(panel.GetClassInfo()->GetClassName(), flags, app->GetModel(), false, entries);
}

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

namespace pd_feature_rows_detail {

template <PdRowControl_e Kind, class Row>
PrepareControlData PrepareAs(const Base4Panels& panel, const typename Row::Trait_t& trait, const wxString& stem,
                             wxWindow* parent)
{
    using Dt = typename Row::Trait_t;
    const PdConstraintIconAlignment_t alignment = PdGetRowIconAlignment(Kind);
    if constexpr (Kind == PdRowControl_e::Choice) {
        return Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment)
            .template prepare<typename Row::ChoiceControl_t>(stem, trait, parent);
    } else if constexpr (Kind == PdRowControl_e::RadioPanel) {
        return Base4Panels::PrepareControlWrapperRadioPanel(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else if constexpr (Kind == PdRowControl_e::CheckBox) {
        return Base4Panels::PrepareControlWrapperCheckBox(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else {
        const PdRangeOptions& formats = Dt::GetFeatureData().rangeOptions;
        const PdRangeOptions::Group& first = formats.first;
        if (formats.type == PdRangeOptions::RangeType_Measuring) {
            const PdRangeOptions::Group& inch = formats.inch;
            const Base4Panels::PrepareControlWrapperSpin::Numbers_t numbers = {
                first.unitTextId, first.stepValue, first.minDecimals, first.maxDecimals,
                inch.unitTextId,  inch.stepValue,  inch.minDecimals,  inch.maxDecimals};
            return Base4Panels::PrepareControlWrapperSpin(&panel, numbers, alignment, alignment)
                .prepare(stem, trait, parent);
        }
        return Base4Panels::PrepareControlWrapperSpin(&panel, first.unitTextId, first.stepValue, first.minDecimals,
                                                      first.maxDecimals, alignment, alignment)
            .prepare(stem, trait, parent);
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
    row = parent != nullptr ? PrepareAs<Row::sc_generalPanel, Row>(panel, trait, stem, parent)
                            : PrepareAs<Row::sc_ownPage, Row>(panel, trait, stem, parent);
    PdAddRowConstraintIcon(row, trait, PdGetRowIconAlignment(parent != nullptr ? Row::sc_generalPanel : Row::sc_ownPage),
                           app);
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
