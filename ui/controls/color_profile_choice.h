#pragma once
// The choice of one of the thirteen colour-profile features (device-link, source, target and
// printer profiles, tone curves, alternative and spot colour tables). Each feature holds a text of
// 125 bytes: the code of one of its own choices ("OFF", "DEVICE", ...) or the name of a profile
// stored on the printer. The choice lists the feature's own choices and, once the printer reported
// profiles of the feature's kind, keeps the first K of them and lists the profiles in place of
// "Image Controller Default": a profile then stands for the printer's default. A record value the
// list does not offer is replaced by the printer's default profile for the feature, else by the
// first profile. The colour-management panel's two link buttons, while pressed, make a choice of
// an image, graphics or text device-link profile set all three of its colour space.
//
// It binds like any feature choice (PdCcChoice::BindCoreDataListener<Dt>) and wraps the generic
// listeners the binding hands over: value updates are its own, everything else goes on to them.

#include "app_model/set/set_operation.h"
#include "core/engine/value_set_catalogue.h"
#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"
#include "ui/controls/bound_choice.h"

#include <wx/weakref.h>

#include <cstddef>
#include <cstring>

class TlCcBitmapButton;

// What a colour-profile choice needs of the colour-management panel, which implements it: its link
// buttons (toggle buttons), each null when the panel's layout has none.
class PdColorManagementPanelAccess {
public:
    // The class name the main dialog's panel table knows the panel by.
    static constexpr const char* sc_panelClassName = "ColorManagementPanel";

    virtual ~PdColorManagementPanelAccess() = default;
    virtual TlCcBitmapButton* GetRgbLinkButton() const = 0;
    virtual TlCcBitmapButton* GetCmykLinkButton() const = 0;

protected:
    PdColorManagementPanelAccess() = default;
    PdColorManagementPanelAccess(const PdColorManagementPanelAccess&) = default;
    PdColorManagementPanelAccess& operator=(const PdColorManagementPanelAccess&) = default;
};

// The image, graphics and text device-link profiles of one colour space, kept equal by a link
// button; the other profile features belong to no group.
enum class PdColorProfileLinkGroup_e { None, Rgb, Cmyk };

// The profile features, one row each: the kind of the printer's profiles it lists, K (its own
// choices other than PrinterDefault, which is always the last where it exists) and its link group.
#define PD_COLOR_PROFILE_FEATURES(X)                                  \
    X(RGBDeviceLinkProfileImage, RgbDeviceLink, 2, Rgb)               \
    X(RGBDeviceLinkProfileGraphics, RgbDeviceLink, 2, Rgb)            \
    X(RGBDeviceLinkProfileText, RgbDeviceLink, 2, Rgb)                \
    X(RGBSourceProfile, RgbSource, 1, None)                           \
    X(CMYKDeviceLinkProfileImage, CmykDeviceLink, 2, Cmyk)            \
    X(CMYKDeviceLinkProfileGraphics, CmykDeviceLink, 2, Cmyk)         \
    X(CMYKDeviceLinkProfileText, CmykDeviceLink, 2, Cmyk)             \
    X(CMYKSimulationProfile, CmykTarget, 1, None)                     \
    X(DestinationProfile, Printer, 2, None)                           \
    X(ToneCurveImage, ToneCurve, 1, None)                             \
    X(ToneCurveTextGraphics, ToneCurve, 2, None)                      \
    X(AlternativeColorTable, AlternativeColorTable, 1, None)          \
    X(SpotColorTable, SpotColorTable, 1, None)

template <class Dt>
struct PdColorProfileFeature;
#define PD_COLOR_PROFILE_FEATURE(Name, Kind, K, Group)                                                   \
    template <>                                                                                         \
    struct PdColorProfileFeature<Dt##Name> {                                                            \
        static constexpr PdColorProfileData::ProfileType_e sc_kind = PdColorProfileData::ProfileType_##Kind; \
        static constexpr unsigned int sc_keptOwnChoices = K;                                            \
        static constexpr PdColorProfileLinkGroup_e sc_group = PdColorProfileLinkGroup_e::Group;         \
    };
