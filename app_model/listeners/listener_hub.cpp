// The listener hub: bindings of listeners to features, their end with their windows, and the
// notification pass that follows every change.
//
// Listeners may call back into the model during a pass, with a Set that notifies again or by
// destroying a bound window. A pass therefore walks pointers to the records that were valid when it
// began and checks each again before calling it; records are erased only while no pass runs, so
// those pointers stay good, and each call holds its own share of the listener.

#include <algorithm>
#include <functional>
#include <set>

#include "app_model/app_model.h"
#include "app_model/app_model_seams.h"
#include "app_model/ui_state/ui_state_data.h"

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

// Whether the trait object lies inside `object`: members are told apart by address.
template <class Object>
bool IsMemberOf(const PdDataTrait& trait, const Object& object)
{
    const auto* at = reinterpret_cast<const unsigned char*>(&trait);
    const auto* begin = reinterpret_cast<const unsigned char*>(&object);
    return std::less_equal<>()(begin, at) && std::less<>()(at, begin + sizeof(Object));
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

void PdAppModel::WatchWindows(const PrinterDriverFunctor& listener)
{
    if (!m_boundWindowHook)
        return;
    for (wxWindow* window : listener.GetWindows())
        if (window != nullptr)
            m_boundWindowHook(window);
}

unsigned long PdAppModel::Bind(const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& listener)
{
    if (!listener)
        return 0;
    const std::uint64_t id = ++m_lastBindingId;
    m_primaryBindings.emplace_back(id, trait, listener);
    WatchWindows(*listener);
    return id;
}

unsigned long PdAppModel::BindSecondary(const std::list<PdDataTraitReference>& traits,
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

unsigned long PdAppModel::BindSecondary(const std::list<PdDataTraitReference>& traits,
                                        const TlSharedPointer<SecondaryCoreDataListener>& listener)
{
    return BindSecondary(traits, listener, BindSecondaryByFeatures);
}

unsigned long PdAppModel::BindSecondary(const PdDataTrait& trait,
                                        const TlSharedPointer<SecondaryCoreDataListener>& listener)
{
    return BindSecondary(std::list<PdDataTraitReference>{trait}, listener, BindSecondaryByFeatures);
}

unsigned long PdAppModel::BindSecondary(BindSecondary_e mode, const TlSharedPointer<SecondaryCoreDataListener>& listener,
                                        const std::list<PdDataTraitReference>* exceptions)
{
    return BindSecondary(exceptions != nullptr ? *exceptions : std::list<PdDataTraitReference>{}, listener, mode);
}

void PdAppModel::Unbind(unsigned long id)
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

void PdAppModel::OnBoundItemDying(const wxWindow* window)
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

void PdAppModel::EraseRetiredBindings(const wxWindow* window)
{
    EraseFrom(m_primaryBindings, window);
    EraseFrom(m_secondaryBindings, window);
}

void PdAppModel::ForEachBound(const std::list<PrimaryBound_t*>& snapshot, const PdUiStateBase::Entries_t& entries,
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

void PdAppModel::UpdateBoundListeners(const std::list<PdDataTraitReference>& changedList, unsigned int flags,
                                      const wxWindow* window)
{
    // The caller's list may be the one a nested Set fills; the pass works on what it was given.
    const std::list<PdDataTraitReference> changed = changedList;
    const CoreDataUpdateFlags_t callerFlags = static_cast<CoreDataUpdateFlags_e>(flags);

    ++m_passDepth;
    m_lastUpdateFlags.clear();
    UpdateFlagsMap_t results;
    // The record of the current change starts afresh with every full refresh, before anyone hears
    // of it.
    if (flags == CoreDataFullRefresh)
        m_set.callState.Clear();

    PdAppSeamCall call;
    call.name = "UpdateBoundListeners";
    call.value = flags;
    call.changed = &changed;
    PdReportAppSeamCall(call);

    const std::list<PrimaryBound_t*> primaries = SnapshotOf(m_primaryBindings);
    const std::list<SecondaryBound_t*> secondaries = SnapshotOf(m_secondaryBindings);

    m_targetUiState.Clear();
    if (IsReadOnlyMode()) {
        for (const PrimaryBound_t* bound : primaries)
            for (const PdDataTraitReference& trait : bound->traits)
                if (trait.Valid() && trait != m_Language && trait != m_MeasureUnit && trait != m_KeyChain)
                    m_targetUiState.Disable(*trait.Get());
    }
    {
        const TlSharedPointer<PdCustomerSpecificUiConstraintData> data = MakeUiStateData();
        m_targetUiState.UpdateTargetUiStates(m_coreData, m_installableOptions, data.get());
    }

    // Each step walks a copy: a listener's nested Set recomputes the state in place.
    ForEachBound(primaries, PdUiStateBase::Entries_t(m_targetUiState.GetShown()), CoreDataShown,
                 CoreDataValuesShown, results);
    ForEachBound(primaries, PdUiStateBase::Entries_t(m_targetUiState.GetEnabled()), CoreDataEnabled,
                 CoreDataValuesEnabled, results);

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

    ForEachBound(primaries, PdUiStateBase::Entries_t(m_targetUiState.GetDisabled()), CoreDataDisabled,
                 CoreDataValuesDisabled, results);
    ForEachBound(primaries, PdUiStateBase::Entries_t(m_targetUiState.GetHidden()), CoreDataHidden,
                 CoreDataValuesHidden, results);

    const bool coreDataChanged = std::any_of(changed.begin(), changed.end(), [this](const PdDataTraitReference& t) {
        return t.Valid() && IsCoreData(*t.Get());
    });
    const bool optionChanged = std::any_of(changed.begin(), changed.end(), [this](const PdDataTraitReference& t) {
        return t.Valid() && IsInstallableOptions(*t.Get());
    });

    for (const auto& [trait, traitFlags] : results)
        m_lastUpdateFlags[trait] |= traitFlags;

    for (SecondaryBound_t* bound : secondaries) {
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
            const auto ofKind = [this, mode](const PdDataTrait& trait) {
                return (mode != BindSecondaryOptionChange && IsCoreData(trait)) ||
                       (mode != BindSecondaryCoreDataChange && IsInstallableOptions(trait));
            };
            if (!bound->exceptions.empty() && !ContainsAtLeastOneNotInExceptionList(results, bound->exceptions, ofKind))
                continue;
        }
        const TlSharedPointer<SecondaryCoreDataListener> listener = bound->listener;
        if (window != nullptr && !listener->HasWindow(window))
            continue;
        (*listener)(boundFlags | callerFlags);
    }

    UpdateFavoriteSettingsButtonUi(false);

    if (--m_passDepth == 0 && m_eraseAfterPass) {
        m_eraseAfterPass = false;
        EraseRetiredBindings(nullptr);
    }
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
    UpdateBoundListeners(features, CoreDataExternalRefresh, window);
}

CoreDataUpdateFlags_t PdAppModel::GetFlagsForTraits(const std::list<PdDataTraitReference>& traits) const
{
    CoreDataUpdateFlags_t flags;
    for (const PdDataTraitReference& trait : traits) {
        const auto found = m_lastUpdateFlags.find(trait);
        if (found != m_lastUpdateFlags.end())
            flags |= found->second;
    }
    return flags;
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
#include "app_model/app_settings.def"
#undef PD_APP_SETTING
    // Of the host data only how the device is addressed; the SNMP settings count as neither.
    return &trait == static_cast<const PdDataTrait*>(&m_hostData.Member<DtTargetRipMode>()) ||
           &trait == static_cast<const PdDataTrait*>(&m_hostData.Member<DtManualPrinterIp>());
}
