/*
 * Sets up the covers' page and completes the covers' tray rows, and keeps the sheet spins of the
 * printable covers within what the chosen tray allows. A table of feature rows names the control
 * kinds, and CompleteRow adds sheet spin, unit and check box to the tray rows that need them.
 * There it also binds a secondary listener that carries the spin to OnCoverTrayChanged, which
 * reads the tray from the record and sets the spin's maximum through GetMaxCoverTraySheets.
 * Initialize handles what no row covers: group texts, the preview and the group boxes' states.
 */
#include "ui/panels/cover_panel.h"

#include <type_traits>
#include <utility>

#include <wx/statbox.h>

#include "core/definitions/feature_families.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/panel_previews.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/window_helpers.h"

// Lets wxWidgets create the panel by its class name, which is why the class needs its default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CoverPanel, Base4Panels);

namespace {

using CoverRows = PdFeatureRows<
    PD_FEATURE_ROW(HeaderPage, Choice, Choice), PD_FEATURE_ROW(PIFrontCoverTray, Choice, Choice),
    PD_FEATURE_ROW(PIFrontSheets, Spin, Spin), PD_FEATURE_CHOICE_ROW(PIFrontCoverPaperProfileIndex, PdCcPaperProfileChoice),
    PD_FEATURE_ROW(FrontCoverTray, Choice, Choice), PD_FEATURE_ROW(FrontSheets, Spin, Spin),
    PD_FEATURE_CHOICE_ROW(FrontCoverPaperProfileIndex, PdCcPaperProfileChoice),
    PD_FEATURE_ROW(FrontCoverPrinted, CheckBox, CheckBox), PD_FEATURE_ROW(BackCoverTray, Choice, Choice),
    PD_FEATURE_ROW(BackSheets, Spin, Spin), PD_FEATURE_CHOICE_ROW(BackCoverPaperProfileIndex, PdCcPaperProfileChoice),
    PD_FEATURE_ROW(BackCoverPrinted, CheckBox, CheckBox), PD_FEATURE_ROW(PIBackCoverTray, Choice, Choice),
    PD_FEATURE_ROW(PIBackSheets, Spin, Spin), PD_FEATURE_CHOICE_ROW(PIBackCoverPaperProfileIndex, PdCcPaperProfileChoice)>;

// The page's texts, by window name.
constexpr std::pair<const char*, PdTextId_t> sc_groupTexts[] = {
    {"COVER_GRP_COVER", 629},         // "Cover"
    {"COVER_GRP_PIFRONTCOVER", 919},  // empty in English, as the three below
    {"COVER_GRP_FRONTCOVER", 921},
    {"COVER_GRP_BACKCOVER", 920},
    {"COVER_GRP_PIBACKCOVER", 918},
    {"COVER_GRP_PREVIEW", 667},  // "Preview"
};
constexpr const char* sc_previewCaptionName = "COVER_LBL_COVERPREVIEW";
constexpr PdTextId_t sc_previewCaptionTextId = 778;  // "Cover"

// The layout's glossy check boxes: no feature says whether a cover is glossy.
constexpr const char* sc_unboundCheckBoxes[] = {"COVER_CHK_FRONTCOVERGLOSSY", "COVER_CHK_BACKCOVERGLOSSY"};

// The choice type of a printable cover's tray, which the tray table converts.
template <class Tray>
struct CoverTrayChoice;
// The primary template is only declared, so a tray without a specialization here fails to compile
// in OnCoverTrayChanged instead of being converted through the wrong enumeration.
template <>
struct CoverTrayChoice<DtFrontCoverTray> {
    using type = PdFrontCoverTray_e;
};
template <>
struct CoverTrayChoice<DtBackCoverTray> {
    using type = PdBackCoverTray_e;
};

// A cover whose Printed type is void has no print feature. A cover that becomes printable also
// needs a CoverTrayChoice specialization, because its tray then gets the listener.
template <class Cover>
constexpr bool sc_isPrintable = !std::is_void_v<typename Cover::Printed>;

// The layout name of a feature's control of the kind ("COVER_SPIN_FRONTSHEETS").
template <class Control, class Dt>
wxString PageControlName(const CoverPanel& panel)
{
    // The feature name is put in capitals to match the layout: FrontSheets becomes FRONTSHEETS.
    return panel.MakeFeatureControlName(wxString(Dt::GetFeatureName()).Upper(), Control::GetControlBaseName());
}

// A cover's tray row: on the general panel its sheet spin with the unit label and, for a printed
// cover, the "Print" check box, right of the tray; a printed cover's sheet spin (that one, or the
// page's) then takes its limit from the tray.
template <class Cover>
void AddCoverTrayExtras(CoverPanel& panel, wxWindow* parent, PrepareControlData& row, PdUiContext& app)
{
    using Sheets = typename Cover::Sheets;
    // Without a tray control there is nothing to place the extras beside, and no listener is bound
    // either.
    if (row.GetControl() == nullptr)
        return;
    PdCcSpinCtrl* spin = nullptr;
    // A parent means the general panel, where the controls are created here; a null parent means
    // the page, whose layout already has its spin.
    if (parent != nullptr) {
        wxStaticText* unit = nullptr;
        spin = PdCreateCountSpin<Sheets>(panel, parent, Sheets::GetFeatureData().rangeOptions.first.unitTextId, unit);
        if (spin == nullptr)
            return;
        row.AddRight(spin, PrepareControlData::GetDefaultFlags(PdCcSpinCtrl::GetControlBaseName()).GetBorderInPixels());
        row.AddRight(unit, PrepareControlData::GetDefaultFlags(PdCcStaticText::GetControlBaseName()).GetBorderInPixels());
        // Decided at compile time: for a cover with a void Printed type the Member call below
        // could not be compiled.
        if constexpr (sc_isPrintable<Cover>) {
            auto* printed = Base4Panels::CreateControl<PdCcCheckBox>(parent);
            // A check box that can't be made is just left out; the spin still gets its limit
            // below.
            if (printed != nullptr) {
                printed->BindCoreDataListener(app.GetCoreData().Member<typename Cover::Printed>(), &app, nullptr);
                row.AddRight(printed,
                             PrepareControlData::GetDefaultFlags(PdCcCheckBox::GetControlBaseName()).GetBorderInPixels());
            }
        }
    } else if constexpr (sc_isPrintable<Cover>) {
        // May find nothing; the null spin then skips the binding below.
        spin = panel.FindInPanel<PdCcSpinCtrl>(PageControlName<PdCcSpinCtrl, Sheets>(panel));
    }
    if constexpr (sc_isPrintable<Cover>) {
        using Tray = typename Cover::Tray;
        // The spin is the window handed to the listener data, where OnCoverTrayChanged looks for
        // it. Each place that shows the spin binds its own listener, so the page and the general
        // panel are limited independently.
        if (spin != nullptr)
            app.GetModel().BindSecondary(app.GetCoreData().Member<Tray>(),
                                         PdNewMemberListener<SecondaryCoreDataListener>(
                                             &panel, &CoverPanel::OnCoverTrayChanged<Tray>,
                                             Base4Panels::NeedUiUpdateData(&app, spin)));
    }
}

constexpr Base4Panels::Description sc_description{"COVER", Base4Panels::Offers_e::Unconditional, &CoverRows::Prepare};

}  // namespace