PD_COLOR_PROFILE_FEATURES(PD_COLOR_PROFILE_FEATURE)
#undef PD_COLOR_PROFILE_FEATURE

namespace pd_detail {
#define PD_COLOR_PROFILE_FEATURE(Name, Kind, K, Group) +1
constexpr std::size_t sc_colorProfileFeatureCount = 0 PD_COLOR_PROFILE_FEATURES(PD_COLOR_PROFILE_FEATURE);
#undef PD_COLOR_PROFILE_FEATURE
}  // namespace pd_detail
static_assert(pd_detail::sc_colorProfileFeatureCount == 13, "thirteen profile features");

// Calls visitor(static_cast<const Dt*>(nullptr)) for each profile feature, in table order.
template <class Visitor>
void PdForEachColorProfileFeature(Visitor&& visitor)
{
#define PD_COLOR_PROFILE_FEATURE(Name, Kind, K, Group) visitor(static_cast<const Dt##Name*>(nullptr));
    PD_COLOR_PROFILE_FEATURES(PD_COLOR_PROFILE_FEATURE)
#undef PD_COLOR_PROFILE_FEATURE
}

class PdCcColorProfileChoice : public PdCcChoice {
public:
    // The binding data of the wrapping listeners of feature Dt: the generic listener it wraps (the
    // core-data one for the value updates, the event one for the user's choices), the kind of
    // profiles and the colour-management panel (none without a main dialog or such a panel; kept
    // as a weak reference, as the panel may go first).
    template <class Dt>
    class ProfileBindingData : public BindablePrivateData {
    public:
        ProfileBindingData(PdUiContext* app, const TlSharedPointer<CoreDataListener>& coreDataListener,
                           wxWindow* panel)
            : BindablePrivateData(app), m_coreDataListener(coreDataListener), m_panel(panel)
        {
        }
        ProfileBindingData(PdUiContext* app, const TlSharedPointer<PdCcBindable::EventListener>& eventListener,
                           wxWindow* panel)
            : BindablePrivateData(app), m_eventListener(eventListener), m_panel(panel)
        {
        }

        // The windows of the wrapped core-data listener.
        std::list<wxWindow*> GetWindows() const override
        {
            return m_coreDataListener ? m_coreDataListener->GetWindows() : std::list<wxWindow*>{};
        }
        void CallBaseApplyCoreDataChange(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& items) const
        {
            if (m_coreDataListener)
                (*m_coreDataListener)(flags, items);
        }
        void CallBaseApplyUiChange(wxEvent& event) const
        {
            if (m_eventListener)
                (*m_eventListener)(event);
        }
        PdColorManagementPanelAccess* GetPanel() const
        {
            return dynamic_cast<PdColorManagementPanelAccess*>(m_panel.get());
        }
        static constexpr PdColorProfileData::ProfileType_e sc_kind = PdColorProfileFeature<Dt>::sc_kind;

    private:
        TlSharedPointer<CoreDataListener> m_coreDataListener;
        TlSharedPointer<PdCcBindable::EventListener> m_eventListener;
        wxWeakRef<wxWindow> m_panel;
    };

    PdCcColorProfileChoice();
    PdCcColorProfileChoice(wxWindow* parent, wxWindowID id);
    ~PdCcColorProfileChoice() override;

