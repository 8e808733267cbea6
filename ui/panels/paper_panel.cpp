/*
 * Runs the paper page: finds its controls, fills the shared state of tray list, profile list and
 * buttons, and turns events into updates. Initialize looks up the lists and their columns first,
 * because the listeners bound after them refill those lists. From then on changes in the model,
 * the language or the measure unit lead to UpdateTraySettings or UpdatePaperProfilesList. A
 * gathering asks the printer within one device access and refreshes only the lists whose data
 * came. Registering goes the other way: selected profiles of custom size become custom papers
 * under names that no listed paper has yet.
 */
#include "ui/panels/paper_panel.h"

#include <cstring>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <wx/bmpbndl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "app_model/device_data/installed_options_gather.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/added_custom_papers.h"
#include "core/record/feature_list.h"
#include "device/device_deadlines.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/paper_profile_filter_buttons.h"
#include "ui/panels/tray_media_attributes.h"
#include "ui/widgets/xml_resources.h"
#include "util/base/unit_scaling.h"
#include "util/text/utf8_text.h"

// Gives wxWidgets the run-time class information to create the page by its class name, which needs
// the constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(PaperPanel, Base4Panels);

namespace {

// The group boxes and buttons of the layout with their texts.
constexpr PdTextId_t sc_paperGroupTextId = 627;       // "Paper"
constexpr PdTextId_t sc_trayGroupTextId = 1384;       // "Tray Settings"
constexpr PdTextId_t sc_profileGroupTextId = 1383;    // "Paper Profiles"
constexpr PdTextId_t sc_registerButtonTextId = 1385;  // "Register the Selected as Custom Size"
constexpr PdTextId_t sc_selectButtonTextId = 1386;    // "Use the Selected Profile"
constexpr PdTextId_t sc_gatherButtonTextId = 804;     // "Acquire Tray and Paper Data"

// A row's icon beside its control, created or found: left of it, centred.
const PdConstraintIconAlignment_t sc_rowIconAlignment =
    PdConstraintIconAlignment_t(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter;
// The tray list's icon sits on its top left corner.
const wxPoint sc_trayListIconOffset(-7, -7);

// Sizes compared in tenths of a millimetre, from micrometres.
constexpr unsigned int sc_micrometres = 1000;
constexpr unsigned int sc_tenthsOfMillimetre = 10;
// The longest name compared, and the first and last suffix numbers tried.
constexpr std::size_t sc_maxPaperNameCharacters = 65536;
// The first number tried is 2, so "name (1)" is never made; the limit is exclusive, so the last
// one tried is 9999.
constexpr unsigned int sc_firstSuffix = 2;
constexpr unsigned int sc_suffixLimit = 10000;
// A paper a profile is registered as: of the printer's engine.
constexpr std::uint32_t sc_paperOfTheEngine = 1;

// The images of the filter buttons made for a general-panel row, each loaded once it can be.
enum FilterImage_e : int { FilterImage_All, FilterImage_Star, FilterImage_Tag, FilterImage_Count };
// Returns a reference into a static array, so it stays valid after the call. The bundle behind it
// is empty when the image could not be loaded.
const wxBitmapBundle& FilterImage(FilterImage_e image)
{
    // Indexed by FilterImage_e: a new image needs its name at the same position as its enumerator.
    static const wchar_t* const sc_names[FilterImage_Count] = {L"BUTTON_IMG_ALL", L"BUTTON_IMG_STAR",
                                                               L"BUTTON_IMG_TAG"};
    static wxBitmapBundle s_images[FilterImage_Count];
    wxBitmapBundle& kept = s_images[image];
    // Only a successful load is kept. After a failed one the slot stays empty and the next call
    // tries again.
    if (!kept.IsOk()) {
        const wxImage loaded = TlLoadImage(sc_names[image]);
        if (loaded.IsOk())
            kept = wxBitmapBundle(wxBitmap(loaded));
    }
    return kept;
}

// Makes one filter button on the parent, or returns null when the window cannot be created;
// callers have to accept null.
PdCcBitmapButton* NewFilterButton(wxWindow* parent, FilterImage_e image)
{
    // Held by the unique_ptr until Create succeeds, so a button whose creation fails is deleted on
    // the early return.
    auto button = std::make_unique<PdCcBitmapButton>();
    if (!button->Create(parent, wxID_ANY, FilterImage(image), wxDefaultPosition, wxDefaultSize,
                        wxBU_AUTODRAW | wxBORDER_RAISED, wxDefaultValidator, "button"))
        return nullptr;
    return button.release();  // its parent owns it
}

// The six media features of the source, in the attributes' order.
template <class Tray>
void AppendMediaFeatures(const PdCoreData& record, std::list<PdDataTraitReference>& features)
{
    // The lambda's argument serves only for its type: each attribute names its feature for the
    // given source through Feature_t<Tray>, so the same walk works for the automatic source and
    // for a tray.
    PdForEachMember(PdTrayMediaAttributes_t{}, [&](auto attribute) {
        using Attribute = decltype(attribute);
        features.push_back(record.Member<typename Attribute::template Feature_t<Tray>>());
    });
}

// The media features of the automatic source and of every tray, each source's in the attributes'
// order; with the tray-only features a tray's profile index, target paper size and feed direction
// follow its media features.
std::list<PdDataTraitReference> PaperSourceFeatures(const PdCoreData& record, bool withTrayOnlyFeatures)
{
    // With six media features and twelve trays the list has 6 + 12 * 6 = 78 entries; the tray-only
    // features add 12 * 3 = 36, which makes 114.
    std::list<PdDataTraitReference> features;
    AppendMediaFeatures<PdTray<PdUniversalTray_Auto>>(record, features);
    PdForEachMember(PdTrays_t{}, [&](auto tray) {
        using Tray = decltype(tray);
        AppendMediaFeatures<Tray>(record, features);
        // The automatic source, appended before this loop, never gets these three features,
        // whatever the flag says.
        if (withTrayOnlyFeatures) {
            features.push_back(record.Member<typename Tray::PaperProfileIndex>());
            features.push_back(record.Member<typename Tray::TargetPaperSize>());
            features.push_back(record.Member<typename Tray::FeedDir>());
        }
    });
    return features;
}

// Every installed option but the flag that says they were configured.
std::list<PdDataTraitReference> InstalledOptionFeatures(const PdInstallableOptions& options)
{
    std::list<PdDataTraitReference> features;
    PdInstallableOptionFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        // Decided at compile time for each option type. Leaving the flag out means that a change
        // of it alone does not reach the listener that rebuilds the tray list.
        if constexpr (!std::is_same<Dt, DtInstallableOptionsConfigured>::value)
            features.push_back(options.Member<Dt>());
    });
    return features;
}

