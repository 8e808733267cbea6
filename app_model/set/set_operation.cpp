// The parts of the Set operation that do not depend on the group's type: the net change against
// the undo's restores, the record of the change, the notification; the installed options' final
// steps; and the setters of the application settings.

#include "app_model/set/set_operation.h"

#include <algorithm>
#include <type_traits>

#include "app_model/app_model_seams.h"
#include "app_model/stored/app_setting_store.h"
#include "app_model/ui_state/ui_state.h"
#include "app_model/ui_state/ui_state_data.h"
#include "core/options/record_adjustment.h"

std::list<PdDataTraitReference> PdAppModel::GetPermanentlyReadOnlyFeatures() const
{
    const TlSharedPointer<PdCustomerSpecificUiConstraintData> data = MakeUiStateData();
    return PdUiStateBase::GetAllPermanentlyReadOnlyFeatures(m_coreData, data.get());
}

void PdAppModel::FinishSet(AutoUndoFlag_e flag, const PdDataTrait& leading, bool undone,
                           const std::list<PdDataTraitReference>& requested, std::list<PdDataTraitReference>& changed,
                           const UndoDataFunctors_t& restores, const std::list<PdDataTraitReference>& reverted,
                           const std::list<PdDataTraitReference>& blocked)
{
    // A restored feature counts as changed exactly when it ended elsewhere than before this call.
    for (const TlSharedPointer<UndoDataFunctor>& restore : restores) {
        if (restore->IsEqual(m_coreData))
            changed.remove(restore->trait);
        else if (std::find(changed.begin(), changed.end(), restore->trait) == changed.end())
            changed.push_back(restore->trait);
    }
    changed.insert(changed.end(), blocked.begin(), blocked.end());

    if (flag != AutoUndoApplyToHistory) {
        AfterSet(flag, leading, changed);
        // The user's change starts a new record of the current change; its follow-ups add to it.
        if (flag == AutoUndoRecord && m_set.depth == 1)
            m_set.callState.Clear();
    }
    m_set.lastFlag = flag;
    m_set.callState.SetUndoInCall(undone);
    m_set.callState.Add(flag, m_set.depth == 1, requested, changed, reverted);

    UpdateBoundListeners(changed, 0);

    // Also ends the undo flag of an outer call that is still notifying.
    m_set.callState.SetUndoInCall(false);
    --m_set.depth;
}

void PdAppModel::FinishInstalledOptionSet(AutoUndoFlag_e flag, const PdDataTrait& option,
                                          std::list<PdDataTraitReference>& changed)
{
    if (flag != AutoUndoApplyToHistory) {
        AfterSet(flag, option, changed);
        // A recorded change of the options holds for every snapshot the undo may restore from.
        if (flag == AutoUndoRecord) {
            for (UpdateData& entry : m_set.undoHistory) {
                std::list<PdDataTraitReference> snapshotChanged;
                PdVerifyCoreData(m_installableOptions, entry.coreData, &snapshotChanged, MakeConstraintData());
                entry.changedCount += snapshotChanged.size();
            }
        }
    }
    m_installableOptions.Member<DtInstallableOptionsConfigured>().SetVal(1);
    UpdateBasedDueToInstallableOptions(changed);
}

// Each setting lives in the model itself or in the queue's host data.
#define PD_APP_SETTING(Name, Kind, N)             \
    template <>                                   \
    Dt##Name& PdAppModel::AppSetting<Dt##Name>() \
    {                                             \
        return m_##Name;                          \
    }
#define PD_APP_HOST_SETTING(Name, Kind, N)                 \
    template <>                                            \
    Dt##Name& PdAppModel::AppSetting<Dt##Name>()          \
    {                                                      \
        return m_hostData.Member<Dt##Name>();              \
    }
#include "app_model/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING

// A setting's change is always recorded, so that it ends the undo of the features changed before.
// It is written through at once; its listeners hear of it even when the value stayed.
template <class Dt>
void PdAppModel::SetApplicationSetting(typename Dt::CoreData_t value)
{
    Dt& setting = AppSetting<Dt>();
    UndoDataFunctors_t restores;
    BeforeSet(AutoUndoRecord, setting, restores, nullptr);
    std::list<PdDataTraitReference> changed;
    Convert(changed, restores);
    if constexpr (std::is_same<Dt, DtLanguage>::value) {
        if (!PdIsValidAppLanguage(value))
            value = 0;  // "USEnglish"
    }
    setting.SetVal(value);
    if constexpr (std::is_same_v<Dt, DtLanguage>)
        UpdateLocale();
    PdStoreAppSetting<Dt>(*this);
    if (m_set.settingChangeHook)
        m_set.settingChangeHook(setting, SettingStored);
    changed.push_back(setting);
    UpdateBoundListeners(changed, 0);
    AfterSet(AutoUndoRecord, setting, changed);
    if (m_set.settingChangeHook)
        m_set.settingChangeHook(setting, SettingClosed);
}

void PdAppModel::UpdateLocale()
{
    PdReportAppSeamCall("UpdateLocale", m_Language.Val());
    if (m_set.localeHook)
        m_set.localeHook(m_Language.Enum());
}

#define PD_APP_SETTING(Name, Kind, N)                          \
    void PdAppModel::Set##Name(Dt##Name::CoreData_t value)     \
    {                                                          \
        SetApplicationSetting<Dt##Name>(value);                \
    }
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING
