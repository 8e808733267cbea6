// The layout panel's rows: which it lists (the offers table, general_panel_offers.cpp) and how each
// is made, on the panel's own page from its layout or on a row of the general panel.

#include "ui/panels/layout_panel.h"

#include <wx/sizer.h>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/creep_spin_ctrl.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/page_size_controls.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/page_specific_icon_functors.h"
#include "ui/widgets/min_size_panels.h"
#include "ui/widgets/window_helpers.h"

namespace {

// The rows made alike; the creep, booklet-splitting and orientation rows are made apart.
using LayoutRows = PdFeatureRows<
    PD_FEATURE_ROW(Duplex, CheckBox, CheckBox), PD_FEATURE_ROW(Layout, Choice, Choice),
    PD_FEATURE_ROW(Binding, Choice, Choice), PD_FEATURE_ROW(ImposQuality, RadioPanel, Choice),
    PD_FEATURE_ROW(Gutter, Spin, Spin), PD_FEATURE_ROW(BookletBlankInsertion, CheckBox, CheckBox),
    PD_FEATURE_ROW(MixedSize, CheckBox, CheckBox), PD_FEATURE_ROW(NUpCount, Choice, Choice),
    PD_FEATURE_ROW(PosterPrint, Choice, Choice), PD_FEATURE_ROW(PosterPrintOrder, Choice, Choice),
    PD_FEATURE_ROW(HorizontalOverlap, Spin, Spin), PD_FEATURE_ROW(VerticalOverlap, Spin, Spin),
    PD_FEATURE_READ_ONLY_TEXT_ROW(PageSize, PdCcPageSizeStaticText), PD_FEATURE_CHOICE_ROW(TargetPaperSize, PdCcTargetPaperSizeChoice),
    PD_FEATURE_ROW(ScaleToFit, CheckBox, CheckBox), PD_FEATURE_ROW(Zoom, Spin, Spin),
    PD_FEATURE_ROW(FullBleed, CheckBox, CheckBox), PD_FEATURE_ROW(PostcardFullBleed, CheckBox, CheckBox),
    PD_FEATURE_ROW(Rotate180, CheckBox, CheckBox)>;
using BookletSplittingRow = PdFeatureRows<PD_FEATURE_ROW(BookletSplitting, CheckBox, CheckBox)>;

constexpr const char* sc_customSizeButtonName = "LAYOUT_BTN_CUSTOMTARGETPAPERSIZE";
constexpr PdTextId_t sc_customSizeButtonTextId = 1045;  // "Custom Size…"
constexpr PdTextId_t sc_pagesPerSectionTextId = 737;    // "Pages per Section"
// The creep's formats for all sheets; the spin itself switches to those of its input unit.
constexpr unsigned long sc_creepFormats[] = {1020, 10, 1, 1, 1026, 100, 2, 2};

// The icons added by hand in this file take the side that a spin row has, so that they line up
// with those of rows made from the table.
const PdConstraintIconAlignment_t sc_iconLeft = PdGetRowIconAlignment(PdRowControl_e::Spin);

// A window's icon, beside it and bound to the whole feature; null without a window or an icon.
wxWindow* IconOf(wxWindow* window, const PdDataTrait& trait, PdUiContext& app)
{
    // This row is only a carrier: the helper that adds icons works on a row, so the window is
    // wrapped in one, and the icon is taken out before the row goes out of scope.
    PrepareControlData row(window, nullptr, nullptr, wxSizerFlags());
    PdAddRowConstraintIcon(row, trait, sc_iconLeft, app);
    return row.GetIcons().empty() ? nullptr : row.GetIcons().front();
}

// The creep spin bound with its formats and its precision applied: the page's, or one made on the
// parent with its unit label beside it.
PdCcCreepSpin* BindCreepSpin(PdCcCreepSpin* spin, wxStaticText* unit, PdUiContext& app)
{
    // The page may have no spin of this class. The null is passed back so that PrepareCreepRow can
    // bind a plain spin instead.
    if (spin == nullptr)
        return nullptr;
    const unsigned long* f = sc_creepFormats;
    spin->BindCoreDataListener(app.GetCoreData().Member<DtCreep>(), &app, nullptr, unit, f[0], f[1], f[2], f[3], f[4],
                               f[5], f[6], f[7]);
    // This comes after the binding, which gives the spin the feature and the two groups of formats
    // it chooses between.
    spin->EnforceUpdateBasedOnPrecision(&app);
    return spin;
}

}  // namespace

