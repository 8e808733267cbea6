#pragma once
// The binding of a control to one feature, in both directions: a change of the record reaches the
// control as update flags through its core-data listener, and a user's change in the control
// becomes one Set of the feature through its event listener.
//
// A bound control derives from its control class first and from PdCcBindableEx<itself> second. It
// provides, per trait Dt, BindCoreDataListener<Dt> (show the state, then PdBindControl) and
// ApplyUiChangeToCoreData<Dt> (start with PdBeginUiChange, end with Set); the update switch of
// PdCcBindableEx turns each core-data call into one of the control's update hooks.

#include "app_model/listeners/bound_listeners.h"
#include "app_model/member_access.h"
#include "ui/controls/ui_context.h"

#include <wx/event.h>
#include <wx/window.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

// ---- Binding data ----

// The UI context a control is bound to; may be null.
class BindablePrivateData : public PrinterDriverFunctorData {
public:
    explicit BindablePrivateData(PdUiContext* app) : m_app(app) {}
    PdUiContext* GetUiContext() const { return m_app; }

private:
    PdUiContext* m_app;
};

// A marker without state.
class BindablePrivateDataLock {};

// One per feature a control is bound to: the UI context and the bound control.
template <class Dt>
class BindablePrivateDataEx : public BindablePrivateData, public virtual BindablePrivateDataLock {
public:
    BindablePrivateDataEx(PdUiContext* app, wxWindow* window) : BindablePrivateData(app), m_window(window) {}
    std::list<wxWindow*> GetWindows() const override
    {
        return m_window != nullptr ? std::list<wxWindow*>{m_window} : std::list<wxWindow*>{};
    }
    wxWindow* GetWindow() const { return m_window; }
    // The feature in the context's working record; needs a context.
    const Dt& Trait() const { return PdMember<Dt>(GetUiContext()->GetModel()); }

private:
    wxWindow* m_window;
};

// ---- The mix-in of every bound control ----

class PdCcBindable {
public:
    class EventListener {
    public:
        virtual ~EventListener() = default;
        virtual void operator()(wxEvent& event) = 0;
    };

    // Calls the object's method with the event, unless object or method is null. An event of
    // another class than the method takes is only skipped.
    template <class Object, class Event>
    class ConnectAllEventsFunctorWithoutData final : public EventListener {
    public:
        using Method_t = void (Object::*)(Event&);
        ConnectAllEventsFunctorWithoutData(Object* object, Method_t method) : m_object(object), m_method(method) {}
        void operator()(wxEvent& event) override
        {
            if (m_object == nullptr || m_method == nullptr)
                return;
            if (auto* typed = dynamic_cast<Event*>(&event))
                (m_object->*m_method)(*typed);
            else
                event.Skip();
        }

    private:
        Object* m_object;
        Method_t m_method;
    };

    // ... with the event and the data it owns.
    template <class Object, class Event, class Data>
    class ConnectAllEventsFunctorWithData final : public EventListener {
    public:
        using Method_t = void (Object::*)(Event&, Data*);
        ConnectAllEventsFunctorWithData(Object* object, Method_t method, Data* data)
            : m_object(object), m_method(method), m_data(data)
        {
        }
        void operator()(wxEvent& event) override
        {
            if (m_object == nullptr || m_method == nullptr)
                return;
            if (auto* typed = dynamic_cast<Event*>(&event))
                (m_object->*m_method)(*typed, m_data.get());
            else
                event.Skip();
        }

    private:
        Object* m_object;
        Method_t m_method;
        TlSharedPointer<Data> m_data;
    };

    template <class Object, class Event>
    static TlSharedPointer<EventListener> NewEventListener(Object* object, void (Object::*method)(Event&))
    {
        return TlSharedPointer<EventListener>(new ConnectAllEventsFunctorWithoutData<Object, Event>(object, method));
    }
    // Takes ownership of the heap data: it goes with the last reference to the listener.
    template <class Object, class Event, class Data>
    static TlSharedPointer<EventListener> NewEventListener(Object* object, void (Object::*method)(Event&, Data*),
                                                          Data* data)
    {
        return TlSharedPointer<EventListener>(
            new ConnectAllEventsFunctorWithData<Object, Event, Data>(object, method, data));
    }

    // The functor the toolkit holds: calls the shared listener with the typed event.
    template <class EventTag>
    class EventListenerToWxEventHandlerWrapper {
    public:
        using Event_t = typename EventTag::EventClass;
        explicit EventListenerToWxEventHandlerWrapper(const TlSharedPointer<EventListener>& listener)
            : m_listener(listener)
        {
        }
        void operator()(Event_t& event) const
        {
            if (m_listener)
                (*m_listener)(event);
        }

