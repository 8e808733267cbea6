/*
 * Builds and runs the colour management panel from tables: one table says which control each
 * feature gets on the panel's page and on the general panel, others name pages, groups and
 * mismatch markers. PrepareControl makes or finds a row's control and binds its change handler;
 * Initialize finds and wires the remaining windows. The handlers either set the job to the
 * printer's defaults or mark a default as overwritten by the user, then refresh the state text and
 * markers. m_updating holds back both the marking and the refresh while profiles are gathered from
 * the device.
 */
#include "ui/panels/color_management_panel.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "app_model/set/set_operation.h"
#include "device/device_deadlines.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/mismatch_panel.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/toolkit/tool_tips.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/window_helpers.h"

// Registers the class with wxWidgets' run-time type information, so that it can be created by
// name; this needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(ColorManagementPanel, Base4Panels);

namespace {

using Handler_t = void (ColorManagementPanel::*)(wxEvent&);

// ShowExclamationMark appends the feature's name in upper case: BlackOverprint gives
// COLORMANAGEMENT_PNL_MISMATCH_BLACKOVERPRINT.
const char* const sc_markerPrefix = "COLORMANAGEMENT_PNL_MISMATCH_";

// The state text's colours: matching, not matching.
const wxColour sc_matchColour(0, 211, 0);
const wxColour sc_mismatchColour(255, 128, 0);

// The notebook's pages by window name, and their tab texts.
const struct {
    // Has to equal the page window's name exactly. The entries must keep the order of the Page_
    // values, which index this array as well as m_pageIndex.
    const char* name;
    std::uint64_t textId;
} sc_pages[ColorManagementPanel::Page_Count] = {
    {"COLORMANAGEMENT_PNL_RGBPANEL", 1369},               // "RGB"
    {"COLORMANAGEMENT_PNL_CMYKPANEL", 1370},              // "CMYK"
    {"COLORMANAGEMENT_PNL_DESTINATIONPROFILEPANEL", 1311},  // "Printer Profile"
    {"COLORMANAGEMENT_PNL_GENERALPANEL", 1371},           // "Optional Settings"
};

// Each group box is looked up by its name, so the order of the entries is free.
const struct {
    const char* name;
    std::uint64_t textId;
} sc_groups[] = {
    {"COLORMANAGEMENT_GRP_COLORMANAGEMENT", 1279},     // "Color Management"
    {"COLORMANAGEMENT_GRP_RGBCONVERSION", 1283},       // "RGB Conversion"
    {"COLORMANAGEMENT_GRP_RENDERINGINTENT", 1307},     // "Rendering"
    {"COLORMANAGEMENT_GRP_CMYKCONVERSION", 1303},      // "CMYK Conversion"
    {"COLORMANAGEMENT_GRP_DESTINATIONPROFILE", 897},   // empty
    {"COLORMANAGEMENT_GRP_GENERAL", 1367},             // "Optional Settings"
    {"COLORMANAGEMENT_GRP_TONECURVE", 744},            // "Tone Curve"
    {"COLORMANAGEMENT_GRP_GRAYREPLACEMENT", 1312},     // "Gray Replacement"
};

// ---- The rows ----

// The control a row has on the panel's own page and in a general-panel row.
enum class Control_e : std::uint8_t { None, Choice, ProfileChoice, CheckBox, RadioPanel };

// Each kind's wrapper, control class and icon place: choices and the radio panel have their icon
// on the left, check boxes on the right, both centred vertically.
template <Control_e C>
struct ControlOf;
template <>
struct ControlOf<Control_e::Choice> {
    using Wrapper = Base4Panels::PrepareControlWrapperChoice;
    using Control = PdCcChoice;
    static constexpr PdConstraintIconAlignment_e sc_side = ConstraintIconAlignLeft;
};
// Replaces only the control class; the wrapper and the icon's side come from the plain choice.
template <>
struct ControlOf<Control_e::ProfileChoice> : ControlOf<Control_e::Choice> {
    using Control = PdCcColorProfileChoice;
};
template <>
struct ControlOf<Control_e::CheckBox> {
    using Wrapper = Base4Panels::PrepareControlWrapperCheckBox;
    using Control = PdCcCheckBox;
    static constexpr PdConstraintIconAlignment_e sc_side = ConstraintIconAlignRight;
};
template <>
struct ControlOf<Control_e::RadioPanel> {
    using Wrapper = Base4Panels::PrepareControlWrapperRadioPanel;
    using Control = PdCcRadioPanel;
    static constexpr PdConstraintIconAlignment_e sc_side = ConstraintIconAlignLeft;
};

// The icon of a prepared control, bound to the row's feature as a whole.
void AddConstraintIcon(PrepareControlData& data, PdConstraintIconAlignment_t alignment, const PdDataTrait& feature,
                       PdUiContext* app)
{
    auto made = std::make_unique<PdCcConstraintIcon>();
    // On failure the unique_ptr deletes the icon, and data is left as it was.
    if (!made->Create(data.GetControl(), alignment))
        return;
    PdCcConstraintIcon* icon = made.release();  // its parent window owns it
    icon->BindToPrinterDriver(feature, app, PdCcConstraintIcon::sc_wholeFeature);
    data.AddIcon(icon);
}

// A row's control found or made and bound, with its icon.
template <class Dt, Control_e C>
PrepareControlData PrepareAs(const ColorManagementPanel& panel, wxWindow* parent)
{
    // This branch exists so that PrepareRow compiles for rows with None on one side: there is no
    // ControlOf<None>, and if constexpr keeps the other branch from being instantiated.
    if constexpr (C == Control_e::None) {
        static_cast<void>(panel);
        static_cast<void>(parent);
        return PrepareControlData();
    } else {
        using Of = ControlOf<C>;
        // Used without a test: PrepareControl calls a row's prepare only once it has seen a
        // context.
        PdUiContext* app = panel.GetUiContext();
        const Dt& trait = PdMember<Dt>(app->GetModel());
        const PdConstraintIconAlignment_t alignment =
            PdConstraintIconAlignment_t(Of::sc_side) | ConstraintIconAlignVCenter;
        const typename Of::Wrapper wrapper(&panel, alignment, alignment);
        // The window name is the feature's name in upper case. A null parent means that the
        // control is looked up on the page, any other that it is made there.
        PrepareControlData data =
            wrapper.template prepare<typename Of::Control>(wxString(Dt::GetFeatureName()).Upper(), trait, parent);
        // Without a control there is nothing to place an icon beside. Both alignments are the same
        // here, but the choice between them follows the wrapper's meaning.
        if (data.GetControl() != nullptr)
            AddConstraintIcon(data, parent != nullptr ? wrapper.GetCreatedAlignment() : wrapper.GetOwnAlignment(),
                              trait, app);
        return data;
    }
}

// Turns the run-time question of the parent into one of two functions fixed at compile time, so
// that the table can hold a single plain function pointer for both places.
template <class Dt, Control_e Own, Control_e General>
PrepareControlData PrepareRow(const ColorManagementPanel& panel, wxWindow* parent)
{
    return parent != nullptr ? PrepareAs<Dt, General>(panel, parent) : PrepareAs<Dt, Own>(panel, nullptr);
}

struct Row {
    std::uint16_t id;
    // Repeats a template argument of prepare, so that PrepareControl can see a None before it
    // calls. The row macros write both from one argument, which keeps them in step.
    Control_e own;
    Control_e general;
    PrepareControlData (*prepare)(const ColorManagementPanel& panel, wxWindow* parent);
    // Bound to the control's events by PrepareControl, not by prepare.
    Handler_t handler;
};

// A row's id is its feature's.
#define PD_ROW_WITH(Name, Own, General, Handler)                                                               \
    {GeneralPanelFeature_##Name, Control_e::Own, Control_e::General,                                          \
     &PrepareRow<Dt##Name, Control_e::Own, Control_e::General>, Handler}
// A row whose change by hand overwrites the printer's default of its feature.
#define PD_ROW(Name, Own, General) \
    PD_ROW_WITH(Name, Own, General, &ColorManagementPanel::SetToOverwrittenByUi<Dt##Name>)
// A row whose change sets the job to the printer's defaults.
#define PD_DEFAULTS_ROW(Name, Own, General) \
    PD_ROW_WITH(Name, Own, General, &ColorManagementPanel::SetToColorManagementDefaults)
// One row per id (362 to 392); whether the panel offers it for its own page, the general panel or both is the
// offers table's. Row 386 adds the spot-colour table's choice in a general-panel row, and row 387
// is that choice on the panel's page.
const Row sc_rows[] = {
    PD_DEFAULTS_ROW(ColorManagement, RadioPanel, Choice),
    PD_ROW(RGBConversion, None, Choice),
    PD_ROW(RGBDeviceLinkProfileImage, ProfileChoice, ProfileChoice),
    PD_ROW(RGBDeviceLinkProfileGraphics, ProfileChoice, ProfileChoice),
    PD_ROW(RGBDeviceLinkProfileText, ProfileChoice, ProfileChoice),
    PD_ROW(RGBSourceProfile, ProfileChoice, ProfileChoice),
    PD_ROW(RGBRenderingIntentImage, Choice, Choice),
    PD_ROW(RGBRenderingIntentGraphics, Choice, Choice),
    PD_ROW(RGBRenderingIntentText, Choice, Choice),
    PD_ROW(CMYKConversion, None, Choice),
    PD_ROW(CMYKDeviceLinkProfileImage, ProfileChoice, ProfileChoice),
    PD_ROW(CMYKDeviceLinkProfileGraphics, ProfileChoice, ProfileChoice),
    PD_ROW(CMYKDeviceLinkProfileText, ProfileChoice, ProfileChoice),
    PD_ROW(CMYKSimulationProfile, ProfileChoice, ProfileChoice),
    PD_ROW(PaperSimulation, CheckBox, CheckBox),
    PD_ROW(DestinationProfile, ProfileChoice, ProfileChoice),
    PD_DEFAULTS_ROW(UseColorDefaultOptionalSettings, CheckBox, CheckBox),
    PD_ROW(ToneCurveImage, ProfileChoice, ProfileChoice),
    PD_ROW(ToneCurveTextGraphics, ProfileChoice, ProfileChoice),
    PD_ROW(PureBlack, Choice, Choice),
    PD_ROW(GrayReplacementRgb, Choice, Choice),
    PD_ROW(GrayReplacementCmyk, Choice, Choice),
    PD_ROW(BlackOverprint, CheckBox, CheckBox),
    PD_ROW(CompositeOverprint, Choice, Choice),
    PD_ROW(SpotColor, CheckBox, CheckBox),
    PD_ROW(SpotColorTable, ProfileChoice, None),
    PD_ROW(AlternativeColorTable, ProfileChoice, ProfileChoice),
    PD_ROW(UseEmbeddedProfileRgb, CheckBox, CheckBox),
    PD_ROW(UseEmbeddedProfileCmyk, CheckBox, CheckBox),
    PD_ROW(RGBSimulation, CheckBox, CheckBox),
    PD_ROW(PdfxOutputIntent, CheckBox, CheckBox),
};
#undef PD_DEFAULTS_ROW
#undef PD_ROW
#undef PD_ROW_WITH
// The size is counted from the entries, and 392 - 362 + 1 is 31: a row left out gives 30 and stops
// the build.
static_assert(std::size(sc_rows) == 392 - 362 + 1, "one row per id from 362 to 392");
static_assert(GeneralPanelFeature_ColorManagement == 362 && GeneralPanelFeature_PdfxOutputIntent == 392,
              "the rows' ids are their features'");

// Searches by id, so the order of the rows does not matter. Null for an id outside the table,
// which makes PrepareControl keep the base class's answer.
const Row* FindRow(std::uint32_t id)
{
    for (const Row& row : sc_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

constexpr std::uint32_t sc_colorManagementRow = GeneralPanelFeature_ColorManagement;
constexpr std::uint32_t sc_spotColorRow = GeneralPanelFeature_SpotColor;

// ---- The markers ----

// The marker beside each optional setting, named after its feature, and the features whose
// mismatch lights it: the spot colour shares its marker with the table, whose default the printer
// never supplies.
struct Marker {
    // Used for the marker's window name, so it must match the layout apart from upper and lower
    // case.
    const char* feature;
    const PdDataTrait& (*first)(const PdCoreData& record);
    // Null where one feature alone decides; ShowExclamationMark tests it before the call.
    const PdDataTrait& (*second)(const PdCoreData& record);
};

// Gives the members' differing types one function signature, so that their addresses fit into the
// marker table. The member is looked up in the record passed at each call, and no reference is
// stored.
template <class Dt>
const PdDataTrait& MemberOf(const PdCoreData& record)
{
    return record.Member<Dt>();
}

#define PD_MARKER(Name) {#Name, &MemberOf<Dt##Name>, nullptr}
const Marker sc_markers[] = {
    PD_MARKER(BlackOverprint),
    PD_MARKER(PureBlack),
    PD_MARKER(CompositeOverprint),
    PD_MARKER(ToneCurveImage),
    PD_MARKER(ToneCurveTextGraphics),
    PD_MARKER(GrayReplacementRgb),
    PD_MARKER(GrayReplacementCmyk),
    {"SpotColor", &MemberOf<DtSpotColor>, &MemberOf<DtSpotColorTable>},
    PD_MARKER(AlternativeColorTable),
    PD_MARKER(UseEmbeddedProfileRgb),
    PD_MARKER(UseEmbeddedProfileCmyk),
    PD_MARKER(RGBSimulation),
    PD_MARKER(PdfxOutputIntent),
};
#undef PD_MARKER

// Wraps the trait first, so that std::find compares one PdDataTraitReference with another.
bool Contains(const std::list<PdDataTraitReference>& traits, const PdDataTrait& trait)
{
    return std::find(traits.begin(), traits.end(), PdDataTraitReference(trait)) != traits.end();
}

constexpr Base4Panels::Description sc_description{"COLORMANAGEMENT", Base4Panels::Offers_e::Unconditional};

}  // namespace

ColorManagementPanel::ColorManagementPanel() : Base4Panels(sc_description) {}

ColorManagementPanel::~ColorManagementPanel() = default;

// Starts from the base class's answer and replaces it when the table has a control for this place.
// Handlers are bound here, after the control exists, because they are methods of this panel.
PrepareControlData ColorManagementPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                        const CustomGeneralPanelControlDatas_t& entries)
{
    PrepareControlData result = Base4Panels::PrepareControl(id, parent, entries);
    PdUiContext* app = GetUiContext();
    const Row* row = FindRow(id);
    // RGBConversion shows the case: its own side is None, so without a parent the base result
    // stands and Initialize binds the page's radio buttons, while with a parent a choice is made.
    if (app == nullptr || row == nullptr || (parent != nullptr ? row->general : row->own) == Control_e::None)
        return result;
    result = row->prepare(*this, parent);
    if (result.GetControl() == nullptr)
        return result;
    // Only a general-panel row gets its label text here; the panel's own page is left alone.
    if (parent != nullptr && result.GetLabel() != nullptr) {
        const PdTextId_t label = CustomGeneralPanelControlData::GetLocalization(id);
        if (label != sc_noTextId)
            app->AutoLocalize(result.GetLabel(), label);
    }
    PdAppModel& model = app->GetModel();
    if (id == sc_spotColorRow && parent != nullptr) {
        // The general panel's row: the check box in the label's place, then the table's choice.
        auto* table = CreateControl<PdCcColorProfileChoice>(parent);
        if (table == nullptr)
            return result;
        // As wide as the general panel's other choices at the most.
        table->SetMaxSize(wxSize(sc_preparedControlMaxWidth, wxDefaultCoord));
        // The table's choice is made here rather than by a row's prepare, so its binding to the
        // feature has to be done by hand.
        table->BindCoreDataListener<DtSpotColorTable>(PdMember<DtSpotColorTable>(model), app, nullptr);
        // The choice becomes the control of the new result, and the check box made by the row
        // moves to the third argument.
        PrepareControlData combined(table, table, result.GetControl(),
                                    PrepareControlData::GetDefaultFlags(PdCcColorProfileChoice::GetControlBaseName()));
        // The icon was made for the check box and has to be carried over to the new result. There
        // is none if its Create failed, and front() on an empty list would be undefined.
        if (result.GetIcons().size() == 1)
            combined.AddIcon(result.GetIcons().front());
        // Check box and choice get separate listeners, since each marks only the default of its
        // own feature: the row's handler DtSpotColor, the next one DtSpotColorTable.
        BindAllEvents(result.GetBindable(), PdCcBindable::NewEventListener(this, row->handler));
        BindAllEvents(table, PdCcBindable::NewEventListener(
                                 this, &ColorManagementPanel::SetToOverwrittenByUi<DtSpotColorTable>));
        return combined;
    }
    BindAllEvents(result.GetBindable(), PdCcBindable::NewEventListener(this, row->handler));
    // Only the control on the panel's own page brings this listener, because it switches the
    // notebook of that page.
    if (id == sc_colorManagementRow && parent == nullptr)
        model.BindSecondary(PdMember<DtColorManagement>(model),
                            PdNewMemberListener<SecondaryCoreDataListener>(
                                this, &ColorManagementPanel::OnColorManagementChanges));
    return result;
}

// ---- Life cycle ----

void ColorManagementPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // The two conversions have no control of their own in sc_rows for this page; their radio
    // buttons are bound here instead.
    BindConversionButtons<DtRGBConversion>(&ColorManagementPanel::SetToOverwrittenByUi<DtRGBConversion>);
    BindConversionButtons<DtCMYKConversion>(&ColorManagementPanel::SetToOverwrittenByUi<DtCMYKConversion>);
    // Fills m_notebook and m_pageIndex, which LocalizeNoteBookTabs reads, so it has to come before
    // that listener is registered.
    FindNotebookPages();
    LocalizeGroups();
    PrepareGatherButton();
    PdAppModel& model = app->GetModel();
    const PdCoreData& record = model.GetCoreData();
    PrepareLinkButton(m_rgbLinkButton, "COLORMANAGEMENT_BTN_RGBDEVICELINKPROFILELINKED",
                      {record.Member<DtRGBDeviceLinkProfileImage>(), record.Member<DtRGBDeviceLinkProfileGraphics>(),
                       record.Member<DtRGBDeviceLinkProfileText>()},
                      &ColorManagementPanel::ChangeLinkedDeviceLinkProfilesOnAnyClicked<DtRGBDeviceLinkProfileImage>);
    PrepareLinkButton(m_cmykLinkButton, "COLORMANAGEMENT_BTN_CMYKDEVICELINKPROFILELINKED",
                      {record.Member<DtCMYKDeviceLinkProfileImage>(), record.Member<DtCMYKDeviceLinkProfileGraphics>(),
                       record.Member<DtCMYKDeviceLinkProfileText>()},
                      &ColorManagementPanel::ChangeLinkedDeviceLinkProfilesOnAnyClicked<DtCMYKDeviceLinkProfileImage>);
    // Registered under the RGB text's id alone, yet the listener renews the tool tips of both link
    // buttons. The tabs below work the same way: one id stands for all the pages.
    app->BindLocalizationListener(PdNewMemberListener<LocalizationListener>(
                                      this, &ColorManagementPanel::LocalizeDeviceLinkProfileLinkedButtonsToolTip),
                                  true, sc_rgbLinkTextId);
    app->BindLocalizationListener(
        PdNewMemberListener<LocalizationListener>(this, &ColorManagementPanel::LocalizeNoteBookTabs), true,
        sc_pages[Page_Rgb].textId);
    // A new main paper profile index makes the comparison with the defaults run again.
    model.BindSecondary(PdMember<DtMainPaperProfileIndex>(model),
                        PdNewMemberListener<SecondaryCoreDataListener>(
                            this, &ColorManagementPanel::OnUpdateDefaultsStateText));
    // Both updates come last because they read the text and the link buttons found above, and
    // return at once while these are null.
    UpdateDefaultsStateText();
    UpdateLinkedProfilesButton();
    // The panel opens on its first page whatever the colour management: only a change to the
    // printer's own shows the optional settings, the one page left to choose on then.
}

template <class Dt>
void ColorManagementPanel::BindConversionButtons(void (ColorManagementPanel::*handler)(wxEvent&))
{
    const wxString name = wxString(Dt::GetFeatureName()).Upper();
    const Dt& trait = PdMember<Dt>(GetUiContext()->GetModel());
    // Covers the values 0, 1 and 2, one radio button for each; a value without a button is passed
    // over and the others are still bound.
    for (long value = 0; value < 3; ++value) {
        PdCcRadioButton* button = BindRadioButton(name, trait, value);
        if (button == nullptr)
            continue;
        button->SetAutoMultiLine(false);
        BindAllEvents(button, PdCcBindable::NewEventListener(this, handler));
    }
}

// Maps each Page_ value to the position the page really has in the notebook, so the layout may
// order its pages differently. The index of a page that is not found is left untouched.
void ColorManagementPanel::FindNotebookPages()
{
    m_notebook = FindInPanel<wxBookCtrlBase>("COLORMANAGEMENT_NTB_COLORMANAGEMENT");
    if (m_notebook == nullptr)
        return;
    PdUiContext* app = GetUiContext();
    for (int page = 0; page < Page_Count; ++page) {
        for (std::size_t index = 0; index < m_notebook->GetPageCount(); ++index) {
            wxWindow* window = m_notebook->GetPage(index);
            if (window == nullptr || window->GetName() != sc_pages[page].name)
                continue;
            m_pageIndex[page] = static_cast<int>(index);
            app->AutoLocalize(window, sc_pages[page].textId);
            break;
        }
    }
}

void ColorManagementPanel::LocalizeGroups()
{
    PdUiContext* app = GetUiContext();
    for (const auto& group : sc_groups)
        app->AutoLocalize(FindInPanel<wxStaticBox>(group.name), group.textId);
}

void ColorManagementPanel::PrepareGatherButton()
{
    PdUiContext* app = GetUiContext();
    m_gatherButton = FindInPanel<wxButton>("COLORMANAGEMENT_BTN_GATHER");
    if (m_gatherButton != nullptr) {
        app->AutoLocalize(m_gatherButton, sc_gatherTextId);
        m_gatherButton->Bind(wxEVT_BUTTON, &ColorManagementPanel::OnGatherClicked, this);
        // Read once, when the panel is set up; OnGatherClicked therefore asks for the read-only
        // mode again.
        m_gatherButton->Enable(!app->GetModel().IsReadOnlyMode());
    }
    m_resultIndicator = FindInPanel<PdCcSuccessFailurePanel>("COLORMANAGEMENT_PNL_RESULT");
    m_defaultsStateText = FindInPanel<wxStaticText>("COLORMANAGEMENT_LBL_RESULT");
}

// Takes the button as a reference to the pointer, so that the panel's member is filled for the
// later updates. If the layout has no such button, the member becomes null and nothing is bound.
void ColorManagementPanel::PrepareLinkButton(TlCcBitmapButton*& button, const char* name,
                                             const std::list<PdDataTraitReference>& group,
                                             void (ColorManagementPanel::*onClick)(wxCommandEvent&))
{
    button = FindInPanel<TlCcBitmapButton>(name);
    if (button == nullptr)
        return;
    button->MakeIntoToggleButton(true);
    EnforceSameState(group, button);
    button->Bind(wxEVT_BUTTON, onClick, this);
}

void ColorManagementPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    // Clears the result of an earlier gathering, so that it does not look like news when the panel
    // is shown again.
    if (m_resultIndicator != nullptr)
        m_resultIndicator->SetState(TlCcSuccessFailurePanel::State_None);
    UpdateDefaultsStateText();
}

void ColorManagementPanel::SettingsLoaded(bool loaded)
{
    Base4Panels::SettingsLoaded(loaded);
    PdUiContext* app = GetUiContext();
    // Only settings that were really loaded reset the defaults; the text and the link buttons are
    // refreshed in either case.
    if (loaded && app != nullptr) {
        PdAppModel& model = app->GetModel();
        // A scratch record unset, and the model's defaults losing the marks of the user's overwrites.
        PdColorManagementDefaults().UnsetAll(&model.GetColorManagementDefaults());
        // Comes after the marks are cleared, so that the defaults are applied with no overwrite
        // left from before the load.
        model.SetToColorManagementDefaults();
    }
    UpdateDefaultsStateText();
    UpdateLinkedProfilesButton();
}

// ---- Change handlers ----

bool ColorManagementPanel::IsUsersChange() const
{
    const PdUiContext* app = GetUiContext();
    // A change counts as the user's only if no gathering is running and the model is not itself in
    // the middle of a set; without a context the answer is false.
    return app != nullptr && m_updating == 0 && !app->GetModel().IsInSet().first;
}

// Handler of the rows whose change calls for the printer's defaults as a whole, unlike
// SetToOverwrittenByUi, which touches a single entry.
void ColorManagementPanel::SetToColorManagementDefaults(wxEvent& event)
{
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // A change that arrives while the model is in a set does not start another set from within it;
    // only the text is renewed.
    if (!app->GetModel().IsInSet().first)
        app->GetModel().SetToColorManagementDefaults();
    UpdateDefaultsStateText();
}

// One instance per feature, so the handler knows its entry in the defaults without looking at the
// event.
template <class Dt>
void ColorManagementPanel::SetToOverwrittenByUi(wxEvent& event)
{
    // Done before the early return, so that other handlers of the event still run when the change
    // is not the user's.
    event.Skip();
    if (!IsUsersChange())
        return;
    PdColorManagementEntry<Dt>& entry = GetUiContext()->GetModel().GetColorManagementDefaults().template Entry<Dt>();
    // Only a default that came from the device can be overwritten. An entry without FromDevice
    // keeps its flags, and just the text is refreshed.
    if (entry.flags.IsSet(ColorManagementFeatureFlags_e::FromDevice))
        entry.flags.Set(ColorManagementFeatureFlags_e::OverwrittenByUi);
    UpdateDefaultsStateText();
}

// ---- Listeners ----

void ColorManagementPanel::OnColorManagementChanges(CoreDataUpdateFlags_t flags)
{
    // A refresh of the device's lists is no change of the user's: the page stays.
    if (flags.IsSet(CoreDataValueChanged))
        PossiblySwitchNotebook();
}

void ColorManagementPanel::OnUpdateDefaultsStateText(CoreDataUpdateFlags_t flags)
{
    // Other updates, such as a refreshed list, leave the value as it was and need no new
    // comparison.
    if (flags.IsSet(CoreDataValueChanged))
        UpdateDefaultsStateText();
}

void ColorManagementPanel::LocalizeDeviceLinkProfileLinkedButtonsToolTip(PdUiContext* app, std::uint64_t /*textId*/)
{
    if (app == nullptr)
        return;
    CocoaSetToolTip(m_rgbLinkButton, app->Localize(sc_rgbLinkTextId));
    CocoaSetToolTip(m_cmykLinkButton, app->Localize(sc_cmykLinkTextId));
}

void ColorManagementPanel::LocalizeNoteBookTabs(PdUiContext* app, std::uint64_t /*textId*/)
{
    if (app == nullptr || m_notebook == nullptr)
        return;
    // Passes over pages with a negative index, which stands for a page not found; cast to
    // std::size_t it would become a huge position.
    for (int page = 0; page < Page_Count; ++page)
        if (m_pageIndex[page] >= 0)
            m_notebook->SetPageText(static_cast<std::size_t>(m_pageIndex[page]), app->Localize(sc_pages[page].textId));
}

// ---- Buttons ----

void ColorManagementPanel::OnGatherClicked(wxCommandEvent& /*event*/)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || app->GetModel().IsReadOnlyMode())
        return;
    PdAppModel& model = app->GetModel();
    const wxBusyCursor busy;
    // Has to live beyond UpdateColorProfiles, because its Failure() is read for the result
    // indicator.
    const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
    // From here until the decrement, changes are not marked as the user's and
    // UpdateDefaultsStateText returns at once, so the text does not follow half-gathered data.
    ++m_updating;
    if (m_gatherButton != nullptr)
        m_gatherButton->Disable();
    // The profiles decide: the defaults' own answer shows in the text that says whether the job
    // matches them.
    const bool ok = model.UpdateColorProfiles();
    if (m_resultIndicator != nullptr)
        m_resultIndicator->SetResult(app, ok, gather.Failure());
    if (m_gatherButton != nullptr)
        m_gatherButton->Enable();
    // Must come before the last call, which would otherwise return without renewing the text.
    --m_updating;
    // Needs both: profiles that were fetched and at least one default received. If either is
    // missing, the job's settings stay as they are.
    if (ok && model.GetColorManagementDefaults().GotAnyDefault())
        model.SetToColorManagementDefaults();
    UpdateDefaultsStateText();
}

