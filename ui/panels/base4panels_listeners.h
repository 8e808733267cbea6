/*
 * Holds what a panel listener carries between binding and notification: the windows to act on and,
 * optionally, a functor that computes their target state. The ConnectPaintHandlers templates stand
 * beside this and route paint and mouse events of a window to methods of the panel.
 */
#pragma once
// The data and functor classes of the panel listeners. Included by base4panels.h only.

class Base4Panels::UiFunctor {
public:
    virtual ~UiFunctor() = default;
    virtual CoreDataUpdateFlags_t GetTargetState(const PdCoreData& record, const PdInstallableOptions& options,
                                                 const PdUiContext* app, CoreDataUpdateFlags_t flags) const = 0;

protected:
    UiFunctor() = default;
    // Copying is protected so that only derived functors can be copied, not a bare base part of
    // one.
    UiFunctor(const UiFunctor&) = default;
    UiFunctor& operator=(const UiFunctor&) = default;
};

class Base4Panels::NeedUiUpdateData : public BindablePrivateData {
public:
    // The list holds the window unless it is null.
    NeedUiUpdateData(PdUiContext* app, wxWindow* window);
    NeedUiUpdateData(PdUiContext* app, const std::list<wxWindow*>& windows);
    NeedUiUpdateData(PdUiContext* app, wxWindow* window, const TlSharedPointer<UiFunctor>& functor);
    // Returns a copy, so a caller's loop does not depend on the member list.
    std::list<wxWindow*> GetWindows() const override { return m_windows; }
    // Copies share it.
    const TlSharedPointer<UiFunctor>& GetFunctor() const { return m_functor; }

private:
    // Plain pointers without ownership; this class does not delete the windows.
    std::list<wxWindow*> m_windows;
    TlSharedPointer<UiFunctor> m_functor;
};

template <class Panel>
wxWindow* Base4Panels::ConnectPaintHandlers(wxWindow* window, void (Panel::*paint)(wxPaintEvent&), Panel* panel)
{
    if (window == nullptr || paint == nullptr || panel == nullptr)
        return window;
    // With erasing swallowed, the paint method has to fill the whole area of the window itself.
    window->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::EatEvent, static_cast<Base4Panels*>(panel));
    window->Bind(wxEVT_PAINT, paint, panel);
    return window;
}

template <class Panel>
wxWindow* Base4Panels::ConnectPaintHandlers(wxWindow* window, void (Panel::*paint)(wxPaintEvent&),
                                            void (Panel::*mouse)(wxMouseEvent&), Panel* panel)
{
    if (window == nullptr || panel == nullptr || (paint == nullptr && mouse == nullptr))
        return window;
    if (paint != nullptr)
        ConnectPaintHandlers(window, paint, panel);
    if (mouse != nullptr) {
        window->Bind(wxEVT_LEFT_DOWN, mouse, panel);
        // The second press of a quick pair arrives as a double click instead of a button-down, so
        // without this line it would be lost.
        window->Bind(wxEVT_LEFT_DCLICK, mouse, panel);
    }
    return window;
}