    private:
        TlSharedPointer<EventListener> m_listener;
    };

    enum BindOrder_e : int {
        BindOrderToolkit = 0,  // the toolkit's own order
        BindOrderAtEnd = 1,    // after every handler bound the ordinary way, before or after
    };

    PdCcBindable() = default;
    PdCcBindable(const PdCcBindable&) = delete;
    PdCcBindable& operator=(const PdCcBindable&) = delete;
    virtual ~PdCcBindable();

    // Binds the event types the control reports with BindAtEnd; a display-only control binds none.
    virtual void BindAllEvents(const TlSharedPointer<EventListener>& listener) = 0;
    // Registers the core-data listener for the feature (with an application) and connects the
    // control's events to the event listener (with or without one). Controls that watch more than
    // their own feature override it and call this.
    virtual void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                        const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                        const TlSharedPointer<EventListener>& eventListener);

    // Each flag becomes true when its argument is, and is never cleared.
    void SetBound(bool toRecord, bool toEvents);
    bool IsBoundToRecord() const { return m_boundToRecord; }
    bool IsBoundToEvents() const { return m_boundToEvents; }

    template <class Control, class EventTag>
    void BindAtEnd(const EventTag& eventType, const TlSharedPointer<EventListener>& listener,
                   wxObject* userData = nullptr)
    {
        BindEx<Control>(eventType, listener, BindOrderAtEnd, userData);
    }

    // A null listener, or a bindable that is no Control, binds nothing. The control owns the user
    // data.
    template <class Control, class EventTag>
    void BindEx(const EventTag& eventType, const TlSharedPointer<EventListener>& listener, BindOrder_e order,
                wxObject* userData = nullptr)
    {
        std::unique_ptr<wxObject> ownedData(userData);
        if (!listener)
            return;
        Control* control = dynamic_cast<Control*>(this);
        if (control == nullptr)
            return;
        EventListenerToWxEventHandlerWrapper<EventTag> wrapper(listener);
        if (order != BindOrderAtEnd) {
            control->Bind(eventType, wrapper, wxID_ANY, wxID_ANY, ownedData.release());
            return;
        }
        PrepareAtEnd(control, eventType);
        m_atEnd[eventType].push_back(AtEndHandler{
            [wrapper](wxEvent& event) { wrapper(static_cast<typename EventTag::EventClass&>(event)); },
            std::move(ownedData)});
    }

protected:
    // Binds the one dispatcher of the event type that runs the BindAtEnd handlers. A control calls
    // it in its constructor for every type it reports, before anything else binds to it: the toolkit
    // calls handlers bound later first, so the dispatcher then runs after all of them.
    template <class EventTag>
    void PrepareAtEnd(wxEvtHandler* control, const EventTag& eventType)
    {
        if (m_atEnd.count(eventType) != 0)
            return;
        m_atEnd[eventType];
        control->Bind(eventType, [this](typename EventTag::EventClass& event) { DispatchAtEnd(event); });
    }

private:
    struct AtEndHandler {
        std::function<void(wxEvent&)> call;
        std::unique_ptr<wxObject> userData;
    };

    // Runs the handlers in binding order as a chain: one that does not skip the event ends it.
    void DispatchAtEnd(wxEvent& event);

    bool m_boundToRecord = false;
    bool m_boundToEvents = false;
    std::map<wxEventType, std::vector<AtEndHandler>> m_atEnd;
};

// The one flag of a core-data call (a call carries exactly one).
inline CoreDataUpdateFlags_e PdSingleUpdateFlag(CoreDataUpdateFlags_t flags)
{
    return static_cast<CoreDataUpdateFlags_e>(flags.Get());
}

// What a bound control makes of the flags that name single values of its feature.
enum class PdValueFlags_e {
    Ignored,         // nothing of the control stands for one value
    AsWholeControl,  // one state for every value (a check box, a text): a value's flag is the control's
    PerValue,        // one item per value (a choice's entries, the radio button of an option)
};

// The data of a core-data call to a control bound without a feature's data: no value to show.
struct PdNoFeatureData {};

