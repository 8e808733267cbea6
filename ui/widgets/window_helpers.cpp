#include "ui/widgets/window_helpers.h"

#include "ui/toolkit/button_labels.h"
#include "ui/toolkit/key_views.h"
#include "ui/widgets/scrolled_content.h"

#include <wx/app.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

namespace {

// The windows waiting for their containing sizers' layout, in the order they asked.
std::vector<wxWeakRef<wxWindow>>& WaitingForLayout()
{
    static std::vector<wxWeakRef<wxWindow>> s_windows;
    return s_windows;
}
// The application whose queue holds the call that lays them out; none while no call waits (a call
// goes with its application, so a later one queues its own).
wxWeakRef<wxEvtHandler>& LayoutScheduledOn()
{
    static wxWeakRef<wxEvtHandler> s_application;
    return s_application;
}

bool IsScrolled(wxWindow* window)
{
    return dynamic_cast<wxScrollHelperBase*>(window) != nullptr;
}

// A window whose content grew taller than the window has its height from a layout made before:
// laid out over its own client area, its last items would get no height. The window whose layout
// gives it the height it now needs is the nearest one around it that still holds its content, a
// scrolled one (whose area grows instead) or the top-level window.
wxWindow* WindowToLayOut(wxWindow* holder)
{
    wxWindow* at = holder;
    // A hidden window takes no room around it.
    while (at != nullptr && at->IsShown() && !at->IsTopLevel() && !IsScrolled(at)) {
        // What a scrolled window's content holder holds is the scrolled window's content.
        if (at->GetParent() != nullptr && TlScrolledContentHolder(*at->GetParent()) == at) {
            at = at->GetParent();
            break;
        }
        wxSizer* sizer = at->GetSizer();
        wxSizer* around = at->GetContainingSizer();
        if (sizer == nullptr || around == nullptr || around->GetContainingWindow() == nullptr)
            break;
        if (sizer->GetMinSize().GetHeight() <= at->GetClientSize().GetHeight())
            break;
        at = around->GetContainingWindow();
    }
    return at;
}

// A scrolled window takes its content's new size as the area it scrolls through, and lays out over
// that; any other window lays itself out over its client area.
void LayOutHolder(wxWindow* holder)
{
    if (!IsScrolled(holder)) {
        holder->Layout();
        return;
    }
    holder->FitInside();
    // The content's holder keeps its size when what it holds changes places only.
    if (wxWindow* content = TlScrolledContentHolder(*holder))
        content->Layout();
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item)
{
    if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Laying a sizer's window out lays the sizer out again, and two windows never lay out each other's
// children: each window and sizer laid out once gives what laying them out per asking window gives.
void LayOutWaiting()
{
    LayoutScheduledOn() = nullptr;
    std::vector<wxWeakRef<wxWindow>> asked;
    asked.swap(WaitingForLayout());
    std::vector<wxWindow*> windows;
    for (const wxWeakRef<wxWindow>& window : asked)
        if (window && !window->IsBeingDeleted())
            AddOnce(windows, window.get());
    std::vector<wxSizer*> sizers;
    std::vector<wxWindow*> holders;
    for (wxWindow* window : windows) {
        window->Layout();
        AddOnce(sizers, window->GetContainingSizer());
    }
    for (wxSizer* sizer : sizers) {
        sizer->Layout();
        AddOnce(holders, sizer->GetContainingWindow());
    }
    TlLayOutHolders(holders);
}

}  // namespace

wxWindow* TlFindWindowByNameAndClass(const wxString& name, const wxWindow* root, wxClassInfo* classInfo)
{
    if (root == nullptr)
        return nullptr;
    if (root->GetName() == name) {
        if (classInfo == nullptr || root->IsKindOf(classInfo))
            return const_cast<wxWindow*>(root);
    } else if (classInfo == nullptr) {
        return root->FindWindow(name);
    }
    for (const wxWindow* child : root->GetChildren())
        if (wxWindow* found = TlFindWindowByNameAndClass(name, child, classInfo))
            return found;
    return nullptr;
}

void TlGetAllSpecificChildren(wxWindow* root, wxClassInfo* classInfo, std::list<wxWindow*>& children)
{
    if (root == nullptr || classInfo == nullptr)
        return;
    for (wxWindow* child : root->GetChildren()) {
        if (child->IsKindOf(classInfo))
            children.push_back(child);
        TlGetAllSpecificChildren(child, classInfo, children);
    }
}

wxWindow* TlGetFocussedChildCtrl(wxWindow* root, wxClassInfo* classInfo)
{
    if (root == nullptr || classInfo == nullptr)
        return nullptr;
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr || focus == root || !focus->IsKindOf(classInfo) || !TlIsChild(root, focus))
        return nullptr;
    return focus;
}

bool TlIsChild(const wxWindow* ancestor, const wxWindow* window)
{
    if (ancestor == nullptr)
        return false;
    for (const wxWindow* at = window; at != nullptr; at = at->GetParent())
        if (at == ancestor)
            return true;
    return false;
}

wxPoint TlMapWindowPosition(const wxWindow* window, const wxWindow* target)
{
    if (window == nullptr || window->GetParent() == nullptr)
        return wxPoint(0, 0);
    const wxPoint onScreen = window->GetParent()->ClientToScreen(window->GetPosition());
    return target != nullptr ? target->ScreenToClient(onScreen) : onScreen;
}