// Width is compared with width and height with height, so 210 by 297 mm does not equal 297 by 210
// mm.
bool SizesEqual(std::uint32_t widthA, std::uint32_t heightA, std::uint32_t widthB, std::uint32_t heightB)
{
    const auto tenths = [](std::uint32_t micrometres) {
        // Both sides go through the same conversion before they are compared: 210000 micrometres
        // become 210000 * 10 / 1000 = 2100 tenths, 210100 become 2101, so these two differ.
        return TlConvertFactor(static_cast<unsigned int>(micrometres), sc_micrometres, sc_tenthsOfMillimetre);
    };
    return tenths(widthA) == tenths(widthB) && tenths(heightA) == tenths(heightB);
}

// The first paper of each name, the names compared as decoded text.
class PapersByName {
public:
    // Keeps pointers to the list's elements, not copies: the list must outlive this object and its
    // elements must not be erased meanwhile. Since emplace leaves an existing key alone, a later
    // paper of the same name is ignored.
    explicit PapersByName(const std::list<PdPageSizeData>& papers)
    {
        for (const PdPageSizeData& paper : papers) {
            // A name field without its terminator is read to its end, never beyond.
            m_first.emplace(wxString::FromUTF8(paper.name, strnlen(paper.name, sizeof(paper.name))), &paper);
        }
    }
    // Null means that the name is free; the comparison is exact, including upper and lower case.
    const PdPageSizeData* Find(const wxString& name) const
    {
        const auto found = m_first.find(name);
        return found != m_first.end() ? found->second : nullptr;
    }

private:
    std::map<wxString, const PdPageSizeData*> m_first;
};