// The image feature stands for its group of three: its present value is the one handed on as the
// linked profile, for RGB and CMYK alike.
template <class Image>
void ColorManagementPanel::ChangeLinkedDeviceLinkProfilesOnAnyClicked(wxCommandEvent& /*event*/)
{
    PdUiContext* app = GetUiContext();
    if (app != nullptr)
        PdCcColorProfileChoice::SetLinkedDeviceLinkProfiles<Image>(app, PdMember<Image>(app->GetModel()).Val());
}

// ---- What the panel shows ----

void ColorManagementPanel::UpdateDefaultsStateText()
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || m_defaultsStateText == nullptr || m_updating > 0)
        return;
    PdAppModel& model = app->GetModel();
    const PdColorManagementDefaults& defaults = model.GetColorManagementDefaults();
    const bool got = defaults.GotAnyDefault();
    // The layout is recomputed only when the visibility really changes, as a shown or hidden text
    // alters the space its neighbours get.
    if (m_defaultsStateText->IsShown() != got) {
        m_defaultsStateText->Show(got);
        TlUpdateContainingSizer(m_defaultsStateText);
    }
    if (!got)
        return;
    std::list<PdDataTraitReference> mismatches;
    // Gives two answers: whether the job matches as a whole, for text and colour, and in
    // mismatches the features that differ, for the markers.
    const bool matches = defaults.IsDefault(model.GetCoreData(), model.IsPlixMode(), mismatches);
    app->AutoLocalize(m_defaultsStateText, matches ? sc_matchTextId : sc_mismatchTextId);
    m_defaultsStateText->SetForegroundColour(matches ? sc_matchColour : sc_mismatchColour);
    ShowExclamationMark(mismatches);
    // The two texts can differ in width, so the layout is renewed after the text has been set.
    TlUpdateContainingSizer(m_defaultsStateText);
    Refresh();
}

