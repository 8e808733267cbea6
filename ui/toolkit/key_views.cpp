/*
 * Moves the keyboard focus and the tab order by way of the parent's list of children, whose
 * sequence is that order. The search for the next view walks this list, and relinking looks up the
 * window behind a native view in the same list before moving it. A control without a native widget
 * or parent is turned away before the list is read.
 */
#include "ui/toolkit/key_views.h"

#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

// The keyboard order belongs to the native side, so the const controls the callers hold are
// changed through it.

void CocoaRemoveFocus(wxControl* control)
{
    if (control == nullptr || control->GetHandle() == nullptr)
        return;
    wxWindow* topLevel = wxGetTopLevelParent(control);
    if (topLevel != nullptr && topLevel->GetHandle() != nullptr && GTK_IS_WINDOW(topLevel->GetHandle()))
        gtk_window_set_focus(GTK_WINDOW(topLevel->GetHandle()), nullptr);
}

TlNativeView GetNextValidKeyView(const wxTextCtrl* control)
{
    if (control == nullptr || control->GetHandle() == nullptr || control->GetParent() == nullptr)
        return nullptr;
    const wxWindowList& siblings = control->GetParent()->GetChildren();
    wxWindowList::compatibility_iterator self = siblings.Find(const_cast<wxTextCtrl*>(control));
    if (!self)
        return nullptr;
    for (wxWindowList::compatibility_iterator node = self->GetNext();; node = node->GetNext()) {
        if (!node)
            node = siblings.GetFirst();
        // Tested after the wrap, so the walk ends after one round: from B among A, B, C it tries
        // C, then A, and gives null on meeting B again.
        if (node == self)
            return nullptr;
        const wxWindow* candidate = node->GetData();
        if (candidate->GetHandle() != nullptr && candidate->IsShown() && candidate->IsEnabled() &&
            candidate->CanAcceptFocusFromKeyboard())
            return candidate->GetHandle();
    }
}

bool SetNextKeyView(const wxControl* control, TlNativeView next)
{
    if (control == nullptr || control->GetHandle() == nullptr || next == nullptr || control->GetParent() == nullptr ||
        control->GetHandle() == next)
        return false;
    wxWindow* follower = nullptr;
    for (wxWindow* sibling : control->GetParent()->GetChildren())
        if (sibling->GetHandle() == next)
            follower = sibling;
    // A view not found among the siblings leaves the order alone, since wxWidgets can move a
    // window only behind a sibling.
    if (follower == nullptr || control->GetNextSibling() == follower)
        return false;
    follower->MoveAfterInTabOrder(const_cast<wxControl*>(control));
    return true;
}

bool SetNextKeyView(const wxControl* control, const wxControl* next)
{
    return next != nullptr && SetNextKeyView(control, next->GetHandle());
}

void CocoaMakeFirstResponder(const wxTextCtrl* control)
{
    if (control == nullptr || control->GetHandle() == nullptr || control->GetParent() == nullptr)
        return;
    const_cast<wxTextCtrl*>(control)->SetFocus();
}