    // Wraps the generic listeners for the trait, which must be one of the thirteen features (any
    // other binds nothing), and refreshes the choice from the record at once. Nothing without an
    // application.
    void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                const TlSharedPointer<EventListener>& eventListener) override;

    // Whether the choice has once held the printer's profiles; never reset.
    bool HasListedProfiles() const { return m_profilesListed; }

    // The wrapping core-data listener: a value update or a refresh of the printer's lists (8192)
    // brings the list in step with the printer's profiles and selects the record's value or its
    // replacement; other flags go to the generic one.
    template <class Dt>
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& items,
                                 ProfileBindingData<Dt>& data);
    // The wrapping event listener: with the group's link button pressed a choice sets the group,
    // otherwise the generic listener sets the feature.
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, ProfileBindingData<Dt>* data);

    // The printer's default profile of the feature while the printer supplied it; else null.
    template <class Dt>
    static const char* GetDefaultProfile(const PdColorManagementDefaults& defaults);
    // The feature's link button exists and is pressed; false for a feature of no group.
    template <class Dt>
    static bool IsRelevant(const PdColorManagementPanelAccess* panel);
    // Releases the feature's pressed link button when its group's three values are not all equal.
    template <class Dt>
    static void HandleLinkButton(const PdColorManagementPanelAccess* panel, const PdCoreData& record);
    // One Set of the group's three features to the value, for the whole undo history; nothing
    // without an application or for a feature of no group.
    template <class Dt>
    static void SetLinkedDeviceLinkProfiles(PdUiContext* app, const char* value);
    static bool AreRgbDeviceLinkProfilesDifferent(const PdCoreData& record);
    static bool AreCmykDeviceLinkProfilesDifferent(const PdCoreData& record);

    // The main dialog's colour-management panel as window; null when there is none.
    static wxWindow* FindColorManagementPanel(PdUiContext& app);

private:
    // What a value update does after bringing the list in step.
    enum class Sync_e { Generic, OwnChoices, Profiles };

    // A value update's work on the items: the own choices again (after profiles were listed),
    // nothing (the generic listener's turn) or the list of profiles of the kind, rebuilt when it
    // differs.
    Sync_e SyncItems(const PdEnumFeature& definition, PdUiContext& app, PdColorProfileData::ProfileType_e kind,
                     unsigned int keptOwnChoices, const char* value);
    bool IsListOfProfiles(const PdColorProfiles_t& profiles, PdColorProfileData::ProfileType_e kind,
                          unsigned int keptOwnChoices, std::size_t count) const;
    void ListProfiles(const PdEnumFeature& definition, const PdColorProfiles_t& profiles,
                      PdColorProfileData::ProfileType_e kind, unsigned int keptOwnChoices);
    // The record's value silently; else, with an event that writes it, the default profile or the
    // first profile or the first item.
    void SelectValue(const char* value, const char* defaultProfile, unsigned int keptOwnChoices);
    // The button of the group, or null.
    static TlCcBitmapButton* LinkButton(const PdColorManagementPanelAccess* panel, PdColorProfileLinkGroup_e group);
    static bool IsLinkPressed(const PdColorManagementPanelAccess* panel, PdColorProfileLinkGroup_e group);
    static void ReleaseLinkWhenDifferent(const PdColorManagementPanelAccess* panel, const PdCoreData& record,
                                         PdColorProfileLinkGroup_e group);
    static bool AreGroupValuesDifferent(const PdCoreData& record, PdColorProfileLinkGroup_e group);
    static void SetLinked(PdUiContext& app, PdColorProfileLinkGroup_e group, const char* value);

    template <class Dt>
    bool BindFeature(PdUiContext* app, const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& coreData,
                     const TlSharedPointer<EventListener>& event, wxWindow* panel);

    bool m_profilesListed = false;

    wxDECLARE_DYNAMIC_CLASS(PdCcColorProfileChoice);
};

// ---- The per-feature templates ----

template <class Dt>
const char* PdCcColorProfileChoice::GetDefaultProfile(const PdColorManagementDefaults& defaults)
{
    const PdColorManagementEntry<Dt>& entry = defaults.Entry<Dt>();
    return entry.flags.IsSet(ColorManagementFeatureFlags_e::FromDevice) ? entry.value.Val() : nullptr;
}

template <class Dt>
bool PdCcColorProfileChoice::IsRelevant(const PdColorManagementPanelAccess* panel)
{
    return IsLinkPressed(panel, PdColorProfileFeature<Dt>::sc_group);
}

template <class Dt>
void PdCcColorProfileChoice::HandleLinkButton(const PdColorManagementPanelAccess* panel, const PdCoreData& record)
{
    ReleaseLinkWhenDifferent(panel, record, PdColorProfileFeature<Dt>::sc_group);
}

