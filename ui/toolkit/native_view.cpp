/*
 * Translates between wxWidgets windows and their GTK widgets, finds where a window lies on the
 * screen, and strips input method contexts from drawn windows. The lookup from widget to window
 * searches the trees of the top-level windows, so its cost grows with the number of windows.
 */
#include "ui/toolkit/native_view.h"

#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/window.h>

template <class Control>
TlNativeView GetNSView(const Control* control)
{
    return control != nullptr ? control->GetHandle() : nullptr;
}

// The template's body is in this source file, so these instantiations are what other sources link
// against; a further control type needs its own line here.
template TlNativeView GetNSView<wxTextCtrl>(const wxTextCtrl*);
template TlNativeView GetNSView<wxControl>(const wxControl*);
template TlNativeView GetNSView<wxStaticText>(const wxStaticText*);

namespace {

wxWindow* FindIn(wxWindow* window, TlNativeView view)
{
    if (window->GetHandle() == view)
        return window;
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* found = FindIn(child, view))
            return found;
    return nullptr;
}

}  // namespace

wxWindow* TlFindWindowOfView(TlNativeView view)
{
    if (view == nullptr)
        return nullptr;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (wxWindow* found = FindIn(topLevel, view))
            return found;
    return nullptr;
}

wxPoint TlGetScreenOrigin(const wxWindow* window)
{
    if (window == nullptr)
        return wxPoint(0, 0);
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (window->IsTopLevel() || window->GetParent() == nullptr ||
        (widget != nullptr && gtk_widget_get_has_window(widget)))
        return window->ClientToScreen(wxPoint(0, 0));
    // The position is relative to the parent's client area: a label at (10, 5) in a parent whose
    // client area starts at (100, 200) gives (110, 205).
    return window->GetParent()->ClientToScreen(window->GetPosition());
}

namespace {

void DropInputMethodContext(wxWindow* window)
{
    if (window->m_imContext == nullptr)
        return;
    gtk_im_context_set_client_window(window->m_imContext, nullptr);
    g_object_unref(window->m_imContext);
    window->m_imContext = nullptr;
}

// wxWidgets makes the context anew whenever the window is realized, in its own handler before this one.
void OnRealized(GtkWidget* /*widget*/, gpointer window)
{
    DropInputMethodContext(static_cast<wxWindow*>(window));
}

}  // namespace

void TlDropInputMethod(wxWindow* window)
{
    if (window == nullptr)
        return;
    // Covers a window that is already realized; the handlers below cover later realizations.
    DropInputMethodContext(window);
    GtkWidget* const outer = window->m_widget;
    GtkWidget* const drawn = window->m_wxwindow;
    if (outer != nullptr)
        g_signal_connect_after(outer, "realize", G_CALLBACK(OnRealized), window);
    // Where both pointers name the same widget, one handler is enough.
    if (drawn != nullptr && drawn != outer)
        g_signal_connect_after(drawn, "realize", G_CALLBACK(OnRealized), window);
}
