// The finishing panel's rows: which it lists (the offers table, general_panel_offers.cpp) and how
// each is made, on the panel's own page from its layout or on a row of the general panel.

#include "ui/panels/finishing_panel.h"

#include <iterator>
#include <memory>

#include <wx/sizer.h>

#include "app_model/app_model.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/general_panel_offers.h"
#include "ui/panels/page_specific_icon_functors.h"

namespace {

// How a row's control is prepared.
enum class RowKind {
    Choice,
    TrimmingProfileChoice,
    CheckBox,
    Spin,
    RadioPanel,
    // A choice on the general panel, the radio panel of the layout on the own page.
    ChoiceOrRadioPanel,
};

// Where a row's constraint icon stands: left of choices, radio panels and spins, right of check
// boxes, centred on the control's height.
const PdConstraintIconAlignment_t sc_iconLeft =
    PdConstraintIconAlignment_t(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter;
const PdConstraintIconAlignment_t sc_iconRight =
    PdConstraintIconAlignment_t(ConstraintIconAlignRight) | ConstraintIconAlignVCenter;
constexpr unsigned long sc_noUnitLabel = ~0UL;

struct FinishingRow;
using PrepareRow_t = PrepareControlData (*)(FinishingPanel& panel, const FinishingRow& row, wxWindow* parent);
// What a row adds after its control is made and labelled.
using RowExtra_t = void (*)(FinishingPanel& panel, const FinishingRow& row, wxWindow* parent, PrepareControlData& data);

struct FinishingRow {
    CustomGeneralPanelFeature_e id;
    const char* stem;  // the feature's name: the layout names carry it in upper case
    PrepareRow_t prepare;
    PdConstraintIconAlignment_t iconAlignment;
    unsigned long unitTextId;  // spins only
    RowExtra_t extra;
    const char* refreshButton;  // the layout's refresh button of a device list's row
};

template <class Dt, RowKind Kind>
PrepareControlData PrepareRow(FinishingPanel& panel, const FinishingRow& row, wxWindow* parent)
{
    const Dt& trait = panel.GetUiContext()->GetCoreData().template Member<Dt>();
    const wxString stem = wxString(row.stem).Upper();
    const PdConstraintIconAlignment_t alignment = row.iconAlignment;
    PrepareControlData data;
    if constexpr (Kind == RowKind::Choice) {
        data = Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else if constexpr (Kind == RowKind::ChoiceOrRadioPanel) {
        if (parent != nullptr)
            data = Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment).prepare(stem, trait, parent);
        else
            data = Base4Panels::PrepareControlWrapperRadioPanel(&panel, alignment, alignment)
                       .prepare(stem, trait, parent);
    } else if constexpr (Kind == RowKind::TrimmingProfileChoice) {
        data = Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment)
                   .template prepare<PdCcTrimmingProfileChoice>(stem, trait, parent);
    } else if constexpr (Kind == RowKind::CheckBox) {
        data = Base4Panels::PrepareControlWrapperCheckBox(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else if constexpr (Kind == RowKind::Spin) {
        data = Base4Panels::PrepareControlWrapperSpin(&panel, row.unitTextId, 1, 0, 0, alignment, alignment)
                   .prepare(stem, trait, parent);
    } else {
        data = Base4Panels::PrepareControlWrapperRadioPanel(&panel, alignment, alignment).prepare(stem, trait, parent);
    }
    panel.AddRowIcon(trait, alignment, data);
    return data;
}

// The first icon of the row decides with the functor made for the application.
template <class Functor>
void FilterRowIcon(FinishingPanel& panel, const FinishingRow& /*row*/, wxWindow* /*parent*/, PrepareControlData& data)
{
    PdSetFirstIconPreShowFunctor<Functor>(panel.GetUiContext(), data);
}

// Divided output on the general panel: the pages spin is the row's control and the check box its
// label; the unit text follows the spin, and each has its icon.
void AddPagesSpin(FinishingPanel& panel, const FinishingRow& /*row*/, wxWindow* parent, PrepareControlData& data)
{
    PdMakeCountSpinTheRowControl<DtDivideOutputPages>(panel, parent, 736, data);
}

// Offset output on the general panel: the check box stays the row's control, its count spin and
// unit text follow it together.
template <class Count, unsigned long UnitTextId>
void AddCountSpin(FinishingPanel& panel, const FinishingRow& /*row*/, wxWindow* parent, PrepareControlData& data)
{
    if (parent == nullptr)
        return;
    wxStaticText* unit = nullptr;
    PdCcSpinCtrl* spin = PdCreateCountSpin<Count>(panel, parent, UnitTextId, unit);
    if (spin == nullptr)
        return;
    auto* pair = new wxBoxSizer(wxHORIZONTAL);
    pair->Add(spin, wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL));
    pair->Add(unit, wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL).Border(wxLEFT, 5));
    const wxSizerFlags flags = PrepareControlData::GetDefaultSizerItemFlags().Proportion(2).Border(wxLEFT, 0);
    data.AddRight(new wxSizerItem(pair, flags));
}

template <class Dt>
void AddRefreshButton(FinishingPanel& panel, const FinishingRow& row, wxWindow* parent, PrepareControlData& data)
{
    panel.AddAndBindRefreshButton(panel.GetUiContext()->GetCoreData().Member<Dt>(), parent, data, row.refreshButton,
                                  &FinishingPanel::OnUpdateProfiles, &panel);
}

#define PD_ROW(Name, Kind, Icon, Extra)                                                                             \
    {GeneralPanelFeature_##Name, #Name, &PrepareRow<Dt##Name, RowKind::Kind>, Icon, 0, Extra, nullptr}
#define PD_SPIN_ROW(Name, Icon, UnitTextId)                                                                         \
    {GeneralPanelFeature_##Name, #Name, &PrepareRow<Dt##Name, RowKind::Spin>, Icon, UnitTextId, nullptr, nullptr}
#define PD_PROFILE_ROW(Name, Button)                                                                                \
    {GeneralPanelFeature_##Name, #Name, &PrepareRow<Dt##Name, RowKind::TrimmingProfileChoice>, sc_iconLeft, 0,     \
     &AddRefreshButton<Dt##Name>, Button}

// In the order of the offers table; the fold rows are Fold to Trim.
const FinishingRow sc_rows[] = {
    PD_ROW(Binding, Choice, sc_iconLeft, nullptr),
    PD_ROW(Staple, Choice, sc_iconLeft, nullptr),
    PD_ROW(DivideOutput, CheckBox, sc_iconRight, &AddPagesSpin),
    PD_SPIN_ROW(DivideOutputPages, sc_iconLeft, 736),
    PD_ROW(Punch, Choice, sc_iconLeft, &FilterRowIcon<TabsAllowedIconPreShowFunctor>),
    PD_ROW(Fold, Choice, sc_iconLeft, &FilterRowIcon<TabsAllowedIconPreShowFunctor>),
    PD_ROW(FoldDirection, ChoiceOrRadioPanel, sc_iconLeft, nullptr),
    PD_ROW(Stitch, Choice, sc_iconLeft, nullptr),
    PD_ROW(Trim, CheckBox, sc_iconRight, nullptr),
    PD_PROFILE_ROW(TrimUnitProfileId, "FINISHING_BTN_TRIMMINGPROFILEUPDATE"),
    PD_PROFILE_ROW(TrimUnitCoverProfileId, "FINISHING_BTN_COVERTRIMMINGPROFILEUPDATE"),
    PD_ROW(OutputBin, Choice, sc_iconLeft, nullptr),
    PD_ROW(FeedDir, Choice, sc_iconLeft, nullptr),
    PD_ROW(FaceUp, CheckBox, sc_iconRight, nullptr),
    PD_ROW(NTo1, CheckBox, sc_iconRight, nullptr),
    PD_SPIN_ROW(NumCopies, sc_iconLeft, 1835),
    PD_ROW(Collate, RadioPanel, sc_iconLeft, &FilterRowIcon<PpsAllowedIconPreShowFunctor>),
    PD_ROW(OffsetCopies, CheckBox, sc_iconRight, (&AddCountSpin<DtOffsetCopiesCount, 739>)),
    PD_SPIN_ROW(OffsetCopiesCount, sc_iconRight, 739),
    PD_ROW(OffsetPages, CheckBox, sc_iconRight, (&AddCountSpin<DtOffsetPagesCount, 741>)),
    PD_SPIN_ROW(OffsetPagesCount, sc_iconRight, 741),
    PD_ROW(PileSetting, Choice, sc_iconLeft, nullptr),
    PD_ROW(ThirdPartyFinisherMode, CheckBox, sc_iconRight, nullptr),
    PD_ROW(ThirdPartyFinisherMiddleMode, CheckBox, sc_iconRight, nullptr),
    PD_ROW(PageRange, CheckBox, sc_iconRight, nullptr),
    PD_SPIN_ROW(PageRangeFrom, sc_iconLeft, sc_noUnitLabel),
    PD_SPIN_ROW(PageRangeTo, sc_iconLeft, sc_noUnitLabel),
};
#undef PD_ROW
#undef PD_SPIN_ROW
#undef PD_PROFILE_ROW
static_assert(std::size(sc_rows) == 27, "the finishing panel has 27 rows");

const FinishingRow* FindRow(CustomGeneralPanelFeature_e id)
{
    for (const FinishingRow& row : sc_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

}  // namespace

void FinishingPanel::GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // Once the fold panel has taken the fold features, this panel no longer offers them.
    const bool foldRowsListed = !(IsInitialized() && IsFoldGroupHidden());
    PdAppendPanelOffers(GetClassInfo()->GetClassName(), flags, app->GetModel(), foldRowsListed, entries);
}

PrepareControlData FinishingPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                  const CustomGeneralPanelControlDatas_t& /*entries*/)
{
    const FinishingRow* row = FindRow(id);
    if (row == nullptr || GetUiContext() == nullptr)
        return PrepareControlData();
    PrepareControlData data = row->prepare(*this, *row, parent);
    LocalizeRowLabel(id, parent, data);
    if (row->extra != nullptr)
        row->extra(*this, *row, parent, data);
    return data;
}