// Works in two stages: the first switch makes the row, the second adds what this panel does with
// it. A null parent means the page's own control, any other parent a new row on the general panel.
// The creep and booklet-splitting rows return from the first stage, so a listener added to the
// second would not reach them.
PrepareControlData LayoutPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                               const CustomGeneralPanelControlDatas_t& entries)
{
    // The base class's row is the starting point, and also the result when there is no context or
    // the id is not one of this panel's.
    PrepareControlData row = Base4Panels::PrepareControl(id, parent, entries);
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return row;
    const PdCoreData& record = app->GetCoreData();
    switch (id) {
    case GeneralPanelFeature_CreepInputUnit:
        return PrepareCreepRow(parent);
    case GeneralPanelFeature_BookletSplitting:
        return PrepareBookletSplittingRow(parent);
    case GeneralPanelFeature_Orientation: {
        // In PLIX mode the page hides LAYOUT_ST_ORIENTATION and leaves LAYOUT_PNL_ORIENTATION;
        // otherwise it is the other way round.
        const bool plix = app->GetModel().IsPlixMode();
        PdPrepareOrientationRow(*this, parent, row);
        // The page holds both; the one not used stays hidden.
        if (parent == nullptr)
            TlVerifiedShow(plix ? FindInPanel<wxWindow>("LAYOUT_ST_ORIENTATION")
                                : FindInPanel<wxWindow>("LAYOUT_PNL_ORIENTATION"),
                           false);
        break;
    }
    default:
        // False means that the table has no row for this id. Returning here keeps the listeners
        // below off a row that was not made.
        if (!LayoutRows::Prepare(*this, id, parent, row))
            return row;
        break;
    }

    switch (id) {
    case GeneralPanelFeature_Layout:
        PdSetFirstIconPreShowFunctor<PpsOrTabsAllowedIconPreShowFunctor>(app, row);
        BindAllEvents(row.GetBindable(), PdCcBindable::NewEventListener(this, &LayoutPanel::OnSetLayoutDefaults));
        break;
    case GeneralPanelFeature_NUpCount:
        PdSetFirstIconPreShowFunctor<TabsAllowedIconPreShowFunctor>(app, row);
        break;
    case GeneralPanelFeature_ImposQuality:
        // The listener hangs on the feature, not on the control, so the gutter follows the quality
        // however that was changed, for instance by a rule or an undo.
        app->GetModel().BindSecondary(record.Member<DtImposQuality>(),
                                      PdNewMemberListener<SecondaryCoreDataListener>(
                                          this, &LayoutPanel::OnUpdateImposQuality));
        break;
    case GeneralPanelFeature_Gutter:
        if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(row.GetControl())) {
            // The newest control wins: once the general panel has prepared a gutter row, that spin
            // takes the precision and the page's is no longer the one updated.
            m_gutterSpin = spin;
            // The listener runs on changes only, so a new control is brought to the current
            // quality by hand. The value-changed flag is needed, as the method returns at once
            // without it.
            OnUpdateImposQuality(CoreDataUpdateFlags_t(CoreDataValueChanged));
        }
        break;
    case GeneralPanelFeature_TargetPaperSize:
        PdAddCustomSizeButton(*this, record.Member<DtTargetPaperSize>(), parent, row, sc_customSizeButtonName,
                              sc_customSizeButtonTextId, &LayoutPanel::OnCustomTargetPaperSizeButton);
        break;
    default:
        break;
    }
    // A read-only text sends no events: its listener waits for a control that does.
    if (id == GeneralPanelFeature_PageSize || id == GeneralPanelFeature_Orientation ||
        id == GeneralPanelFeature_TargetPaperSize)
        BindAllEvents(row.GetBindable(), PdCcBindable::NewEventListener(this, &LayoutPanel::UpdateBindingDefaults));
    return row;
}

