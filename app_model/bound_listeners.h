#pragma once
// The listeners that controls, panels and indicators bind to features of the model, and the records
// the model keeps of each binding. Windows appear only as pointers the listener reports: the model
// never touches a window, so it and its tests need no display; the application connects the
// windows' destruction to PdAppModel::OnBoundItemDying through the model's window hook.

#include <cstdint>
#include <list>
#include <type_traits>

#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"

class wxWindow;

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

// A functor that belongs to windows (none by default).
class PrinterDriverFunctor {
public:
    virtual ~PrinterDriverFunctor() = default;
    virtual std::list<wxWindow*> GetWindows() const { return {}; }
    // True when the window is one GetWindows reports.
    virtual bool HasWindow(const wxWindow* window) const;

protected:
    PrinterDriverFunctor() = default;
    PrinterDriverFunctor(const PrinterDriverFunctor&) = default;
    PrinterDriverFunctor& operator=(const PrinterDriverFunctor&) = default;
};

// Bound to one feature: told the flags and the single values concerned.
class CoreDataListener : public PrinterDriverFunctor {
public:
    virtual void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values) = 0;
};

// Bound to features or to a kind of change: told once per notification the union of its flags.
class SecondaryCoreDataListener : public PrinterDriverFunctor {
public:
    virtual void operator()(CoreDataUpdateFlags_t flags) = 0;
};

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

// A secondary listener that calls a plain function with the flags and a datum it does not own.
template <class Listener, class Function>
class PrinterDriverFunctorStatic : public Listener {
public:
    explicit PrinterDriverFunctorStatic(Function function) : m_function(function) {}

protected:
    Function m_function;
};

template <class Listener, class Function, class Datum>
class PrinterDriverFunctorStaticData : public PrinterDriverFunctorStatic<Listener, Function> {
public:
    PrinterDriverFunctorStaticData(Function function, Datum datum)
        : PrinterDriverFunctorStatic<Listener, Function>(function), m_datum(datum)
    {
    }
    // The datum when it is a window.
    std::list<wxWindow*> GetWindows() const override
    {
        if constexpr (std::is_same_v<Datum, wxWindow*>)
            return m_datum != nullptr ? std::list<wxWindow*>{m_datum} : std::list<wxWindow*>{};
        else
            return {};
    }

protected:
    Datum m_datum;
};

template <class Function, class Datum>
class SecondaryCoreDataStaticListenerWithData final
    : public PrinterDriverFunctorStaticData<SecondaryCoreDataListener, Function, Datum> {
public:
    using PrinterDriverFunctorStaticData<SecondaryCoreDataListener, Function, Datum>::PrinterDriverFunctorStaticData;
    void operator()(CoreDataUpdateFlags_t flags) override
    {
        if (this->m_function != nullptr)
            this->m_function(flags, this->m_datum);
    }
};

template <class Datum>
TlSharedPointer<SecondaryCoreDataListener> NewSecondaryCoreDataStaticListener(void (*function)(CoreDataUpdateFlags_t,
                                                                                                Datum),
                                                                               Datum datum)
{
    using Function = void (*)(CoreDataUpdateFlags_t, Datum);
    return TlSharedPointer<SecondaryCoreDataListener>(
        new SecondaryCoreDataStaticListenerWithData<Function, Datum>(function, datum));
}