constexpr Base4Panels::Description sc_description{"PAPER", Base4Panels::Offers_e::Unconditional};

}  // namespace

PaperPanel::PaperPanel() : Base4Panels(sc_description)
{
    // The column arrays have no initial values of their own. With -1 everywhere a column counts as
    // missing until BindLists has run.
    m_trayColumns.fill(-1);
    m_profileColumns.fill(-1);
}

PaperPanel::~PaperPanel() = default;

// Serves the page and the general panel alike. The base class prepares a row for any id; for the
// two ids handled here that row is replaced by one with this page's own control type.
PrepareControlData PaperPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                              const CustomGeneralPanelControlDatas_t& entries)
{
    PrepareControlData row = Base4Panels::PrepareControl(id, parent, entries);
    PdUiContext* app = GetUiContext();
    if (app == nullptr || (id != GeneralPanelFeature_InputSlot && id != GeneralPanelFeature_MainPaperProfileIndex))
        return row;
    const PrepareControlWrapperChoice wrapper(this, sc_rowIconAlignment, sc_rowIconAlignment);
    PdCoreData& record = app->GetCoreData();
    if (id == GeneralPanelFeature_InputSlot) {
        // The control is bound to the same feature that FinishRow then gives to the constraint
        // icon, so the icon reports on what the control edits.
        row = wrapper.prepare<PdCcChoice>("INPUTSLOT", record.Member<DtInputSlot>(), parent);
        FinishRow(id, parent, record.Member<DtInputSlot>(), row, *app);
    } else {
        row = wrapper.prepare<PdCcPaperProfileChoice>("MAINPAPERPROFILEINDEX", record.Member<DtMainPaperProfileIndex>(),
                                                      parent);
        FinishRow(id, parent, record.Member<DtMainPaperProfileIndex>(), row, *app);
    }
    return row;
}

void PaperPanel::FinishRow(CustomGeneralPanelFeature_e id, wxWindow* parent, const PdDataTrait& trait,
                           PrepareControlData& row, PdUiContext& app)
{
    // A row whose control was neither found nor created is left as it is, without icon, label text
    // or filter buttons.
    wxWindow* control = row.GetControl();
    if (control == nullptr)
        return;
    auto icon = std::make_unique<PdCcConstraintIcon>();
    // Ownership is given up only after Create succeeded; otherwise the unique_ptr deletes the icon
    // and the row does without one.
    if (icon->Create(control, sc_rowIconAlignment)) {
        PdCcConstraintIcon* made = icon.release();  // its parent window owns it
        made->BindToPrinterDriver(trait, &app, PdCcConstraintIcon::sc_wholeFeature);
        row.AddIcon(made);
    }
    if (row.GetLabel() != nullptr)
        app.AutoLocalize(row.GetLabel(), CustomGeneralPanelControlData::GetLocalization(id));
    // The control's run-time type decides, not the id: only the profile choice has filter buttons,
    // the input tray's choice fails the cast.
    if (auto* choice = dynamic_cast<PdCcPaperProfileChoice*>(control))
        SetUpFilterButtons(choice, parent, row, app);
}