unsigned int GetMaxCoverTraySheets(PdUniversalTray_e tray)
{
    // The four sheet features share one range.
    return tray == PdUniversalTray_MBT ? sc_bypassTrayMaxSheets : DtFrontSheets::GetFeatureData().maximum;
}

CoverPanel::CoverPanel() : Base4Panels(sc_description) {}

// Each case picks the cover type at compile time for the template; rows other than the four trays
// stay as they were built.
void CoverPanel::CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row)
{
    PdUiContext& app = *GetUiContext();  // the rows build none without one
    switch (id) {
    case GeneralPanelFeature_PIFrontCoverTray:
        AddCoverTrayExtras<PdCover<PdCover_PIFront>>(*this, parent, row, app);
        break;
    case GeneralPanelFeature_FrontCoverTray:
        AddCoverTrayExtras<PdCover<PdCover_Front>>(*this, parent, row, app);
        break;
    case GeneralPanelFeature_BackCoverTray:
        AddCoverTrayExtras<PdCover<PdCover_Back>>(*this, parent, row, app);
        break;
    case GeneralPanelFeature_PIBackCoverTray:
        AddCoverTrayExtras<PdCover<PdCover_PIBack>>(*this, parent, row, app);
        break;
    default:
        break;
    }
}

void CoverPanel::Initialize()
{
    // The base part runs even without a UI context; texts, preview and group states are then left
    // out.
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    for (const auto& [name, textId] : sc_groupTexts)
        app->AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
    app->AutoLocalize(FindInPanel<wxStaticText>(sc_previewCaptionName), sc_previewCaptionTextId);
    ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("COVER_IMG_COVERPREVIEW"),
                                       &CoverPanel::OnDrawTHECoverPreview, this, &PreviewManager::GetCoverPreviewUsage);

    const PdCoreData& record = app->GetCoreData();
    // The tray feature stands for its whole cover: the group box takes its state from it, not from
    // the sheet or profile features.
    const std::pair<const char*, const PdDataTrait*> coverGroups[] = {
        {"COVER_GRP_PIFRONTCOVER", &record.Member<DtPIFrontCoverTray>()},
        {"COVER_GRP_FRONTCOVER", &record.Member<DtFrontCoverTray>()},
        {"COVER_GRP_BACKCOVER", &record.Member<DtBackCoverTray>()},
        {"COVER_GRP_PIBACKCOVER", &record.Member<DtPIBackCoverTray>()},
    };
    for (const auto& [name, tray] : coverGroups)
        if (auto* group = FindInPanel<wxStaticBox>(name))
            EnforceSameState(*tray, group);
    for (const char* name : sc_unboundCheckBoxes) {
        wxWindow* checkBox = FindInPanel<PdCcCheckBox>(name);
        // A sizer gives up a hidden window's space only at its next layout, so the containing
        // sizer is updated once the hiding has taken effect.
        if (TlVerifiedShow(checkBox, false))
            TlUpdateContainingSizer(checkBox);
    }
}