void ColorManagementPanel::ShowExclamationMark(const wxString& name, bool on)
{
    auto* marker = FindInPanel<PdCcMismatchPanel>(sc_markerPrefix + name.Upper());
    if (marker != nullptr)
        marker->SetState(on ? PdCcMismatchPanel::Mismatch : PdCcMismatchPanel::NoMismatch, GetUiContext(),
                         sc_markerTextId);
}

// Goes through the whole marker table, not just the mismatches, so that a marker lit earlier goes
// out once its feature matches again.
void ColorManagementPanel::ShowExclamationMark(const std::list<PdDataTraitReference>& mismatches)
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    // With manual colour management no marker lights, even where the state text reports a
    // mismatch.
    const bool manual = record.Member<DtColorManagement>().Val() == PdColorManagement_Manual;
    for (const Marker& marker : sc_markers) {
        const bool mismatched = Contains(mismatches, marker.first(record)) ||
                                (marker.second != nullptr && Contains(mismatches, marker.second(record)));
        ShowExclamationMark(marker.feature, mismatched && !manual);
    }
}

void ColorManagementPanel::UpdateLinkedProfilesButton()
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr || m_rgbLinkButton == nullptr || m_cmykLinkButton == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    // Can release a pressed button but never press one: pressed with differing profiles becomes
    // released, while released with equal profiles stays released. The CMYK button follows the
    // same rule.
    m_rgbLinkButton->SetSelected(m_rgbLinkButton->IsSelected() &&
                                 !PdCcColorProfileChoice::AreRgbDeviceLinkProfilesDifferent(record));
    m_cmykLinkButton->SetSelected(m_cmykLinkButton->IsSelected() &&
                                  !PdCcColorProfileChoice::AreCmykDeviceLinkProfilesDifferent(record));
}

