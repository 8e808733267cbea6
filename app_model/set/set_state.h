#pragma once
// What the Set operation keeps between calls: the flags a change is made with, the record of the
// current change that listeners and constraint icons ask about, the automatic-undo history and
// the hooks the application runs around a setting's change. The model holds one of these and
// forwards its public calls here; nothing in this header knows the model.

#include <cstdint>
#include <functional>
#include <list>
#include <optional>

#include "core/definitions/definition_enums.h"
#include "core/localization/localization.h"
#include "core/record/core_data.h"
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
    std::list<PdUndoEntry> undoHistory;
    SettingChangeHook_t settingChangeHook;
    LocaleHook_t localeHook;
};