// Adds the control class the BindAtEnd of its handlers is for, and the update switch of every bound
// control: each core-data call becomes one hook of the control. The control declares the switch
// its friend and provides
//   ShowRecordValue(data)         the record's value, asked only with a UI context;
//   ShowBound(show)               the control with its label, and the sizers holding them;
//   EnableBound(enable, data)     when it does more than Enable(enable);
//   EnableValues(values, enable)  and ShowValues(values, show), with PdValueFlags_e::PerValue.
template <class Control, PdValueFlags_e sc_valueFlags = PdValueFlags_e::Ignored>
class PdCcBindableEx : public PdCcBindable {
public:
    template <class EventTag>
    void BindAtEnd(const EventTag& eventType, const TlSharedPointer<EventListener>& listener,
                   wxObject* userData = nullptr)
    {
        PdCcBindable::BindAtEnd<Control>(eventType, listener, userData);
    }

    // The core-data listener of a control bound to the feature Dt.
    template <class Dt>
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values,
                                 BindablePrivateDataEx<Dt>& data)
    {
        ApplyUpdate(flags, values, data);
    }

protected:
    // The data is the binding's BindablePrivateDataEx<Dt>, or PdNoFeatureData.
    template <class Data>
    void ApplyUpdate(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values, Data& data)
    {
        Control& control = static_cast<Control&>(*this);
        const CoreDataUpdateFlags_e flag = PdSingleUpdateFlag(flags);
        switch (flag) {
        case CoreDataValueChanged:
            if constexpr (!std::is_same_v<Data, PdNoFeatureData>) {
                if (data.GetUiContext() != nullptr)
                    control.ShowRecordValue(data);
            }
            break;
        case CoreDataEnabled:
        case CoreDataDisabled:
            control.EnableBound(flag == CoreDataEnabled, data);
            break;
        case CoreDataShown:
        case CoreDataHidden:
            control.ShowBound(flag == CoreDataShown);
            break;
        case CoreDataValuesEnabled:
        case CoreDataValuesDisabled:
            if constexpr (sc_valueFlags == PdValueFlags_e::PerValue)
                control.EnableValues(values, flag == CoreDataValuesEnabled);
            else if constexpr (sc_valueFlags == PdValueFlags_e::AsWholeControl)
                control.EnableBound(flag == CoreDataValuesEnabled, data);
            break;
        case CoreDataValuesShown:
        case CoreDataValuesHidden:
            if constexpr (sc_valueFlags == PdValueFlags_e::PerValue)
                control.ShowValues(values, flag == CoreDataValuesShown);
            else if constexpr (sc_valueFlags == PdValueFlags_e::AsWholeControl)
                control.ShowBound(flag == CoreDataValuesShown);
            break;
        default:
            break;
        }
    }

    // The hook a control without more to enable keeps.
    template <class Data>
    void EnableBound(bool enable, const Data& /*data*/)
    {
        static_cast<Control&>(*this).Enable(enable);
    }
};

// ---- The common shape of the per-feature templates ----

// Steps 2 to 4 of BindCoreDataListener<Dt>, once the control shows the feature: the core-data
// listener over ApplyCoreDataUpdateToUi<Dt>, the event listener over ApplyUiChangeToCoreData<Dt>
// (none for a display-only control), and the binding.
template <class Dt, class Control>
void PdBindControl(Control* control, PdUiContext* app, const PdDataTrait& trait, bool withEvents = true)
{
    const BindablePrivateDataEx<Dt> data(app, control);
    const TlSharedPointer<CoreDataListener> coreDataListener =
        PdNewMemberListener<CoreDataListener>(control, &Control::template ApplyCoreDataUpdateToUi<Dt>, data);
    TlSharedPointer<PdCcBindable::EventListener> eventListener;
    if (withEvents)
        eventListener = PdCcBindable::NewEventListener(control, &Control::template ApplyUiChangeToCoreData<Dt>,
                                                       new BindablePrivateDataEx<Dt>(app, control));
    control->BindToPrinterDriverAndConnectAllEvents(app, trait, coreDataListener, eventListener);
}

// The first steps of ApplyUiChangeToCoreData<Dt>: the event goes on to later handlers and the
// parents whatever happens; true when there is an application to hand the change to.
bool PdBeginUiChange(wxEvent& event, const BindablePrivateData* data);

// Shows or hides the control and its label; when the control's state changed, the sizers holding
// them are laid out again.
void PdShowBoundControl(wxWindow* control, wxWindow* label, bool show);
// For a control whose own Show minds its labels (and is called even for an unchanged state, which
// it shows again): when the control's state changed, the sizers holding the windows are laid out
// again.
void PdShowBoundControlLayingOut(wxWindow* control, bool show, std::initializer_list<wxWindow*> laidOut);
// Enables or disables the control and its label, when it has one.
void PdEnableBoundControl(wxWindow* control, wxWindow* label, bool enable);