// A null parent means the page itself, whose layout already holds the three buttons; with a
// parent, new ones are made and placed to the right of the row.
void PaperPanel::SetUpFilterButtons(PdCcPaperProfileChoice* choice, wxWindow* parent, PrepareControlData& row,
                                    PdUiContext& app)
{
    // Each of the three may stay null, when the layout lacks it or its creation failed, and is
    // passed on as null.
    TlCcBitmapButton* all = nullptr;
    TlCcBitmapButton* special = nullptr;
    TlCcBitmapButton* favorite = nullptr;
    if (parent == nullptr) {
        all = FindInPanel<TlCcBitmapButton>("PAPER_BTN_ALL");
        favorite = FindInPanel<TlCcBitmapButton>("PAPER_BTN_FAVORITE");
        special = FindInPanel<TlCcBitmapButton>("PAPER_BTN_SPECIAL");
    } else {
        all = NewFilterButton(parent, FilterImage_All);
        favorite = NewFilterButton(parent, FilterImage_Star);
        special = NewFilterButton(parent, FilterImage_Tag);
        // Only the buttons that exist enter the sizer, in the order all, favorite, special. The
        // sizer then passes to the sizer item, which owns it.
        auto buttons = std::make_unique<wxBoxSizer>(wxHORIZONTAL);
        // Expanded without an alignment: wxWidgets refuses both in one box sizer's direction.
        for (TlCcBitmapButton* button : {all, favorite, special})
            if (button != nullptr)
                buttons->Add(button, wxSizerFlags(0).Expand().Border(wxBOTTOM, 0));
        row.AddRight(new wxSizerItem(buttons.release(), PrepareControlData::GetDefaultSizerItemFlags()));
    }
    // Mind the argument order here and in the next call: all, special, favorite, unlike the order
    // on screen. All three have the same type, so the compiler would not notice a swap.
    choice->SetFilterButtons(all, special, favorite, &app);
    PdSetUpPaperProfileFilterButtons(all, special, favorite, choice, &app);
}

// Nothing is bound or filled without a UI context. The other methods here test their control
// pointers, so a layout without some of the controls still works.
void PaperPanel::Initialize()
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    Base4Panels::Initialize();
    // Has to come before the localization listener, whose first call already fills the lists
    // through the pointers and column indexes set here.
    BindLists(*app);
    // Fills both lists for the first time, and again after every change of the language.
    app->BindLocalizationListener(PdNewMemberListener<LocalizationListener>(this, &PaperPanel::RelocalizePaperStrings),
                                  true, sc_paperGroupTextId);
    BindListeners(*app);
    BindTextsAndButtons(*app);
    UpdatePaperProfilesList();
    UpdateTraySettings();
    if (m_trayList != nullptr) {
        auto icon = std::make_unique<PdCcConstraintIcon>();
        // One icon stands for the whole list, so it is bound to the media features of every source
        // together. The tray-only features are left out and do not affect it.
        if (icon->Create(m_trayList, sc_trayListIconOffset))
            icon.release()->BindToPrinterDriver(PaperSourceFeatures(app->GetCoreData(), false), app);
    }
}

void PaperPanel::BindLists(PdUiContext& app)
{
    m_trayList = FindInPanel<PdCcListCtrl>("PAPER_LIST_TRAYSETTINGS");
    PdAddPaperListColumns(&app, m_trayList, sc_trayListColumns, m_trayColumns);
    if (m_trayList != nullptr) {
        m_trayList->SetDrawMode(TlCcListCtrl::eDrawMode1);
        // Rows of the tray list cannot be selected; they are changed through the check, choice and
        // text events bound below, which all go to one handler.
        m_trayList->SetSelectionMode(TlCcListCtrl::eSelectNone);
        for (const wxEventTypeTag<TlCcListCtrlEvent>& type :
             {TlCc_LISTCTRL_CHECK_CHANGED, TlCc_LISTCTRL_CHOICE_PRESHOW, TlCc_LISTCTRL_CHOICE_PRECREATE,
              TlCc_LISTCTRL_CHOICE_FINISHED, TlCc_LISTCTRL_TEXT_UPDATED, TlCc_LISTCTRL_TEXT_CANCELED,
              TlCc_LISTCTRL_TEXT_PRESHOW, TlCc_LISTCTRL_TEXT_FINISHED})
            m_trayList->Bind(type, &PaperPanel::HandleTraySettings, this);
    }

    m_profileList = FindInPanel<PdCcListCtrl>("PAPER_LIST_PAPERPROFILES");
    PdAddPaperListColumns(&app, m_profileList, sc_profileListColumns, m_profileColumns);
    if (m_profileList != nullptr) {
        // The selection drives the page's buttons and is what AddCustomPaperList reads, whereas
        // ticking a row is a separate event with its own handler.
        m_profileList->SetSelectionMode(TlCcListCtrl::eSelectSingle);
        m_profileList->Bind(TlCc_LISTCTRL_CHECK_CHANGED, &PaperPanel::OnPaperProfileChecked, this);
        m_profileList->Bind(TlCc_LISTCTRL_SELECTION_CHANGED, &PaperPanel::OnPaperProfileSelectionChanged, this);
    }
}