// On the page the radio panel and the spin exist already and are only bound. On a parent, both are
// built inside one panel, since a general-panel row has room for a single control.
PrepareControlData LayoutPanel::PrepareCreepRow(wxWindow* parent)
{
    // PrepareControl has already returned if there is no context, so the pointer is not null here.
    // Any new caller has to make the same check.
    PdUiContext& app = *GetUiContext();
    const PdCoreData& record = app.GetCoreData();
    const DtCreepInputUnit& inputUnit = record.Member<DtCreepInputUnit>();
    if (parent == nullptr) {
        PrepareControlData row = PrepareControlWrapperRadioPanel(this, sc_iconLeft, sc_iconLeft)
                                     .prepare("CREEPINPUTUNIT", inputUnit, nullptr);
        PdAddRowConstraintIcon(row, inputUnit, sc_iconLeft, app);
        // The page's creep spin has an icon of its own, not one of the row's.
        const wxString spinName = MakeFeatureControlName("CREEP", PdCcSpinCtrl::GetControlBaseName());
        // The creep spin is looked up under the name of a plain spin. When the window of that name
        // is not a creep spin, the branch below binds it as an ordinary one with the same eight
        // formats.
        if (PdCcCreepSpin* spin = BindCreepSpin(FindInPanel<PdCcCreepSpin>(spinName), GetFeatureUnitLabel("CREEP"), app))
            IconOf(spin, record.Member<DtCreep>(), app);
        else
            BindSpin("CREEP", record.Member<DtCreep>(), sc_creepFormats[0], sc_creepFormats[1], sc_creepFormats[2],
                     sc_creepFormats[3], sc_creepFormats[4], sc_creepFormats[5], sc_creepFormats[6], sc_creepFormats[7]);
        return row;
    }

    // One line of its own: the radio buttons above the spin, both under the radio panel's label.
    auto* line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* radioLine = new TlCcMinHeightLikeComboBoxPanel(line, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                         wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* spinLine = new TlCcMinHeightLikeComboBoxPanel(line, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                        wxTAB_TRAVERSAL | wxNO_BORDER);
    const PrepareControlData radio =
        PrepareControlWrapperRadioPanel(this, sc_iconLeft, sc_iconLeft).prepare("CREEPINPUTUNIT", inputUnit, radioLine);
    wxWindow* label = radio.GetLabel();
    // The label was made for the inner line but belongs in the label column of the general panel.
    // A sizer lays out children of its own window, so the label has to become a child of the
    // parent.
    if (label != nullptr)
        label->Reparent(parent);
    wxWindow* radioIcon = nullptr;
    if (wxWindow* panel = radio.GetControl()) {
        panel->Show();
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(panel, radio.GetControlFlags());
        radioLine->SetSizer(sizer);
        radioIcon = IconOf(panel, inputUnit, app);
    }
    PdCcCreepSpin* spin = nullptr;
    wxWindow* spinIcon = nullptr;
    // If the spin cannot be made, its line stays empty and the row below gets a null spin and no
    // spin icon.
    if (auto* made = CreateControl<PdCcCreepSpin>(spinLine)) {
        wxStaticText* unit = PrepareFeatureUnitLabel("CREEP", spinLine);
        // The result needs no null test, because BindCreepSpin returns null only for a null spin.
        spin = BindCreepSpin(made, unit, app);
        spin->Show();
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(spin, wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL));
        if (unit != nullptr)
            sizer->Add(unit, PrepareControlData::GetDefaultSizerItemFlags());
        spinLine->SetSizer(sizer);
        spinIcon = IconOf(spin, record.Member<DtCreep>(), app);
    }
    auto* lines = new wxBoxSizer(wxVERTICAL);
    // Two pixels above and below each line leave four between the radio buttons and the spin, and
    // two at the outer edges.
    lines->Add(radioLine, wxSizerFlags(0).Expand().Border(wxTOP | wxBOTTOM, 2));
    lines->Add(spinLine, wxSizerFlags(0).Expand().Border(wxTOP | wxBOTTOM, 2));
    line->SetSizer(lines);

    // The whole line is the row's control, but the spin is its bindable part, so listeners added
    // to the row hear the spin and not the radio buttons.
    PrepareControlData row(line, spin, label, PrepareControlData::GetDefaultFlags(PdCcRadioPanel::GetControlBaseName()));
    for (wxWindow* icon : {radioIcon, spinIcon})
        if (icon != nullptr)
            row.AddIcon(icon);
    return row;
}

