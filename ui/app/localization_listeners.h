#pragma once
// Localisation listeners: what the application calls, with itself and a text id, after every change
// of the language, and the entries it keeps of them and of the windows whose labels it localises.

#include "app_model/bound_listeners.h"

#include <cstdint>

class PrinterDriverApp;

// Told the application and the text id it was bound with.
class LocalizationListener : public PrinterDriverFunctor {
public:
    virtual void operator()(PrinterDriverApp* app, std::uint64_t textId) = 0;
};

template <class Object, class Method>
class LocalizationMemberListener final : public PrinterDriverFunctorMember<LocalizationListener, Object, Method> {
public:
    using PrinterDriverFunctorMember<LocalizationListener, Object, Method>::PrinterDriverFunctorMember;
    void operator()(PrinterDriverApp* app, std::uint64_t textId) override
    {
        if (this->CanCall())
            (this->m_object->*this->m_method)(app, textId);
    }
};

template <class Object, class Method, class Data>
class LocalizationMemberListenerWithData final
    : public PrinterDriverFunctorMemberData<LocalizationListener, Object, Method, Data> {
public:
    using PrinterDriverFunctorMemberData<LocalizationListener, Object, Method, Data>::PrinterDriverFunctorMemberData;
    void operator()(PrinterDriverApp* app, std::uint64_t textId) override
    {
        if (this->CanCall())
            (this->m_object->*this->m_method)(app, textId, this->m_data);
    }
};

template <class Object, class Method>
TlSharedPointer<LocalizationListener> NewLocalizationMemberListener(Object* object, Method method)
{
    return TlSharedPointer<LocalizationListener>(new LocalizationMemberListener<Object, Method>(object, method));
}

template <class Object, class Method, class Data>
TlSharedPointer<LocalizationListener> NewLocalizationMemberListener(Object* object, Method method, const Data& data)
{
    return TlSharedPointer<LocalizationListener>(
        new LocalizationMemberListenerWithData<Object, Method, Data>(object, method, data));
}

// One registration of the application's language bookkeeping: a window whose label is the text
// (kind 0) or a listener (kind 1).
struct LanguageListener {
    enum Kind_e : int { Label = 0, Functor = 1 };

    Kind_e kind = Label;
    wxWindow* window = nullptr;
    TlSharedPointer<LocalizationListener> listener;
    std::uint64_t textId = 0;

    bool operator==(const LanguageListener& other) const
    {
        return kind == other.kind && window == other.window && listener.get() == other.listener.get() &&
               textId == other.textId;
    }
    // The same window's label again, whatever its text: the newer entry replaces the older.
    bool IsNearlyIdentical(const LanguageListener& other) const
    {
        return kind == Label && other.kind == Label && window != nullptr && window == other.window;
    }
    // Names the window as its own or through its listener.
    bool HasWindow(const wxWindow* target) const
    {
        return target != nullptr && (window == target || (listener && listener->HasWindow(target)));
    }
};
