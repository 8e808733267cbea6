// The model's side of the notification pass: the UI state computed for the change, the record of
// the current change started afresh with every full refresh, and which features are the record's
// and which installed options; the binding calls go on to the listener hub, which tells the listeners.

#include <functional>

#include "app_model/app_model.h"
#include "app_model/device_data/app_model_seams.h"
#include "app_model/ui_state/ui_state_data.h"

namespace {

// Whether the trait object lies inside `object`: members are told apart by address.
template <class Object>
bool IsMemberOf(const PdDataTrait& trait, const Object& object)
{
    const auto* at = reinterpret_cast<const unsigned char*>(&trait);
    const auto* begin = reinterpret_cast<const unsigned char*>(&object);
    return std::less_equal<>()(begin, at) && std::less<>()(at, begin + sizeof(Object));
}

}  // namespace

unsigned long PdAppModel::Bind(const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& listener)
{
    return m_listeners.Bind(trait, listener);
}

unsigned long PdAppModel::BindSecondary(const std::list<PdDataTraitReference>& traits,
                                        const TlSharedPointer<SecondaryCoreDataListener>& listener,
                                        BindSecondary_e mode)
{
    return m_listeners.BindSecondary(traits, listener, mode);
}

unsigned long PdAppModel::BindSecondary(const std::list<PdDataTraitReference>& traits,
                                        const TlSharedPointer<SecondaryCoreDataListener>& listener)
{
    return m_listeners.BindSecondary(traits, listener, BindSecondaryByFeatures);
}

unsigned long PdAppModel::BindSecondary(const PdDataTrait& trait,
                                        const TlSharedPointer<SecondaryCoreDataListener>& listener)
{
    return m_listeners.BindSecondary({trait}, listener, BindSecondaryByFeatures);
}

unsigned long PdAppModel::BindSecondary(BindSecondary_e mode,
                                        const TlSharedPointer<SecondaryCoreDataListener>& listener,
                                        const std::list<PdDataTraitReference>* exceptions)
{
    return m_listeners.BindSecondary(exceptions != nullptr ? *exceptions : std::list<PdDataTraitReference>{}, listener,
                                     mode);
}

void PdAppModel::UpdateBoundListeners(const std::list<PdDataTraitReference>& changedList, unsigned int flags,
                                      const wxWindow* window)
{
    PdListenerHub::Notification notification;
    // The caller's list may be the one a nested Set fills; the pass works on what it was given.
    notification.changed = changedList;
    notification.callerFlags = static_cast<CoreDataUpdateFlags_e>(flags);
    notification.window = window;
    notification.isCoreData = [this](const PdDataTrait& trait) { return IsCoreData(trait); };
    notification.isInstallableOption = [this](const PdDataTrait& trait) { return IsInstallableOptions(trait); };

    // The record of the current change starts afresh with every full refresh, before anyone hears
    // of it; a refresh for one window's listeners (a panel made late hearing what it missed) leaves
    // the record and the change as they are.
    if (flags == CoreDataFullRefresh && window == nullptr)
        m_set.callState.Clear();

    PdAppSeamCall call;
    call.name = "UpdateBoundListeners";
    call.value = flags;
    call.changed = &notification.changed;
    PdReportAppSeamCall(call);

    m_targetUiState.Clear();
    if (IsReadOnlyMode()) {
        for (const PrimaryBound_t& bound : m_listeners.GetPrimaryBindings())
            if (bound.IsValid())
                for (const PdDataTraitReference& trait : bound.traits)
                    if (trait.Valid() && trait != m_Language && trait != m_MeasureUnit && trait != m_KeyChain)
                        m_targetUiState.Disable(*trait.Get());
    }
    {
        const TlSharedPointer<PdCustomerSpecificUiConstraintData> data = MakeUiStateData();
        m_targetUiState.UpdateTargetUiStates(m_coreData, m_installableOptions, data.get());
    }

    m_listeners.Notify(m_targetUiState, notification, [this] { UpdateFavoriteSettingsButtonUi(false); });
}

void PdAppModel::UpdateFavoriteSettingsButtonUi(bool selectFromHeader)
{
    PdReportAppSeamCall("MainDialog::UpdateFavoriteSettingsButtonUi", selectFromHeader ? 1 : 0);
    if (m_favoritesRowHook)
        m_favoritesRowHook(selectFromHeader);
}

void PdAppModel::CallUpdateFromExternFunctor(const wxWindow* window)
{
    if (window == nullptr)
        return;
    UpdateBoundListeners(m_listeners.GetFeaturesOfWindow(window), CoreDataExternalRefresh, window);
}

bool PdAppModel::IsCoreData(const PdDataTrait& trait) const
{
    return IsMemberOf(trait, m_coreData);
}

bool PdAppModel::IsInstallableOptions(const PdDataTrait& trait) const
{
    if (IsMemberOf(trait, m_installableOptions))
        return true;
#define PD_APP_SETTING(Name, Kind, N)                            \
    if (&trait == static_cast<const PdDataTrait*>(&m_##Name)) \
        return true;
#include "app_model/stored/app_settings.def"
#undef PD_APP_SETTING
    // Of the host data only how the device is addressed; the SNMP settings count as neither.
    return &trait == static_cast<const PdDataTrait*>(&m_hostData.Member<DtTargetRipMode>()) ||
           &trait == static_cast<const PdDataTrait*>(&m_hostData.Member<DtManualPrinterIp>());
}
