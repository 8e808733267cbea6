// The listener hub: bindings of listeners to features, their end with their windows, and the
// notification pass that follows every change.
//
// Listeners may call back into the model during a pass, with a Set that notifies again or by
// destroying a bound window. A pass therefore walks pointers to the records that were valid when it
// began and checks each again before calling it; records are erased only while no pass runs, so
// those pointers stay good, and each call holds its own share of the listener.

#include "app_model/listeners/listener_hub.h"

#include <algorithm>
#include <functional>
#include <set>

bool PrinterDriverFunctor::HasWindow(const wxWindow* window) const
{
    if (window == nullptr)
        return false;
    const std::list<wxWindow*> windows = GetWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

namespace {

using UpdateFlagsMap_t = std::map<PdDataTraitReference, CoreDataUpdateFlags_t>;

void AddToResults(UpdateFlagsMap_t& results, const PdDataTraitReference& trait, CoreDataUpdateFlags_t flag)
{
    if (trait.Valid())
        results[trait] |= flag;
}

// Only changes of the kind the binding listens to count: a record feature changed beside an
// excepted option does not wake a binding to options.
template <class OfKind>
bool ContainsAtLeastOneNotInExceptionList(const UpdateFlagsMap_t& results,
                                          const std::list<PdDataTraitReference>& exceptions, OfKind&& ofKind)
{
    return std::any_of(results.begin(), results.end(), [&](const auto& result) {
        return result.second.IsSet(CoreDataValueChanged) && ofKind(*result.first.Get()) &&
               !PdIsTraitInTraits(exceptions, *result.first.Get());
    });
}

template <class Bound>
std::list<Bound*> SnapshotOf(std::list<Bound>& bindings)
{
    std::list<Bound*> snapshot;
    for (Bound& bound : bindings)
        if (bound.IsValid())
            snapshot.push_back(&bound);
    return snapshot;
}

template <class Bound>
void EraseFrom(std::list<Bound>& bindings, const wxWindow* window)
{
    bindings.remove_if([window](const Bound& bound) {
        return !bound.IsValid() || (window != nullptr && bound.listener && bound.listener->HasWindow(window));
    });
}

template <class Bound>
void RetireIn(std::list<Bound>& bindings, const wxWindow* window)
{
    for (Bound& bound : bindings)
        if (bound.listener && bound.listener->HasWindow(window))
            bound.MakeInvalid();
}

}  // namespace

void PdListenerHub::WatchWindows(const PrinterDriverFunctor& listener)
{
    if (!m_boundWindowHook)
        return;
    for (wxWindow* window : listener.GetWindows())
        if (window != nullptr)
            m_boundWindowHook(window);
}

unsigned long PdListenerHub::Bind(const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& listener)
{
    if (!listener)
        return 0;
    const std::uint64_t id = ++m_lastBindingId;
    m_primaryBindings.emplace_back(id, trait, listener);
    WatchWindows(*listener);
    return id;
}

unsigned long PdListenerHub::BindSecondary(const std::list<PdDataTraitReference>& traits,
                                           const TlSharedPointer<SecondaryCoreDataListener>& listener,
                                           BindSecondary_e mode)
{
    if (!listener)
        return 0;
    const std::uint64_t id = ++m_lastBindingId;
    if (mode == BindSecondaryByFeatures)
        m_secondaryBindings.emplace_back(id, traits, listener);
    else
        m_secondaryBindings.emplace_back(id, mode, listener, traits);
    WatchWindows(*listener);
    return id;
}

void PdListenerHub::Unbind(unsigned long id)
{
    if (id == 0)
        return;
    for (SecondaryBound_t& bound : m_secondaryBindings)
        if (bound.id == id) {
            bound.MakeInvalid();
            return;
        }
    for (PrimaryBound_t& bound : m_primaryBindings)
        if (bound.id == id) {
            bound.MakeInvalid();
            return;
        }
}

void PdListenerHub::OnBoundItemDying(const wxWindow* window)
{
    if (window == nullptr)
        return;
    if (m_passDepth != 0) {
        // A pass walks these records: silence them now, erase them when the pass is over.
        RetireIn(m_primaryBindings, window);
        RetireIn(m_secondaryBindings, window);
        m_eraseAfterPass = true;
        return;
    }
    EraseRetiredBindings(window);
}

void PdListenerHub::EraseRetiredBindings(const wxWindow* window)
{
    EraseFrom(m_primaryBindings, window);
    EraseFrom(m_secondaryBindings, window);
}

void PdListenerHub::ForEachBound(const std::list<PrimaryBound_t*>& snapshot, const PdUiStateBase::Entries_t& entries,
                                 CoreDataUpdateFlags_e wholeFlag, CoreDataUpdateFlags_e valuesFlag,
                                 UpdateFlagsMap_t& results)
{
    for (const PdConstrainedEnums& entry : entries) {
        if (!entry.trait.Valid())
            continue;
        const CoreDataUpdateFlags_e flag = entry.values.empty() ? wholeFlag : valuesFlag;
        AddToResults(results, entry.trait, flag);
        for (PrimaryBound_t* bound : snapshot) {
            if (!bound->IsValid() || !PdIsTraitInTraits(bound->traits, *entry.trait.Get()))
                continue;
            const TlSharedPointer<CoreDataListener> listener = bound->listener;
            (*listener)(flag, entry.values);
        }
    }
}

void PdListenerHub::Notify(const PdUiState& state, const Notification& notification,
                           const std::function<void()>& afterListeners)
{
    const std::list<PdDataTraitReference>& changed = notification.changed;
    const wxWindow* window = notification.window;

    ++m_passDepth;
    m_lastUpdateFlags.clear();
    UpdateFlagsMap_t results;
    const std::list<PrimaryBound_t*> primaries = SnapshotOf(m_primaryBindings);
    const std::list<SecondaryBound_t*> secondaries = SnapshotOf(m_secondaryBindings);

    // Each step walks a copy: a listener's nested Set recomputes the state in place.
    ForEachBound(primaries, PdUiStateBase::Entries_t(state.GetShown()), CoreDataShown, CoreDataValuesShown, results);
    ForEachBound(primaries, PdUiStateBase::Entries_t(state.GetEnabled()), CoreDataEnabled, CoreDataValuesEnabled,
                 results);

    std::set<PdDataTraitReference> handled;
    for (const PdDataTraitReference& trait : changed) {
        if (!trait.Valid() || !handled.insert(trait).second)
            continue;
        AddToResults(results, trait, CoreDataValueChanged);
        for (PrimaryBound_t* bound : primaries) {
            if (!bound->IsValid() || !PdIsTraitInTraits(bound->traits, *trait.Get()))
                continue;
            const TlSharedPointer<CoreDataListener> listener = bound->listener;
            if (window != nullptr && !listener->HasWindow(window))
                continue;
            (*listener)(CoreDataValueChanged, {});
        }
    }

    ForEachBound(primaries, PdUiStateBase::Entries_t(state.GetDisabled()), CoreDataDisabled, CoreDataValuesDisabled,
                 results);
    ForEachBound(primaries, PdUiStateBase::Entries_t(state.GetHidden()), CoreDataHidden, CoreDataValuesHidden,
                 results);

    for (const auto& [trait, traitFlags] : results)
        m_lastUpdateFlags[trait] |= traitFlags;

    NotifySecondaries(secondaries, notification, results);
    if (afterListeners)
        afterListeners();

    if (--m_passDepth == 0 && m_eraseAfterPass) {
        m_eraseAfterPass = false;
        EraseRetiredBindings(nullptr);
    }
}

void PdListenerHub::NotifySecondaries(const std::list<SecondaryBound_t*>& snapshot, const Notification& notification,
                                      const UpdateFlagsMap_t& results)
{
    const std::list<PdDataTraitReference>& changed = notification.changed;
    const auto anyOf = [&changed](const KindTest_t& ofKind) {
        return ofKind && std::any_of(changed.begin(), changed.end(), [&ofKind](const PdDataTraitReference& t) {
                   return t.Valid() && ofKind(*t.Get());
               });
    };
    const bool coreDataChanged = anyOf(notification.isCoreData);
    const bool optionChanged = anyOf(notification.isInstallableOption);

    for (SecondaryBound_t* bound : snapshot) {
        if (!bound->IsValid())
            continue;
        CoreDataUpdateFlags_t boundFlags;
        bool hit = false;
        for (const PdDataTraitReference& trait : bound->traits) {
            CoreDataUpdateFlags_t traitFlags;
            const auto found = results.find(trait);
            if (found != results.end()) {
                traitFlags = found->second;
                hit = true;
            }
            // A feature no state list names is enabled and shown.
            if (!traitFlags.IsSet(CoreDataDisabled) && !traitFlags.IsSet(CoreDataEnabled))
                traitFlags |= CoreDataEnabled;
            if (!traitFlags.IsSet(CoreDataShown) && !traitFlags.IsSet(CoreDataHidden))
                traitFlags |= CoreDataShown;
            boundFlags |= traitFlags;
        }
        if (!hit) {
            const int mode = bound->mode;
            const bool woken = ((mode == BindSecondaryAnyChange || mode == BindSecondaryCoreDataChange) &&
                                coreDataChanged) ||
                               ((mode == BindSecondaryAnyChange || mode == BindSecondaryOptionChange) && optionChanged);
            if (!woken)
                continue;
            const auto ofKind = [&notification, mode](const PdDataTrait& trait) {
                return (mode != BindSecondaryOptionChange && notification.isCoreData(trait)) ||
                       (mode != BindSecondaryCoreDataChange && notification.isInstallableOption(trait));
            };
            if (!bound->exceptions.empty() && !ContainsAtLeastOneNotInExceptionList(results, bound->exceptions, ofKind))
                continue;
        }
        const TlSharedPointer<SecondaryCoreDataListener> listener = bound->listener;
        if (notification.window != nullptr && !listener->HasWindow(notification.window))
            continue;
        (*listener)(boundFlags | notification.callerFlags);
    }
}

std::list<PdDataTraitReference> PdListenerHub::GetFeaturesOfWindow(const wxWindow* window) const
{
    std::list<PdDataTraitReference> features;
    for (const PrimaryBound_t& bound : m_primaryBindings)
        if (bound.IsValid() && bound.listener->HasWindow(window))
            for (const PdDataTraitReference& trait : bound.traits)
                if (trait.Valid())
                    features.push_back(trait);
    for (const SecondaryBound_t& bound : m_secondaryBindings)
        if (bound.IsValid() && bound.listener->HasWindow(window))
            for (const PdDataTraitReference& trait : bound.traits)
                if (trait.Valid())
                    features.push_back(trait);
    return features;
}

CoreDataUpdateFlags_t PdListenerHub::GetFlagsForTraits(const std::list<PdDataTraitReference>& traits) const
{
    CoreDataUpdateFlags_t flags;
    for (const PdDataTraitReference& trait : traits) {
        const auto found = m_lastUpdateFlags.find(trait);
        if (found != m_lastUpdateFlags.end())
            flags |= found->second;
    }
    return flags;
}
