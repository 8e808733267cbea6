#pragma once
// Listeners as the model and the UI context keep them: functors that belong to windows, each kind
// told its own arguments, and the one family of adapters that makes a listener of any kind over an
// object's method or a plain function, with or without a datum of its own. Windows appear only as
// pointers the listeners report: nothing here touches a window.

#include <list>
#include <type_traits>
#include <utility>

#include "util/base/shared_pointer.h"

class wxWindow;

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

// A kind of listener: told Args on every call.
template <class... Args>
class PdListener : public PrinterDriverFunctor {
public:
    using Call_t = void(Args...);
    virtual void operator()(Args... args) = 0;
};

// ---- The windows of a datum ----
//
// Decided by its type where the adapter is instantiated: a PrinterDriverFunctorData names its own,
// a pointer to a window is that window, a pair both members' windows; numbers, enumerations and
// other pointers (the application's) name none.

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

// ---- What a listener calls ----

// An object's method; the object is its window when it is a window.
template <class Object, class Method>
struct PdMethodTarget {
    bool CanCall() const { return object != nullptr && method != nullptr; }
    template <class... Args>
    void Call(Args&&... args) const
    {
        (object->*method)(std::forward<Args>(args)...);
    }
    std::list<wxWindow*> GetWindows() const { return PdWindowsOf(object); }

    Object* object;
    Method method;
};

// A plain function, or a lambda without captures: no windows.
template <class Function>
struct PdFunctionTarget {
    bool CanCall() const { return function != nullptr; }
    template <class... Args>
    void Call(Args&&... args) const
    {
        function(std::forward<Args>(args)...);
    }
    std::list<wxWindow*> GetWindows() const { return {}; }

    Function function;
};

// The datum of a listener without one.
struct PdNoListenerData {};

template <class Listener, class Target, class Data, class Call = typename Listener::Call_t>
class PdListenerAdapter;

// A listener of the kind over the target: each call goes on with the listener's arguments and then,
// by reference, the listener's own copy of the datum, so that a change the target makes to it
// persists for later calls. Nothing is called while the object or the method (the function) is
// null. Its windows are the target's, then the datum's.
template <class Listener, class Target, class Data, class... Args>
class PdListenerAdapter<Listener, Target, Data, void(Args...)> final : public Listener {
public:
    PdListenerAdapter(const Target& target, const Data& data) : m_target(target), m_data(data) {}

    void operator()(Args... args) override
    {
        if (!m_target.CanCall())
            return;
        if constexpr (std::is_same_v<Data, PdNoListenerData>)
            m_target.Call(std::forward<Args>(args)...);
        else
            m_target.Call(std::forward<Args>(args)..., m_data);
    }
    std::list<wxWindow*> GetWindows() const override
    {
        std::list<wxWindow*> windows = m_target.GetWindows();
        windows.splice(windows.end(), PdWindowsOf(m_data));
        return windows;
    }

private:
    Target m_target;
    Data m_data;
};

// ---- Factories: each makes one listener of the kind named first ----

template <class Listener, class Object, class Method>
TlSharedPointer<Listener> PdNewMemberListener(Object* object, Method method)
{
    using Adapter_t = PdListenerAdapter<Listener, PdMethodTarget<Object, Method>, PdNoListenerData>;
    return TlSharedPointer<Listener>(new Adapter_t({object, method}, {}));
}

template <class Listener, class Object, class Method, class Data>
TlSharedPointer<Listener> PdNewMemberListener(Object* object, Method method, const Data& data)
{
    using Adapter_t = PdListenerAdapter<Listener, PdMethodTarget<Object, Method>, Data>;
    return TlSharedPointer<Listener>(new Adapter_t({object, method}, data));
}

template <class Listener, class Function, class Data>
TlSharedPointer<Listener> PdNewFunctionListener(Function function, const Data& data)
{
    using Adapter_t = PdListenerAdapter<Listener, PdFunctionTarget<Function>, Data>;
    return TlSharedPointer<Listener>(new Adapter_t({function}, data));
}