wxRect TlMapClientRect(const wxWindow* window, const wxWindow* target)
{
    if (window == nullptr)
        return wxRect();
    wxRect rect = window->GetClientRect();
    const wxPoint onScreen = window->ClientToScreen(rect.GetPosition());
    rect.SetPosition(target != nullptr ? target->ScreenToClient(onScreen) : onScreen);
    return rect;
}

void TlRemoveKeyboardFocus(wxControl* control)
{
    if (control != nullptr)
        CocoaRemoveFocus(control);
}

bool TlUpdateContainingSizer(wxWindow* window)
{
    if (window == nullptr)
        return false;
    window->Layout();
    wxSizer* sizer = window->GetContainingSizer();
    if (sizer == nullptr)
        return false;
    sizer->Layout();
    if (wxWindow* holder = sizer->GetContainingWindow())
        TlLayOutHolders({holder});
    return true;
}

void TlLayOutHolders(const std::vector<wxWindow*>& holders)
{
    // Each holder first, then the windows around the holders that outgrew their height, each once.
    std::vector<wxWindow*> outer;
    for (wxWindow* holder : holders) {
        if (holder == nullptr)
            continue;
        LayOutHolder(holder);
        if (wxWindow* around = WindowToLayOut(holder); around != holder)
            AddOnce(outer, around);
    }
    for (wxWindow* window : outer)
        LayOutHolder(window);
}

void TlUpdateContainingSizerLater(wxWindow* window)
{
    if (window == nullptr)
        return;
    if (wxTheApp == nullptr) {
        TlUpdateContainingSizer(window);
        return;
    }
    WaitingForLayout().emplace_back(window);
    if (LayoutScheduledOn().get() != wxTheApp) {
        LayoutScheduledOn() = wxTheApp;
        wxTheApp->CallAfter([] { LayOutWaiting(); });
    }
}

bool TlVerifiedSetLabel(wxWindow* window, const wxString& label)
{
    if (window == nullptr)
        return false;
    const bool relabelled = window->GetLabel() != label;
    if (relabelled)
        window->SetLabel(label);
    // Also when the label stays: the button may have been a stock item since it was made.
    return TlShowButtonLabelAsGiven(window) || relabelled;
}

bool TlVerifiedEnable(wxWindow* window, bool enable)
{
    if (window == nullptr || window->IsThisEnabled() == enable)
        return false;
    window->Enable(enable);
    return true;
}

bool TlVerifiedShow(wxWindow* window, bool show)
{
    if (window == nullptr || window->IsShown() == show)
        return false;
    window->Show(show);
    return true;
}

namespace {

template <class Change>
void ChangeFont(wxWindow* window, Change&& change)
{
    if (window == nullptr)
        return;
    wxFont font = window->GetFont();
    if (!font.IsOk())
        return;
    change(font);
    window->SetFont(font);
}

}  // namespace

void TlMakeWindowFontBold(wxWindow* window, bool bold)
{
    ChangeFont(window, [bold](wxFont& font) { font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL); });
}

void TlMakeWindowFontUnderline(wxWindow* window, bool underline)
{
    ChangeFont(window, [underline](wxFont& font) { font.SetUnderlined(underline); });
}

void TlFactorizeWindowFontSize(wxWindow* window, int percent)
{
    ChangeFont(window, [percent](wxFont& font) {
        const wxSize pixels = font.GetPixelSize();
        font.SetPixelSize(wxSize(pixels.GetWidth() * percent / 100, pixels.GetHeight() * percent / 100));
    });
}

void TlShowAll(wxSizer* sizer, bool show, bool forceLayout)
{
    if (sizer == nullptr)
        return;
    bool changed = false;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsShown() != show) {
            item->Show(show);
            changed = true;
        }
    }
    if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(sizer))
        changed = TlVerifiedShow(boxSizer->GetStaticBox(), show) || changed;
    if (!changed && !forceLayout)
        return;
    if (wxWindow* holder = sizer->GetContainingWindow())
        holder->Layout();
    else
        sizer->Layout();
}

void TlEnableAll(wxSizer* sizer, bool enable, bool recursive)
{
    if (sizer == nullptr)
        return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsWindow())
            TlVerifiedEnable(item->GetWindow(), enable);
        else if (item->IsSizer() && recursive)
            TlEnableAll(item->GetSizer(), enable, recursive);
    }
    if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(sizer))
        TlVerifiedEnable(boxSizer->GetStaticBox(), enable);
}

bool TlAllChildsHidden(const wxSizer* sizer, bool deep)
{
    if (sizer == nullptr)
        return false;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        if (!deep) {
            if (item->IsShown())
                return false;
            continue;
        }
        if (item->IsWindow()) {
            if (item->GetWindow()->IsShown() || !TlAllChildsHidden(item->GetWindow(), deep))
                return false;
        } else if (item->IsSizer()) {
            if (!TlAllChildsHidden(item->GetSizer(), deep))
                return false;
        }
    }
    return true;
}

bool TlAllChildsHidden(const wxWindow* window, bool deep)
{
    if (window == nullptr)
        return false;
    for (const wxWindow* child : window->GetChildren()) {
        if (child->IsShown())
            return false;
        if (deep && child->GetSizer() != nullptr && !TlAllChildsHidden(child->GetSizer(), deep))
            return false;
    }
    return window->GetSizer() != nullptr ? TlAllChildsHidden(window->GetSizer(), deep) : true;
}