void ColorManagementPanel::PossiblySwitchNotebook()
{
    const PdUiContext* app = GetUiContext();
    const int optional = m_pageIndex[Page_OptionalSettings];
    // Tests the index for being negative before the cast, and against the present page count,
    // because it was stored when the panel was set up.
    if (app == nullptr || m_notebook == nullptr || optional < 0 ||
        static_cast<std::size_t>(optional) >= m_notebook->GetPageCount())
        return;
    // Only the change to the printer's default switches the page; a change to manual, for one,
    // leaves the user where he is.
    if (app->GetCoreData().Member<DtColorManagement>().Val() != PdColorManagement_UsePrinterDefault)
        return;
    if (m_notebook->GetSelection() == optional)
        return;
    // GTK's notebook drops the keyboard focus of the window that made the change, and with no
    // window focused Escape no longer reaches the dialog: the focus stays where the user had it.
    wxWindow* focused = wxWindow::FindFocus();
    // Unlike SetSelection, ChangeSelection sends no page-changing events, so no handler takes this
    // for a click on a tab.
    m_notebook->ChangeSelection(static_cast<std::size_t>(optional));
    // Gives the focus back only if it has moved and the window can still be seen: a control on the
    // page just left is hidden by now and must not get it.
    if (focused != nullptr && wxWindow::FindFocus() != focused && focused->IsShownOnScreen())
        focused->SetFocus();
}
