#pragma once
// The Set operation and what it keeps between calls: the flags a change is made with, the record of
// the current change that listeners and constraint icons ask about, the automatic-undo history and
// the hooks the application runs around a setting's change; and what a change needs of the model
// it changes (PdSetTarget). The model holds one Set operation and forwards its public calls to it;
// nothing in this header knows the model. The templates are in set_operation.h.

#include <cstdint>
#include <functional>
#include <list>
#include <optional>

#include "core/definitions/definition_enums.h"
#include "core/localization/localization.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"

// The flags of a change, a base of the model so that callers keep naming them
// PdAppModel::AutoUndoRecord and so on.
struct PdSetFlags {
    // How a change treats the automatic undo: a user's change is recorded; a follow-up adds to the
    // newest record; a value from the device or stored data holds for the whole history.
    enum AutoUndoFlag_e : int { AutoUndoRecord = 0, AutoUndoAddToLast = 1, AutoUndoApplyToHistory = 2 };

    // How the current change concerns one feature. UndoInCall and TraitFollowUp come only with one
    // of the first two.
    enum TraitToBeSet_e : unsigned int { TraitRequested = 1, TraitChanged = 2, UndoInCall = 4, TraitFollowUp = 8 };
    using TraitToBeSet_t = TlFlagSet<TraitToBeSet_e, 0>;
    enum GetTraitsOfCurrentCallToSet_e : int { RequestedTraits = 0, ChangedTraits = 1, FollowUpTraits = 2 };

    // The two steps of the window side of a language or unit change: before the listeners hear of
    // it (SettingStored: the language relabels and the unit reformats the open windows) and once
    // the Set has closed (SettingClosed).
    enum SettingChangeStep_e : int { SettingStored = 0, SettingClosed = 1 };
};

// What the current change did, kept from the user's latest change (a top-level Set with flag 0)
// until the next one or the next full refresh, so that listeners and constraint icons can tell
// a feature the user asked for from one a constraint made follow. The lists keep insertion
// order and duplicates; membership is by trait identity.
class PdSetCallState : public PdSetFlags {
public:
    using Traits_t = std::list<PdDataTraitReference>;

    // Empties the three lists and the undo flag; a used state stays used.
    void Clear();
    // Files one Set call's lists: at top level, flag 0 or 2, as requested and changed; flag 1 or
    // nested, as changed and follow-ups. The reverted list always goes to the follow-ups.
    void Add(AutoUndoFlag_e flag, bool topLevel, const Traits_t& requested, const Traits_t& changed,
             const Traits_t& reverted);
    bool IsNotYetUsed() const { return !m_used; }
    void SetUndoInCall(bool undoInCall) { m_undoInCall = undoInCall; }
    bool IsUndoInCall() const { return m_undoInCall; }

    // The empty set while never used.
    TraitToBeSet_t IsTraitToBeSet(const PdDataTrait& trait) const;
    // A copy of the list, since the next change replaces it; none while never used or for a
    // value outside the enumeration.
    std::optional<Traits_t> GetTraits(GetTraitsOfCurrentCallToSet_e which) const;
    // A feature changed that nobody requested: a constraint made it follow.
    bool IsThereAtLeastOneNonReactiveConstraint() const;

private:
    bool m_undoInCall = false;
    Traits_t m_requestedTraits;
    Traits_t m_changedTraits;
    Traits_t m_followUpTraits;
    bool m_used = false;
};

// One entry of the automatic-undo history.
struct PdUndoEntry : PdSetFlags {
    PdUndoEntry(const PdDataTrait& feature, const PdCoreData& record, AutoUndoFlag_e autoUndoFlag);

    PdDataTraitReference trait;  // the change's leading feature, an installed option or a setting
    PdCoreData coreData;         // the working record after the change's restore, before its cascade
    std::uint64_t changedCount = 0;  // feature changes attributed to the entry
    AutoUndoFlag_e flag;             // always AutoUndoRecord: only recorded changes make entries
    // What top-level follow-ups changed after the entry's change, handed on when it is replaced.
    std::list<PdDataTraitReference> changedList;
};

// A restore record: one feature the automatic undo set back, with the value it had before.
class PdUndoRestore {
public:
    explicit PdUndoRestore(const PdDataTrait& feature) : trait(feature) {}
    virtual ~PdUndoRestore() = default;
    // The feature has in `record` the value kept here, by the equality of its storage kind.
    virtual bool IsEqual(const PdCoreData& record) const = 0;

    PdDataTraitReference trait;  // a member of the working record

protected:
    PdUndoRestore(const PdUndoRestore&) = default;
    PdUndoRestore& operator=(const PdUndoRestore&) = default;
};
using PdUndoRestores_t = std::list<TlSharedPointer<PdUndoRestore>>;

// The Set operation's state as the model holds it.
struct PdSetState : PdSetFlags {
    // What the application does around a setting's change (see SettingChangeStep_e); the locale
    // hook sets the process locale for a language, at start-up and on every language change.
    // Without hooks a change touches no window and no locale.
    using SettingChangeHook_t = std::function<void(const PdDataTrait& setting, SettingChangeStep_e step)>;
    using LocaleHook_t = std::function<void(PdLanguage_e language)>;

