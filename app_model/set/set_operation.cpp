// The parts of the Set operation that do not depend on the group's type: the net change against
// the undo's restores, the record of the change, the notification; the installed options' final
// steps; and a setting's change.

#include "app_model/set/set_operation.h"

#include <algorithm>

#include "core/options/record_adjustment.h"

void PdSetOperation::FinishSet(AutoUndoFlag_e flag, const PdDataTrait& leading, bool undone,
                               const std::list<PdDataTraitReference>& requested,
                               std::list<PdDataTraitReference>& changed, const PdUndoRestores_t& restores,
                               const std::list<PdDataTraitReference>& reverted,
                               const std::list<PdDataTraitReference>& blocked)
{
    // A restored feature counts as changed exactly when it ended elsewhere than before this call.
    const PdCoreData& record = m_target.ChangedRecord();
    for (const TlSharedPointer<PdUndoRestore>& restore : restores) {
        if (restore->IsEqual(record))
            changed.remove(restore->trait);
        else if (std::find(changed.begin(), changed.end(), restore->trait) == changed.end())
            changed.push_back(restore->trait);
    }
    changed.insert(changed.end(), blocked.begin(), blocked.end());

    if (flag != AutoUndoApplyToHistory) {
        AfterSet(flag, leading, changed);
        // The user's change starts a new record of the current change; its follow-ups add to it.
        if (flag == AutoUndoRecord && depth == 1) {
            callState.Clear();
            installedOptionChange = InstalledOptionChange();
        }
    }
    lastFlag = flag;
    callState.SetUndoInCall(undone);
    callState.Add(flag, depth == 1, requested, changed, reverted);

    m_target.TellListeners(changed);

    // Also ends the undo flag of an outer call that is still notifying.
    callState.SetUndoInCall(false);
    --depth;
}

void PdSetOperation::FinishInstalledOptionSet(AutoUndoFlag_e flag, const PdDataTrait& option,
                                              std::list<PdDataTraitReference>& changed)
{
    PdInstallableOptions& options = m_target.ChangedOptions();
    if (flag != AutoUndoApplyToHistory) {
        AfterSet(flag, option, changed);
        // A recorded change of the options holds for every snapshot the undo may restore from.
        if (flag == AutoUndoRecord) {
            for (PdUndoEntry& entry : undoHistory) {
                std::list<PdDataTraitReference> snapshotChanged;
                PdVerifyCoreData(options, entry.coreData, &snapshotChanged, m_target.CascadeData());
                entry.changedCount += snapshotChanged.size();
            }
        }
    }
    options.Member<DtInstallableOptionsConfigured>().SetVal(1);
    if (flag == AutoUndoRecord && depth == 0) {
        installedOptionChange = InstalledOptionChange{&option, {PdDataTraitReference(option)}};
        for (const PdDataTraitReference& trait : changed)
            if (trait.Valid() && trait != PdDataTraitReference(option))
                installedOptionChange.changed.push_back(trait);
    } else if (flag == AutoUndoAddToLast && installedOptionChange.requested != nullptr) {
        installedOptionChange.changed.insert(installedOptionChange.changed.end(), changed.begin(), changed.end());
    }
    m_target.FollowInstalledOptions(changed);
}

void PdSetOperation::ChangeSetting(const PdDataTrait& setting, const std::function<void()>& write)
{
    PdUndoRestores_t restores;
    BeforeSet(AutoUndoRecord, setting, restores, nullptr);
    std::list<PdDataTraitReference> changed;
    Convert(changed, restores);
    write();
    if (settingChangeHook)
        settingChangeHook(setting, SettingStored);
    changed.push_back(setting);
    m_target.TellListeners(changed);
    AfterSet(AutoUndoRecord, setting, changed);
    if (settingChangeHook)
        settingChangeHook(setting, SettingClosed);
}