template <class Dt>
void PdCcColorProfileChoice::SetLinkedDeviceLinkProfiles(PdUiContext* app, const char* value)
{
    if (app != nullptr)
        SetLinked(*app, PdColorProfileFeature<Dt>::sc_group, value);
}

template <class Dt>
bool PdCcColorProfileChoice::BindFeature(PdUiContext* app, const PdDataTrait& trait,
                                         const TlSharedPointer<CoreDataListener>& coreData,
                                         const TlSharedPointer<EventListener>& event, wxWindow* panel)
{
    if (&trait != static_cast<const PdDataTrait*>(&PdMember<Dt>(app->GetModel())))
        return false;
    const TlSharedPointer<CoreDataListener> wrappedCoreData = PdNewMemberListener<CoreDataListener>(
        this, &PdCcColorProfileChoice::ApplyCoreDataUpdateToUi<Dt>, ProfileBindingData<Dt>(app, coreData, panel));
    // Without a generic event listener there is nothing to wrap: the choice only shows the record.
    TlSharedPointer<EventListener> wrappedEvent;
    if (event)
        wrappedEvent = NewEventListener(this, &PdCcColorProfileChoice::ApplyUiChangeToCoreData<Dt>,
                                        new ProfileBindingData<Dt>(app, event, panel));
    PdCcBindable::BindToPrinterDriverAndConnectAllEvents(app, trait, wrappedCoreData, wrappedEvent);
    return true;
}

template <class Dt>
void PdCcColorProfileChoice::ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags,
                                                     const std::list<unsigned long>& items,
                                                     ProfileBindingData<Dt>& data)
{
    // A refresh of the printer's lists asks for the same as a new value.
    if (!flags.IsSet(CoreDataValueChanged) && !flags.IsSet(CoreDataExternalRefresh)) {
        data.CallBaseApplyCoreDataChange(flags, items);
        return;
    }
    PdUiContext* app = data.GetUiContext();
    if (app == nullptr)
        return;
    // A copy: the selection below may write the record.
    const std::string value = PdMember<Dt>(app->GetModel()).Val();
    constexpr unsigned int keptOwnChoices = PdColorProfileFeature<Dt>::sc_keptOwnChoices;
    switch (SyncItems(Dt::GetFeatureData(), *app, data.sc_kind, keptOwnChoices, value.c_str())) {
    case Sync_e::Generic:
        data.CallBaseApplyCoreDataChange(flags, items);
        return;
    case Sync_e::OwnChoices:
        return;
    case Sync_e::Profiles:
        break;
    }
    HandleLinkButton<Dt>(data.GetPanel(), app->GetCoreData());
    const PdColorManagementDefaults& defaults = app->GetModel().GetColorManagementDefaults();
    const char* defaultProfile = defaults.GotAnyDefault() ? GetDefaultProfile<Dt>(defaults) : nullptr;
    // A copy too: the defaults may be replaced while the selection's Set runs.
    const std::string defaultName = defaultProfile != nullptr ? defaultProfile : "";
    SelectValue(value.c_str(), defaultProfile != nullptr ? defaultName.c_str() : nullptr, keptOwnChoices);
}

template <class Dt>
void PdCcColorProfileChoice::ApplyUiChangeToCoreData(wxCommandEvent& event, ProfileBindingData<Dt>* data)
{
    if (data == nullptr)
        return;
    if (!IsRelevant<Dt>(data->GetPanel())) {
        data->CallBaseApplyUiChange(event);
        return;
    }
    event.Skip();
    PdUiContext* app = data->GetUiContext();
    const int selection = GetSelection();
    if (app == nullptr || !HasClientData(selection))
        return;
    if (IsDisabled(GetClientDataOption(selection))) {
        SetSelection(FindByValue(PdMember<Dt>(app->GetModel()).Val()), false);
        return;
    }
    const std::string chosen = GetClientDataString(selection);
    SetLinkedDeviceLinkProfiles<Dt>(app, chosen.c_str());
}
