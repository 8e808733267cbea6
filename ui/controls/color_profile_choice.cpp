/*
 * Fills a choice with either a feature's own options or the printer's color profiles of one kind,
 * and picks the item for a value. SyncItems decides which list applies, using m_profilesListed to
 * know whether profiles were listed before, and rebuilds through ListProfiles when
 * IsListOfProfiles finds a difference. SelectValue then works on whatever is listed and sends an
 * event when it has to replace the value. The link functions compare, release and write the image,
 * graphics and text profiles of the RGB or CMYK group together.
 */
#include "ui/controls/color_profile_choice.h"

#include "ui/widgets/bitmap_button.h"

#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcColorProfileChoice, PdCcChoice);

PdCcColorProfileChoice::PdCcColorProfileChoice() = default;

PdCcColorProfileChoice::PdCcColorProfileChoice(wxWindow* parent, wxWindowID id) : PdCcChoice(parent, id) {}

PdCcColorProfileChoice::~PdCcColorProfileChoice() = default;

wxWindow* PdCcColorProfileChoice::FindColorManagementPanel(PdUiContext& app)
{
    wxWindow* panel = app.FindPanelWindow(PdColorManagementPanelAccess::sc_panelClassName);
    // The window is returned only if it also implements the panel access interface. The cast of a
    // null window gives null, so a panel that is not there and one of the wrong class look the
    // same to callers.
    return dynamic_cast<PdColorManagementPanelAccess*>(panel) != nullptr ? panel : nullptr;
}

void PdCcColorProfileChoice::BindToPrinterDriverAndConnectAllEvents(
    PdUiContext* app, const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& coreDataListener,
    const TlSharedPointer<EventListener>& eventListener)
{
    if (app == nullptr)
        return;
    wxWindow* panel = FindColorManagementPanel(*app);
    // The trait is one feature at the most: the walk stops at it.
    bool bound = false;
    PdForEachColorProfileFeature([&](auto feature) {
        using Dt = std::remove_cv_t<std::remove_pointer_t<decltype(feature)>>;
        // The feature argument serves for its type alone. Once a call has returned true, the short
        // circuit skips BindFeature for the remaining features.
        bound = bound || BindFeature<Dt>(app, trait, coreDataListener, eventListener, panel);
    });
    app->GetModel().CallUpdateFromExternFunctor(this);
}

// ---- Model to control ----

PdCcColorProfileChoice::Sync_e PdCcColorProfileChoice::SyncItems(const PdEnumFeature& definition, PdUiContext& app,
                                                                 PdColorProfileData::ProfileType_e kind,
                                                                 unsigned int keptOwnChoices, const char* value)
{
    const PdColorProfiles_t& profiles = app.GetModel().GetColorProfiles();
    std::size_t count = 0;
    for (const PdColorProfileData& profile : profiles)
        count += profile.type == kind ? 1 : 0;
    if (count == 0) {
        // With no profiles now and none listed before, nothing is touched and the caller is told
        // to go on the generic way.
        if (!m_profilesListed)
            return Sync_e::Generic;
        // The printer no longer has profiles of the kind: the feature's own choices again.
        FillWithFeature(definition, &app, value);
        return Sync_e::OwnChoices;
    }
    // An unchanged list is left as it is, so a sync that brings nothing new does not disturb the
    // items or the selection.
    const bool rebuild = !m_profilesListed || !IsListOfProfiles(profiles, kind, keptOwnChoices, count);
    m_profilesListed = true;
    if (rebuild)
        ListProfiles(definition, profiles, kind, keptOwnChoices);
    return Sync_e::Profiles;
}

bool PdCcColorProfileChoice::IsListOfProfiles(const PdColorProfiles_t& profiles,
                                              PdColorProfileData::ProfileType_e kind, unsigned int keptOwnChoices,
                                              std::size_t count) const
{
    // With 2 own choices kept and 3 profiles of the kind there must be 5 items; another count
    // settles it without comparing names.
    if (GetCount() != count + keptOwnChoices)
        return false;
    // The kept own choices come first, so the first profile is expected right after them. Names
    // are compared in the model's order, so the same profiles in another order count as a
    // different list.
    unsigned int position = keptOwnChoices;
    for (const PdColorProfileData& profile : profiles) {
        if (profile.type != kind)
            continue;
        if (position >= GetCount())
            break;
        // Both are checked: the container's text is what a value is searched by, the label is what
        // the user sees.
        if (GetClientDataString(static_cast<int>(position)) != profile.name ||
            GetString(position) != wxString::FromUTF8(profile.name))
            return false;
        ++position;
    }
    return true;
}

void PdCcColorProfileChoice::ListProfiles(const PdEnumFeature& definition, const PdColorProfiles_t& profiles,
                                          PdColorProfileData::ProfileType_e kind, unsigned int keptOwnChoices)
{
    // Splits the item values: those below the count are the feature's own, and profile items are
    // numbered from count + 1. With 4 own choices the profiles get 5, 6 and so on.
    const auto ownChoices = static_cast<std::uint64_t>(PdOptionCount(definition));
    TlCcChoiceLocker locker;
    LockUpdate(locker);
    // From the end: an own choice is set aside (PrinterDefault, which a profile stands for now),
    // a profile item goes.
    while (GetCount() >= keptOwnChoices + 1) {
        const unsigned int last = GetCount() - 1;
        // With 4 own choices, an item of value 3 is hidden and can be shown again, while one of
        // value 5 is deleted. An item without a container yields sc_none and is deleted too.
        const std::uint64_t itemValue = GetClientDataOption(static_cast<int>(last));
        if (itemValue < ownChoices)
            TlCcChoice::Hide(itemValue, static_cast<int>(last));
        else
            Delete(last);
    }
    // Profile values lie above the own ones, so an own choice that is shown again is placed ahead
    // of the profiles.
    std::uint64_t itemValue = ownChoices + 1;
    for (const PdColorProfileData& profile : profiles) {
        if (profile.type != kind)
            continue;
        // The container keeps the name's raw bytes for the search by text, while the label is
        // decoded from UTF-8. The control takes ownership of the container.
        Append(wxString::FromUTF8(profile.name), MakeNewClientData(itemValue++, profile.name, wxString()));
    }
}