// Each listener looks at its own flags: the options listener reacts to showing and hiding, the
// other two only to changed values.
void PaperPanel::BindListeners(PdUiContext& app)
{
    PdAppModel& model = app.GetModel();
    model.BindSecondary(
        InstalledOptionFeatures(model.GetInstallableOptions()),
        PdNewMemberListener<SecondaryCoreDataListener>(this, &PaperPanel::ApplyInstallableOptionsUpdateToUi));
    // The profile list has its colour, colour name and pre-punched columns, the tray list its feed
    // direction column: every tray feature is bound.
    model.BindSecondary(PaperSourceFeatures(model.GetCoreData(), true),
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &PaperPanel::ApplyMediaDataUpdateToUi));
    model.BindSecondary(model.GetCurrentMeasureUnit(),
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &PaperPanel::ApplyMeasureUnitUpdateToUi));
}

void PaperPanel::BindTextsAndButtons(PdUiContext& app)
{
    for (const auto& [name, textId] : {std::pair<const char*, PdTextId_t>{"PAPER_GRP_PAPER", sc_paperGroupTextId},
                                       {"PAPER_GRP_TRAYSETTINGS", sc_trayGroupTextId},
                                       {"PAPER_GRP_PAPERPROFILES", sc_profileGroupTextId}})
        app.AutoLocalize(FindInPanel<wxStaticBox>(name), textId);

    m_registerButton = FindInPanel<wxButton>("PAPER_BTN_REGISTERASCUSTOM");
    if (m_registerButton != nullptr) {
        app.AutoLocalize(m_registerButton, sc_registerButtonTextId);
        m_registerButton->Bind(wxEVT_BUTTON, &PaperPanel::AddCustomPaperList, this);
    }
    m_gatherButton = FindInPanel<wxButton>("PAPER_BTN_GATHER");
    if (m_gatherButton != nullptr) {
        app.AutoLocalize(m_gatherButton, sc_gatherButtonTextId);
        m_gatherButton->Bind(wxEVT_BUTTON, &PaperPanel::OnGatherClicked, this);
        // GatherMediaInformationAndPaperProfiles sets the same state after each run, so both
        // places must follow the same rule.
        m_gatherButton->Enable(!app.GetModel().IsReadOnlyMode());
    }
    m_result = FindInPanel<PdCcSuccessFailurePanel>("PAPER_PNL_RESULT");
    m_selectButton = FindInPanel<wxButton>("PAPER_BTN_SELECT");
    if (m_selectButton != nullptr) {
        app.AutoLocalize(m_selectButton, sc_selectButtonTextId);
        m_selectButton->Bind(wxEVT_BUTTON, &PaperPanel::OnSelectClicked, this);
    }
}

void PaperPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    // Clears an outcome left from an earlier visit, so that the page does not open with an old
    // success or failure.
    if (m_result != nullptr)
        m_result->SetState(TlCcSuccessFailurePanel::State_None);
}

void PaperPanel::SettingsLoaded(bool flag)
{
    Base4Panels::SettingsLoaded(flag);
    // Before the first successful media query, loading settings never contacts the printer.
    // Afterwards only the tray media are asked for again, not profiles or options.
    if (m_mediaGathered)
        GatherMediaInformationAndPaperProfiles(GatherDataFlags_t(GatherData_MediaInformation));
}

void PaperPanel::GetPanelButtonFeatures(std::list<PdDataTraitReference>& features)
{
    Base4Panels::GetPanelButtonFeatures(features);
    const PdUiContext* app = GetUiContext();
    // The splice moves the list nodes behind the features that the base class added, so those keep
    // their place at the front.
    if (app != nullptr)
        features.splice(features.end(), PaperSourceFeatures(app->GetCoreData(), false));
}