// Takes the tray from the record, not from the call's arguments, and ignores calls whose flags
// lack a value change, since the limit depends on the tray's value alone.
template <class Tray>
void CoverPanel::OnCoverTrayChanged(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data)
{
    if (!flags.IsSet(CoreDataValueChanged))
        return;
    const std::list<wxWindow*> windows = data.GetWindows();
    // The front window is the spin given at binding; an empty list or a window of another type
    // ends the call without touching a range.
    auto* spin = windows.empty() ? nullptr : dynamic_cast<PdCcSpinCtrl*>(windows.front());
    const PdUiContext* app = data.GetUiContext();
    if (spin == nullptr || app == nullptr)
        return;
    using Choice_t = typename CoverTrayChoice<Tray>::type;
    // The stored value goes through the cover's own enumeration to the universal tray, then to the
    // limit: a front cover tray that converts to PdUniversalTray_MBT gives sc_bypassTrayMaxSheets,
    // another tray gives the maximum of DtFrontSheets.
    const auto maximum = static_cast<int>(
        GetMaxCoverTraySheets(PdConvertTray(static_cast<Choice_t>(app->GetCoreData().Member<Tray>().Val()))));
    // Only the maximum follows the tray; the minimum is passed back unchanged, and an equal
    // maximum leaves the control alone.
    if (spin->GetMax() != maximum)
        spin->SetRange(spin->GetMin(), maximum);
}

template void CoverPanel::OnCoverTrayChanged<DtFrontCoverTray>(CoreDataUpdateFlags_t, NeedUiUpdateData&);
template void CoverPanel::OnCoverTrayChanged<DtBackCoverTray>(CoreDataUpdateFlags_t, NeedUiUpdateData&);

void CoverPanel::OnDrawTHECoverPreview(wxPaintEvent& event)
{
    PdDrawPanelPreviewAtOwnSize(event, *this, &PreviewManager::GetCoverPreview);
}