void PdCcColorProfileChoice::SelectValue(const char* value, const char* defaultProfile, unsigned int keptOwnChoices)
{
    const int item = FindByValue(value);
    if (item != wxNOT_FOUND) {
        // The value is already the one wanted, so no event is sent.
        SetSelection(item, false);
        return;
    }
    // Not offered: the replacement reaches the record through the selection's event.
    if (defaultProfile != nullptr) {
        const int defaultItem = FindByValue(defaultProfile);
        if (defaultItem != wxNOT_FOUND) {
            SetSelection(defaultItem, true);
            return;
        }
    }
    // The last resort is the first item after the kept own choices: with 1 kept and 4 items, index
    // 1. If there are just kept ones, the first is taken, and an empty control selects nothing and
    // sends nothing.
    if (GetCount() > keptOwnChoices)
        SetSelection(static_cast<int>(keptOwnChoices), true);
    else if (GetCount() > 0)
        SetSelection(0, true);
}

// ---- The link groups ----

TlCcBitmapButton* PdCcColorProfileChoice::LinkButton(const PdColorManagementPanelAccess* panel,
                                                      PdColorProfileLinkGroup_e group)
{
    // A null panel or the group None gives a null button, which the callers treat as "not linked".
    if (panel == nullptr)
        return nullptr;
    switch (group) {
    case PdColorProfileLinkGroup_e::Rgb:
        return panel->GetRgbLinkButton();
    case PdColorProfileLinkGroup_e::Cmyk:
        return panel->GetCmykLinkButton();
    case PdColorProfileLinkGroup_e::None:
        break;
    }
    return nullptr;
}

bool PdCcColorProfileChoice::IsLinkPressed(const PdColorManagementPanelAccess* panel, PdColorProfileLinkGroup_e group)
{
    const TlCcBitmapButton* button = LinkButton(panel, group);
    return button != nullptr && button->IsSelected();
}

void PdCcColorProfileChoice::ReleaseLinkWhenDifferent(const PdColorManagementPanelAccess* panel,
                                                      const PdCoreData& record, PdColorProfileLinkGroup_e group)
{
    TlCcBitmapButton* button = LinkButton(panel, group);
    // This works one way: differing values release a pressed button, but equal values do not press
    // it. The record is compared only when the button is pressed.
    if (button != nullptr && button->IsSelected() && AreGroupValuesDifferent(record, group))
        button->SetSelected(false);
}

namespace {

template <class Image, class Graphics, class Text>
bool AreDifferent(const PdCoreData& record)
{
    const Image& image = record.Member<Image>();
    // Comparing the image value with the other two is enough, since equality with both makes all
    // three equal. With A, A and B the result is true.
    return !(image == record.Member<Graphics>().Val() && image == record.Member<Text>().Val());
}

}  // namespace

bool PdCcColorProfileChoice::AreRgbDeviceLinkProfilesDifferent(const PdCoreData& record)
{
    return AreDifferent<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics, DtRGBDeviceLinkProfileText>(
        record);
}

bool PdCcColorProfileChoice::AreCmykDeviceLinkProfilesDifferent(const PdCoreData& record)
{
    return AreDifferent<DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics, DtCMYKDeviceLinkProfileText>(
        record);
}

bool PdCcColorProfileChoice::AreGroupValuesDifferent(const PdCoreData& record, PdColorProfileLinkGroup_e group)
{
    switch (group) {
    case PdColorProfileLinkGroup_e::Rgb:
        return AreRgbDeviceLinkProfilesDifferent(record);
    case PdColorProfileLinkGroup_e::Cmyk:
        return AreCmykDeviceLinkProfilesDifferent(record);
    case PdColorProfileLinkGroup_e::None:
        break;
    }
    return false;
}

void PdCcColorProfileChoice::SetLinked(PdUiContext& app, PdColorProfileLinkGroup_e group, const char* value)
{
    if (group == PdColorProfileLinkGroup_e::None || value == nullptr)
        return;
    // A copy: the record the value may point into changes during the Set.
    const std::string text = value;
    // The value slots below share this pointer, so text has to live until Set has returned.
    const char* v = text.c_str();
    PdDeviceLinkProfilesMultiVals_t values(v, v, v, v, v, v, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr);
    // The slots in order: RGB image, graphics, text, then CMYK image, graphics, text.
    const bool rgb = group == PdColorProfileLinkGroup_e::Rgb;
    // The six slots carry the same text, and validity decides which three count: for RGB slots 0
    // to 2 are valid and 3 to 5 are not, for CMYK the reverse.
    PdSetMultiValueMemberValidity<0>(values, rgb);
    PdSetMultiValueMemberValidity<1>(values, rgb);
    PdSetMultiValueMemberValidity<2>(values, rgb);
    PdSetMultiValueMemberValidity<3>(values, !rgb);
    PdSetMultiValueMemberValidity<4>(values, !rgb);
    PdSetMultiValueMemberValidity<5>(values, !rgb);
    // One Set carries the whole group, so its three members are not written one at a time with
    // differing values in between.
    app.GetModel().Set(PdAppModel::AutoUndoApplyToHistory, values);
}