void PaperPanel::ApplyInstallableOptionsUpdateToUi(CoreDataUpdateFlags_t flags)
{
    // Any one of the four flags is enough. A changed option value without a change of visibility
    // does not rebuild the list.
    const bool shownOrHidden = flags.IsSet(CoreDataValuesShown) || flags.IsSet(CoreDataValuesHidden) ||
                               flags.IsSet(CoreDataShown) || flags.IsSet(CoreDataHidden);
    if (shownOrHidden && !m_handlingTrayEdit)
        UpdateTraySettings();
}

void PaperPanel::ApplyMediaDataUpdateToUi(CoreDataUpdateFlags_t flags)
{
    // While m_handlingTrayEdit is set, the value change may come from the list's own edit;
    // rebuilding then would replace the rows in the middle of the event being handled.
    if (flags.IsSet(CoreDataValueChanged) && !m_handlingTrayEdit)
        UpdateTraySettings();
}

void PaperPanel::ApplyMeasureUnitUpdateToUi(CoreDataUpdateFlags_t flags)
{
    if (flags.IsSet(CoreDataValueChanged))
        UpdatePaperProfilesList();
}

void PaperPanel::RelocalizePaperStrings(PdUiContext* app, std::uint64_t /*textId*/)
{
    if (app == nullptr)
        return;
    UpdatePaperProfilesList();
    UpdateTraySettings();
}

void PaperPanel::OnGatherClicked(wxCommandEvent& /*event*/)
{
    // The button asks for everything: 1 | 2 | 4 = 7. SettingsLoaded uses the same method with the
    // media flag alone.
    GatherMediaInformationAndPaperProfiles(GatherDataFlags_t(GatherData_MediaInformation) | GatherData_PaperProfiles |
                                           GatherData_InstallableOptions);
}

// Runs synchronously under a busy cursor. The three queries are independent: one that fails does
// not keep the next from being tried.
void PaperPanel::GatherMediaInformationAndPaperProfiles(const GatherDataFlags_t& flags)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    PdAppModel& model = app->GetModel();
    const wxBusyCursor busy;
    // One gather, however the printer answers: what came in time is taken, the rest fails.
    const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
    if (m_gatherButton != nullptr)
        m_gatherButton->Disable();
    // A counter instead of a flag, so that an inner gathering that ends does not make an outer one
    // look finished.
    ++m_gatherDepth;
    const bool optionsAsked = flags.IsSet(GatherData_InstallableOptions);
    const bool profilesAsked = flags.IsSet(GatherData_PaperProfiles);
    const bool mediaAsked = flags.IsSet(GatherData_MediaInformation);
    // The && keeps a query that was not asked for from being sent at all; its result then counts
    // as not gathered and its list is not refreshed.
    const bool optionsGathered =
        optionsAsked &&
        Communication::GetInstallableOptions(model.GetHostData(), model.IsPlixMode(), model.GetSetOperation());
    const bool profilesGathered = profilesAsked && model.UpdatePaperProfiles();
    const bool mediaGathered = mediaAsked && model.UpdateMediaInformation();
    if (mediaGathered)
        m_mediaGathered = true;
    // Shows success as soon as profiles or media came: if both were asked for and only the
    // profiles arrived, the first argument is still true. Installed options do not count, and
    // asking for them alone leaves the panel unchanged.
    if ((mediaAsked || profilesAsked) && m_result != nullptr)
        m_result->SetResult(app, profilesGathered || mediaGathered, gather.Failure());
    // Enabled again after every gather; read-only mode keeps it disabled for good.
    if (m_gatherButton != nullptr)
        m_gatherButton->Enable(!model.IsReadOnlyMode());
    // Lowered before the lists are refreshed, so the updates below no longer run as part of this
    // gathering.
    --m_gatherDepth;
    if (profilesGathered)
        UpdatePaperProfilesList();
    // Options and media both feed the tray list, so it is rebuilt once even when both came.
    if (optionsGathered || mediaGathered)
        UpdateTraySettings();
}

