#pragma once
// The listeners that controls, panels and indicators bind to features of the model, and the records
// the model keeps of each binding. Windows appear only as pointers the listener reports: the model
// never touches a window, so it and its tests need no display; the application connects the
// windows' destruction to PdAppModel::OnBoundItemDying through the model's window hook.

#include <cstdint>
#include <list>
#include <type_traits>
#include <utility>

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

// A functor that belongs to windows: its bindings end when one of them is destroyed.
class PrinterDriverFunctor {
public:
    virtual ~PrinterDriverFunctor() = default;
    virtual std::list<wxWindow*> GetWindows() const = 0;
    // True when the window is one GetWindows reports; a null window is never asked about.
    virtual bool HasWindow(const wxWindow* window) const;

protected:
    PrinterDriverFunctor() = default;
    PrinterDriverFunctor(const PrinterDriverFunctor&) = default;
    PrinterDriverFunctor& operator=(const PrinterDriverFunctor&) = default;
};

// The base of the data a listener carries for the windows it updates.
class PrinterDriverFunctorData {
public:
    virtual ~PrinterDriverFunctorData() = default;
    virtual std::list<wxWindow*> GetWindows() const = 0;

protected:
    PrinterDriverFunctorData() = default;
    PrinterDriverFunctorData(const PrinterDriverFunctorData&) = default;
    PrinterDriverFunctorData& operator=(const PrinterDriverFunctorData&) = default;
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

// ---- Adapters: listeners over an object's method or a plain function, with or without data ----
//
// The windows of a datum are decided by its type where the adapter is instantiated: a
// PrinterDriverFunctorData names its own, a pointer to a window is that window, a pair both
// members' windows; numbers, enumerations and other pointers (the application's) name none.

template <class T>
struct PdIsPair : std::false_type {};
template <class A, class B>
struct PdIsPair<std::pair<A, B>> : std::true_type {};

template <class T>
constexpr bool PdIsWindowPointer_v = std::is_pointer_v<T> && std::is_convertible_v<T, wxWindow*>;

template <class Data>
std::list<wxWindow*> PdWindowsOf(const Data& data)
{
    if constexpr (std::is_base_of_v<PrinterDriverFunctorData, Data>) {
        return data.GetWindows();
    } else if constexpr (PdIsWindowPointer_v<Data>) {
        if (data == nullptr)
            return {};
        return {static_cast<wxWindow*>(data)};
    } else if constexpr (PdIsPair<Data>::value) {
        std::list<wxWindow*> windows = PdWindowsOf(data.first);
        windows.splice(windows.end(), PdWindowsOf(data.second));
        return windows;
    } else {
        return {};
    }
}

// Holds an object and one of its methods; the object is its window when it is a window.
template <class Listener, class Object, class Method>
class PrinterDriverFunctorMember : public Listener {
public:
    PrinterDriverFunctorMember(Object* object, Method method) : m_object(object), m_method(method) {}
    std::list<wxWindow*> GetWindows() const override { return PdWindowsOf(m_object); }

protected:
    bool CanCall() const { return m_object != nullptr && m_method != nullptr; }

    Object* m_object;
    Method m_method;
};

// ... and a copy of a datum, passed by reference to the method, so a change it makes persists.
template <class Listener, class Object, class Method, class Data>
class PrinterDriverFunctorMemberData : public PrinterDriverFunctorMember<Listener, Object, Method> {
public:
    PrinterDriverFunctorMemberData(Object* object, Method method, const Data& data)
        : PrinterDriverFunctorMember<Listener, Object, Method>(object, method), m_data(data)
    {
    }
    std::list<wxWindow*> GetWindows() const override
    {
        std::list<wxWindow*> windows = PrinterDriverFunctorMember<Listener, Object, Method>::GetWindows();
        windows.splice(windows.end(), PdWindowsOf(m_data));
        return windows;
    }

protected:
    Data m_data;
};

// Holds a plain function: no windows.
template <class Listener, class Function>
class PrinterDriverFunctorStatic : public Listener {
public:
    explicit PrinterDriverFunctorStatic(Function function) : m_function(function) {}
    std::list<wxWindow*> GetWindows() const override { return {}; }

protected:
    Function m_function;
};

// ... and a copy of a datum: the datum's windows.
template <class Listener, class Function, class Data>
class PrinterDriverFunctorStaticData : public PrinterDriverFunctorStatic<Listener, Function> {
public:
    PrinterDriverFunctorStaticData(Function function, const Data& data)
        : PrinterDriverFunctorStatic<Listener, Function>(function), m_data(data)
    {
    }
    std::list<wxWindow*> GetWindows() const override { return PdWindowsOf(m_data); }

protected:
    Data m_data;
};

// ---- Concrete listeners: each does nothing while its object or its method (function) is null ----

template <class Object, class Method>
class CoreDataMemberListener final : public PrinterDriverFunctorMember<CoreDataListener, Object, Method> {
public:
    using PrinterDriverFunctorMember<CoreDataListener, Object, Method>::PrinterDriverFunctorMember;
    void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values) override
    {
        if (this->CanCall())
            (this->m_object->*this->m_method)(flags, values);
    }
};

