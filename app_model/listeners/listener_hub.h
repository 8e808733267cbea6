#pragma once
// The listener hub: bindings of listeners to features, their end with their windows, and the
// notification pass that tells them what the latest change did. The model owns one hub and
// forwards its listener calls here; it hands each pass the UI state it computed and the tests
// that tell a record feature from an installed option.

#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "app_model/listeners/bound_listeners.h"
#include "app_model/ui_state/ui_state.h"
#include "core/record/trait_reference.h"
#include "util/base/shared_pointer.h"

class wxWindow;

class PdListenerHub {
public:
    using PrimaryBound_t = PdCoreDataBound<CoreDataListener>;
    using SecondaryBound_t = PdCoreDataBound<SecondaryCoreDataListener>;
    // Called once per binding for each window its listener reports; the application connects the
    // window's destruction to OnBoundItemDying (once, however often the window is bound).
    using BoundWindowHook_t = std::function<void(wxWindow* window)>;
    using KindTest_t = std::function<bool(const PdDataTrait& trait)>;

    // What one notification pass is about.
    struct Notification {
        std::list<PdDataTraitReference> changed;  // a copy: a nested Set may refill the caller's list
        CoreDataUpdateFlags_t callerFlags;        // 0, 4096 or 8192, added to every secondary call
        const wxWindow* window = nullptr;         // limits the value and secondary calls to its listeners
        KindTest_t isCoreData;                    // a feature of the working record
        KindTest_t isInstallableOption;           // an installed option or application setting
    };

    void SetBoundWindowHook(BoundWindowHook_t hook) { m_boundWindowHook = std::move(hook); }

    // Each gives the binding's id, unique over both lists, or 0 for a null listener.
    unsigned long Bind(const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& listener);
    // Mode 0 binds by the listed features; another mode by kind, with the list as exceptions.
    unsigned long BindSecondary(const std::list<PdDataTraitReference>& traits,
                                const TlSharedPointer<SecondaryCoreDataListener>& listener, BindSecondary_e mode);
    // Silences the binding at once; it is erased at the next destruction of a bound window.
    void Unbind(unsigned long id);
    // A bound window is being destroyed: its bindings and every retired one go (after the pass,
    // while one runs).
    void OnBoundItemDying(const wxWindow* window);

    // Tells the listeners, in the order shown, enabled, changed value, disabled, hidden, then the
    // secondary listeners. `state` is read afresh at each step: a listener's nested Set
    // recomputes it in place. `afterListeners` runs once every listener was told, still inside
    // the pass.
    void Notify(const PdUiState& state, const Notification& notification, const std::function<void()>& afterListeners);

    // Every feature the bindings of one window name, primaries first.
    std::list<PdDataTraitReference> GetFeaturesOfWindow(const wxWindow* window) const;
    // What the newest notification told these features, united.
    CoreDataUpdateFlags_t GetFlagsForTraits(const std::list<PdDataTraitReference>& traits) const;
    const std::list<PrimaryBound_t>& GetPrimaryBindings() const { return m_primaryBindings; }
    const std::list<SecondaryBound_t>& GetSecondaryBindings() const { return m_secondaryBindings; }

private:
    using UpdateFlagsMap_t = std::map<PdDataTraitReference, CoreDataUpdateFlags_t>;

    void WatchWindows(const PrinterDriverFunctor& listener);
    void EraseRetiredBindings(const wxWindow* window);
    // Tells every binding of the snapshot that holds an entry's feature; no window limits it.
    void ForEachBound(const std::list<PrimaryBound_t*>& snapshot, const PdUiStateBase::Entries_t& entries,
                      CoreDataUpdateFlags_e wholeFlag, CoreDataUpdateFlags_e valuesFlag, UpdateFlagsMap_t& results);
    void NotifySecondaries(const std::list<SecondaryBound_t*>& snapshot, const Notification& notification,
                           const UpdateFlagsMap_t& results);

    std::list<PrimaryBound_t> m_primaryBindings;
    std::list<SecondaryBound_t> m_secondaryBindings;
    std::uint64_t m_lastBindingId = 0;
    UpdateFlagsMap_t m_lastUpdateFlags;
    BoundWindowHook_t m_boundWindowHook;
    int m_passDepth = 0;
    bool m_eraseAfterPass = false;
};