    std::uint64_t depth = 0;  // nesting of the running Set calls; 0 outside a Set
    AutoUndoFlag_e lastFlag = AutoUndoRecord;
    PdSetCallState callState;
    // The latest recorded change of an installed option the user asked for: that option, and every
    // feature the change made follow (the option itself first). Its pass refreshes every window
    // and so keeps no call state; empty again once another recorded change begins.
    struct InstalledOptionChange {
        const PdDataTrait* requested = nullptr;
        std::list<PdDataTraitReference> changed;
    } installedOptionChange;
    std::list<PdUndoEntry> undoHistory;
    SettingChangeHook_t settingChangeHook;
    LocaleHook_t localeHook;
};

class VexaPrinterData;

// What a change needs of the model it changes: the working record and the installed options it
// writes, the device data its cascade consults, the features no change may touch, and the two
// steps that end a change: telling the listeners, and the record following a change of the
// installed options.
class PdSetTarget {
public:
    virtual ~PdSetTarget() = default;

    virtual PdCoreData& ChangedRecord() = 0;
    virtual PdInstallableOptions& ChangedOptions() = 0;
    virtual TlSharedPointer<VexaPrinterData> CascadeData() const = 0;
    virtual std::list<PdDataTraitReference> ReadOnlyFeatures() const = 0;
    // Tells the listeners of a change, with flags 0.
    virtual void TellListeners(const std::list<PdDataTraitReference>& changed) = 0;
    // After a change of the installed options; the features that change are appended.
    virtual void FollowInstalledOptions(std::list<PdDataTraitReference>& changed) = 0;

protected:
    PdSetTarget() = default;
    PdSetTarget(const PdSetTarget&) = default;
    PdSetTarget& operator=(const PdSetTarget&) = default;
};

// What the single-feature Set takes for a trait (set_operation.h; the model adds its settings').
template <class Dt, class = void>
struct PdSetValueOf;

// The Set operation: the one door for every change of the target's record and installed options,
// with its automatic undo and the record of the current change.
class PdSetOperation : public PdSetState {
public:
    explicit PdSetOperation(PdSetTarget& target) : m_target(target) {}
    PdSetOperation(const PdSetOperation&) = delete;
    PdSetOperation& operator=(const PdSetOperation&) = delete;

    // What the operation changes, for the concerns that read it before they change it.
    PdCoreData& Record() { return m_target.ChangedRecord(); }
    PdInstallableOptions& Options() { return m_target.ChangedOptions(); }

    // A group of feature values (a PdMultiVals); the first slot's feature names the change.
    template <class MV>
    void Set(AutoUndoFlag_e flag, const MV& values);
    // One record feature or installed option.
    template <class Dt>
    void SetFeature(typename PdSetValueOf<Dt>::type value, AutoUndoFlag_e flag);
    // The value-group Set with the cascade given: cascade(record, values, changed list, options,
    // cascade flags, device data). Set passes the constraint engine's.
    template <class MV, class Cascade>
    void RunSet(AutoUndoFlag_e flag, const MV& values, Cascade&& cascade);
    // A setting's change, always recorded, so that it ends the undo of the features changed before:
    // `write` gives the setting its value and stores it; its listeners hear of it even when the
    // value stayed, between the two steps of the window side.
    void ChangeSetting(const PdDataTrait& setting, const std::function<void()>& write);

    // Before a change's cascade: with a recorded change at top level, sets back what the previous
    // change of the same feature made follow (when it changed 2 or more features), hands on that
    // change's follow-ups as the reverted list, and makes the entry of this change. True when a
    // feature was set back; a restore record for each is appended.
    bool BeforeSet(AutoUndoFlag_e flag, const PdDataTrait& feature, PdUndoRestores_t& restores,
                   std::list<PdDataTraitReference>* reverted);
    // After the cascade: the recorded change's entry learns its count; follow-ups add theirs.
    void AfterSet(AutoUndoFlag_e flag, const PdDataTrait& feature, const std::list<PdDataTraitReference>& changed);
    // `out` becomes the features of the restore records, in their order.
    static void Convert(std::list<PdDataTraitReference>& out, const PdUndoRestores_t& restores);

private:
    // The steps of a value-group Set from the net change on, the same for every group.
    void FinishSet(AutoUndoFlag_e flag, const PdDataTrait& leading, bool undone,
                   const std::list<PdDataTraitReference>& requested, std::list<PdDataTraitReference>& changed,
                   const PdUndoRestores_t& restores, const std::list<PdDataTraitReference>& reverted,
                   const std::list<PdDataTraitReference>& blocked);
    void FinishInstalledOptionSet(AutoUndoFlag_e flag, const PdDataTrait& option,
                                  std::list<PdDataTraitReference>& changed);

    PdSetTarget& m_target;
};