// Registers one paper for each selected profile of custom size. A profile that is skipped or
// cannot be stored does not stop the rest.
void PaperPanel::AddCustomPaperList(wxCommandEvent& /*event*/)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || m_profileList == nullptr)
        return;
    PdAppModel& model = app->GetModel();
    std::vector<unsigned long> selected;
    m_profileList->GetAllItems(selected, TlCcListCtrl::eSelectedItems);
    // The papers registered here count as taken for the next profile: two profiles of one name
    // get two names instead of the second replacing the first.
    std::list<PdPageSizeData> papers = model.GetPapers();
    // Counts successful registrations only, so the model's papers and the buttons are left alone
    // when nothing was stored.
    unsigned int added = 0;
    for (unsigned long item : selected) {
        // The cast relies on each row of the profile list carrying a pointer to its
        // PdPaperProfileData as item data, or null.
        const auto* profile = static_cast<const PdPaperProfileData*>(m_profileList->GetItemData(item));
        if (profile == nullptr || profile->pageSize != sc_customPageSize)
            continue;
        std::string name;
        // Only the name matters here: the returned answer about an equal size is not used, so a
        // profile is registered even if a paper of that size exists.
        FindUsableCustomPaperName(profile, papers, name);
        // An empty name means that no usable one was found, as when the plain name and all numbers
        // up to 9999 are taken.
        if (name.empty())
            continue;
        PdPageSizeData paper;
        paper.kind = sc_paperOfTheEngine;
        paper.pageSize = sc_customPageSize;
        paper.height = profile->height;
        paper.width = profile->width;
        TlUtf8Copy(paper.name, name.c_str(), sizeof(paper.name));
        if (!PdAddCustomPaper(model.GetRealPrinterName().wc_str(), paper))
            continue;
        // Done only after the paper was stored, so a failed registration does not use up its name
        // in this working copy of the list.
        papers.push_back(paper);
        ++added;
    }
    if (added == 0)
        return;
    // Called once after the loop, so the model takes in all new papers together, and before the
    // buttons are updated.
    model.UpdatePapers();
    UpdatedButtonsBasedOnSelection();
}

bool FindUsableCustomPaperName(const PdPaperProfileData* profile, const std::list<PdPageSizeData>& papers,
                               std::string& name)
{
    // Cleared first, so no name from an earlier call survives on the paths that find none.
    name.clear();
    if (profile == nullptr)
        return false;
    const wxString baseName = wxString::FromUTF8(profile->name, strnlen(profile->name, sizeof(profile->name)))
                                  .Left(sc_maxPaperNameCharacters);
    const PapersByName byName(papers);
    const auto sameSizeAs = [profile](const PdPageSizeData& paper) {
        return SizesEqual(profile->width, profile->height, paper.width, paper.height);
    };
    const PdPageSizeData* taken = byName.Find(baseName);
    // With the plain name free, the search ends with false; numbered papers such as "Card (2)" are
    // not looked at, even if they have the profile's size.
    if (taken == nullptr) {
        name = baseName.utf8_string();
        return false;
    }
    bool sameSize = sameSizeAs(*taken);
    // Example: the profile "Card" is 90 by 120 mm, the paper "Card" 100 by 150 and "Card (2)" 90
    // by 120. The plain name is taken at another size, number 2 is taken at the same size, number
    // 3 is free: the name becomes "Card (3)" and the result is true.
    for (unsigned int n = sc_firstSuffix; n < sc_suffixLimit; ++n) {
        const wxString suffix = wxString::Format(" (%u)", n);
        // The base is shortened to make room for the suffix: " (2)" has 4 characters and leaves
        // 65532 for the name, " (9999)" has 7 and leaves 65529.
        const wxString candidate = baseName.Left(sc_maxPaperNameCharacters - suffix.length()) + suffix;
        taken = byName.Find(candidate);
        if (taken == nullptr) {
            name = candidate.utf8_string();
            break;
        }
        // Once true it stays true. The loop ends at the first free number, so papers with higher
        // numbers have no part in the answer.
        sameSize = sameSize || sameSizeAs(*taken);
    }
    return sameSize;
}