template <class Object, class Method, class Data>
class CoreDataMemberListenerWithData final
    : public PrinterDriverFunctorMemberData<CoreDataListener, Object, Method, Data> {
public:
    using PrinterDriverFunctorMemberData<CoreDataListener, Object, Method, Data>::PrinterDriverFunctorMemberData;
    void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values) override
    {
        if (this->CanCall())
            (this->m_object->*this->m_method)(flags, values, this->m_data);
    }
};

template <class Function, class Data>
class CoreDataStaticListenerWithData final : public PrinterDriverFunctorStaticData<CoreDataListener, Function, Data> {
public:
    using PrinterDriverFunctorStaticData<CoreDataListener, Function, Data>::PrinterDriverFunctorStaticData;
    void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values) override
    {
        if (this->m_function != nullptr)
            this->m_function(flags, values, this->m_data);
    }
};

template <class Object, class Method>
class SecondaryCoreDataMemberListener final
    : public PrinterDriverFunctorMember<SecondaryCoreDataListener, Object, Method> {
public:
    using PrinterDriverFunctorMember<SecondaryCoreDataListener, Object, Method>::PrinterDriverFunctorMember;
    void operator()(CoreDataUpdateFlags_t flags) override
    {
        if (this->CanCall())
            (this->m_object->*this->m_method)(flags);
    }
};

template <class Object, class Method, class Data>
class SecondaryCoreDataMemberListenerWithData final
    : public PrinterDriverFunctorMemberData<SecondaryCoreDataListener, Object, Method, Data> {
public:
    using PrinterDriverFunctorMemberData<SecondaryCoreDataListener, Object, Method,
                                         Data>::PrinterDriverFunctorMemberData;
    void operator()(CoreDataUpdateFlags_t flags) override
    {
        if (this->CanCall())
            (this->m_object->*this->m_method)(flags, this->m_data);
    }
};

template <class Function, class Data>
class SecondaryCoreDataStaticListenerWithData final
    : public PrinterDriverFunctorStaticData<SecondaryCoreDataListener, Function, Data> {
public:
    using PrinterDriverFunctorStaticData<SecondaryCoreDataListener, Function, Data>::PrinterDriverFunctorStaticData;
    void operator()(CoreDataUpdateFlags_t flags) override
    {
        if (this->m_function != nullptr)
            this->m_function(flags, this->m_data);
    }
};

// ---- Factories: each makes one listener, which keeps its own copy of the data ----

template <class Object, class Method>
TlSharedPointer<CoreDataListener> NewCoreDataMemberListener(Object* object, Method method)
{
    return TlSharedPointer<CoreDataListener>(new CoreDataMemberListener<Object, Method>(object, method));
}

template <class Object, class Method, class Data>
TlSharedPointer<CoreDataListener> NewCoreDataMemberListener(Object* object, Method method, const Data& data)
{
    return TlSharedPointer<CoreDataListener>(
        new CoreDataMemberListenerWithData<Object, Method, Data>(object, method, data));
}

template <class Function, class Data>
TlSharedPointer<CoreDataListener> NewCoreDataStaticListener(Function function, const Data& data)
{
    return TlSharedPointer<CoreDataListener>(new CoreDataStaticListenerWithData<Function, Data>(function, data));
}

template <class Object, class Method>
TlSharedPointer<SecondaryCoreDataListener> NewSecondaryCoreDataMemberListener(Object* object, Method method)
{
    return TlSharedPointer<SecondaryCoreDataListener>(
        new SecondaryCoreDataMemberListener<Object, Method>(object, method));
}

template <class Object, class Method, class Data>
TlSharedPointer<SecondaryCoreDataListener> NewSecondaryCoreDataMemberListener(Object* object, Method method,
                                                                               const Data& data)
{
    return TlSharedPointer<SecondaryCoreDataListener>(
        new SecondaryCoreDataMemberListenerWithData<Object, Method, Data>(object, method, data));
}

template <class Function, class Data>
TlSharedPointer<SecondaryCoreDataListener> NewSecondaryCoreDataStaticListener(Function function, const Data& data)
{
    return TlSharedPointer<SecondaryCoreDataListener>(
        new SecondaryCoreDataStaticListenerWithData<Function, Data>(function, data));
}