PrepareControlData LayoutPanel::PrepareBookletSplittingRow(wxWindow* parent)
{
    PdUiContext& app = *GetUiContext();
    const DtBookletSplittingPages& pages = app.GetCoreData().Member<DtBookletSplittingPages>();
    PrepareControlData row;
    // The result can be ignored: the table holds just this one id.
    BookletSplittingRow::Prepare(*this, GeneralPanelFeature_BookletSplitting, parent, row);
    if (parent != nullptr) {
        PdMakeCountSpinTheRowControl<DtBookletSplittingPages>(*this, parent, sc_pagesPerSectionTextId, row);
        return row;
    }
    // On the page the check box stays the row's control. The pages spin is bound beside it and
    // adds only its icon to the row.
    if (PdCcSpinCtrl* spin = BindSpin("BOOKLETSPLITTINGPAGES", pages, sc_pagesPerSectionTextId, 1UL, 0UL, 0UL))
        if (wxWindow* icon = IconOf(spin, pages, app))
            row.AddIcon(icon);
    return row;
}

// Runs both as the quality's listener and directly from PrepareControl for a new gutter row.
void LayoutPanel::OnUpdateImposQuality(CoreDataUpdateFlags_t flags)
{
    PdUiContext* app = GetUiContext();
    if (!flags.IsSet(CoreDataValueChanged) || app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    const bool high = record.Member<DtImposQuality>() == PdImposQuality_High;
    // The weak reference turns null when its window is destroyed, so a closed general panel leaves
    // no dangling pointer here.
    if (!m_gutterSpin) {
        // The general panel's gutter row went: the page's own control takes the precision again.
        const PrepareControlData own =
            PdSpinWrapperOf<DtGutter>(*this, sc_iconLeft).prepare("GUTTER", record.Member<DtGutter>(), nullptr);
        m_gutterSpin = dynamic_cast<PdCcSpinCtrl*>(own.GetControl());
        // The page has no gutter spin either, so there is nothing to apply the precision to.
        if (!m_gutterSpin)
            return;
    }
    // The unit texts come from the feature and stay the same; only steps and decimals depend on
    // the quality. High quality means 100 steps per millimetre with 2 decimals, or 1000 per inch
    // with 3. Otherwise it is 10 steps with 1 decimal, or 100 with 2.
    const PdRangeOptions& formats = DtGutter::GetFeatureData().rangeOptions;
    // Steps per millimetre and per inch, and decimals, at normal and at high precision.
    app->AddMeasureUnitListener(m_gutterSpin.get(), app->GetModel().GetCurrentMeasureUnit().Val() == PdMeasureUnit_Metric,
                                static_cast<unsigned long>(DtGutter::GetFeatureData().unitValue),
                                static_cast<unsigned long>(formats.first.unitTextId), high ? 100 : 10, high ? 2 : 1,
                                high ? 2 : 1, static_cast<unsigned long>(formats.inch.unitTextId), high ? 1000 : 100,
                                high ? 3 : 2, high ? 3 : 2);
}
