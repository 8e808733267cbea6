#pragma once
// The listeners that controls, panels and indicators bind to features of the model, and the records
// the model keeps of each binding; listener_adapters.h makes them over a method or a function.
// Windows appear only as pointers the listener reports: the model never touches a window, so it and
// its tests need no display; the application connects the windows' destruction to
// PdAppModel::OnBoundItemDying through the model's window hook.

#include <cstdint>
#include <list>

#include "app_model/listeners/listener_adapters.h"
#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"

// What a notification tells a listener about its features; a set may hold several.
enum CoreDataUpdateFlags_e : unsigned int {
    CoreDataValueChanged = 1,
    CoreDataValuesDisabled = 16,  // the value list names them
    CoreDataDisabled = 32,
    CoreDataValuesEnabled = 64,
    CoreDataEnabled = 128,
    CoreDataValuesShown = 256,
    CoreDataShown = 512,
    CoreDataValuesHidden = 1024,
    CoreDataHidden = 2048,
    CoreDataFullRefresh = 4096,      // the whole record or the installed options were replaced
    CoreDataExternalRefresh = 8192,  // lists from outside the record changed
};
using CoreDataUpdateFlags_t = TlFlagSet<CoreDataUpdateFlags_e, 0>;

// Bound to one feature: told the flags and the single values concerned.
class CoreDataListener : public PdListener<CoreDataUpdateFlags_t, const std::list<unsigned long>&> {};

// Bound to features or to a kind of change: told once per notification the union of its flags.
class SecondaryCoreDataListener : public PdListener<CoreDataUpdateFlags_t> {};

// What wakes a secondary binding that none of its features does.
enum BindSecondary_e : int {
    BindSecondaryByFeatures = 0,
    BindSecondaryAnyChange = 1,       // a record feature or an installable option changed
    BindSecondaryCoreDataChange = 2,  // a record feature changed
    BindSecondaryOptionChange = 3,    // an installable option changed
};

// One binding. Id 0 marks a retired record, which stays in its list, silent, until the model
// erases it.
template <class Listener>
struct PdCoreDataBound {
    // A primary binding to one feature.
    PdCoreDataBound(std::uint64_t bindingId, const PdDataTrait& trait, const TlSharedPointer<Listener>& functor)
        : id(bindingId), traits{PdDataTraitReference(trait)}, listener(functor)
    {
    }
    // A secondary binding by features.
    PdCoreDataBound(std::uint64_t bindingId, const std::list<PdDataTraitReference>& features,
                    const TlSharedPointer<Listener>& functor)
        : id(bindingId), traits(features), listener(functor)
    {
    }
    // A secondary binding by kind; the list holds the exceptions.
    PdCoreDataBound(std::uint64_t bindingId, BindSecondary_e kind, const TlSharedPointer<Listener>& functor,
                    const std::list<PdDataTraitReference>& exceptionList)
        : id(bindingId), listener(functor), mode(kind), exceptions(exceptionList)
    {
    }

    bool IsValid() const { return id != 0 && listener && (!traits.empty() || mode != BindSecondaryByFeatures); }
    void MakeInvalid() { id = 0; }

    std::uint64_t id;
    std::list<PdDataTraitReference> traits;
    TlSharedPointer<Listener> listener;
    BindSecondary_e mode = BindSecondaryByFeatures;
    std::list<PdDataTraitReference> exceptions;
};
