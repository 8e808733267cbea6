/*
 * Presses one key in a modal dialog and reports whether the dialog stayed open, for wxWidgets
 * dialogs and for GTK's own. The caller's `show` blocks in the dialog's event loop, so the acting
 * part is queued with CallAfter beforehand and runs from inside that loop. It finds the dialog,
 * gives it the X server's keyboard, sends the key through the input simulator and waits for the
 * key's release or the dialog's end. A dialog still open after that is closed, so that `show` can
 * return.
 */
#include "tests/support/gui/modal_keys.h"

#include <memory>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "tests/support/gui/gui_test_environment.h"

namespace {

// Counts the releases of one key, wherever they go: the sign that the X server's events for it
// have reached the toolkit.
class KeyReleases final : public wxEventFilter {
public:
    explicit KeyReleases(int key) : m_key(key) { wxEvtHandler::AddFilter(this); }
    ~KeyReleases() override { wxEvtHandler::RemoveFilter(this); }
    KeyReleases(const KeyReleases&) = delete;
    KeyReleases& operator=(const KeyReleases&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == m_key)
            ++m_count;
        // Lets the event go on to its usual handlers: counting must not change what the key does.
        return Event_Skip;
    }
    int Count() const { return m_count; }

private:
    int m_key;
    int m_count = 0;
};

// Keeps the last match in the list, so with nested modal dialogs the later entry wins; null when
// none is shown.
wxDialog* ShownModalDialog()
{
    wxDialog* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal() && dialog->IsShown())
            found = dialog;
    return found;
}

// True for `outer` itself and for what lies below it, since a composite control may hand the focus
// to a child. A null window, as when nothing has the focus, lies within nothing.
bool Within(const wxWindow* window, const wxWindow* outer)
{
    for (; window != nullptr; window = window->GetParent())
        if (window == outer)
            return true;
    return false;
}

// The X server's keyboard for the toplevel window, as a window manager gives it to the window a user
// clicks on (there is none here): the toolkit's own belief that a window holds the focus is not
// where the X server sends the keys.
bool TakeKeyboard(GtkWidget* top)
{
    if (top == nullptr || !GTK_IS_WINDOW(top))
        return false;
    GdkWindow* window = gtk_widget_get_window(top);
    if (window == nullptr || !GDK_IS_X11_WINDOW(window))
        return false;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_window_get_display(window));
    XRaiseWindow(display, GDK_WINDOW_XID(window));
    // X refuses the focus to a window that is not viewable (BadMatch), so callers wait until the
    // dialog is shown or mapped before they come here.
    XSetInputFocus(display, GDK_WINDOW_XID(window), RevertToParent, CurrentTime);
    // Returns once the server has handled the requests. GTK learns of the focus only from the
    // event that follows, which the wait below dispatches.
    XSync(display, False);
    return RunUntil([top] { return gtk_window_has_toplevel_focus(GTK_WINDOW(top)) != FALSE; }, sc_stepIdleDeadline);
}

// Presses the key and waits for its release to arrive, or for the dialog to end on it.
void PressAndSettle(wxDialog& dialog, int key, int modifiers)
{
    // Counting starts before the key is sent, so that a release handled early is not missed.
    const KeyReleases releases(key);
    wxUIActionSimulator().Char(key, modifiers);
    RunUntil([&] { return releases.Count() > 0 || !dialog.IsModal(); }, sc_stepIdleDeadline);
    RunUntilIdle(sc_stepIdleDeadline);
}

// Each failure after the dialog is found records the problem and ends the dialog; without that,
// `show` would stay blocked. `shown` turns true only just before the key is pressed.
void Act(const PdKeyInDialog& press, PdKeyInDialogResult& result)
{
    if (!RunUntil([] { return ShownModalDialog() != nullptr; }, sc_stepIdleDeadline)) {
        result.problem = "no modal dialog showed";
        return;
    }
    wxDialog& dialog = *ShownModalDialog();
    if (!RunUntil([&] { return dialog.IsShownOnScreen(); }, sc_stepIdleDeadline) ||
        !TakeKeyboard(static_cast<GtkWidget*>(dialog.GetHandle())) ||
        !RunUntil([&] { return Within(wxWindow::FindFocus(), &dialog); }, sc_stepIdleDeadline)) {
        result.problem = "the dialog did not take the keyboard";
        dialog.EndModal(wxID_NONE);
        return;
    }
    wxWindow* target = press.focus ? press.focus(dialog) : nullptr;
    if (target != nullptr) {
        target->SetFocus();
        if (!RunUntil([&] { return Within(wxWindow::FindFocus(), target); }, sc_stepIdleDeadline)) {
            result.problem = "the window meant to hold the keyboard did not take it";
            dialog.EndModal(wxID_NONE);
            return;
        }
    }
    // Each Tab must move the focus before the next is sent. With two tabs from A, the first wait
    // ends when the focus leaves A for B, the second when it leaves B. If Tab leaves the focus
    // where it is, the wait times out and no key is pressed.
    for (int tab = 0; tab < press.tabs; ++tab) {
        wxWindow* const from = wxWindow::FindFocus();
        wxUIActionSimulator().Char(WXK_TAB);
        if (!RunUntil([&] { return wxWindow::FindFocus() != from; }, sc_stepIdleDeadline)) {
            result.problem = "Tab did not move the keyboard";
            dialog.EndModal(wxID_NONE);
            return;
        }
    }
    if (press.before)
        press.before(dialog);
    RunUntilIdle(sc_stepIdleDeadline);
    // Read after `before` and the idle time, as both can move the focus. Id and name are taken now
    // because the window may be gone once `show` has returned.
    if (const wxWindow* focus = wxWindow::FindFocus()) {
        result.focusAtKey = focus;
        result.focusIdAtKey = focus->GetId();
        result.focusNameAtKey = focus->GetName().utf8_string();
    }
    result.shown = true;
    PressAndSettle(dialog, press.key, press.modifiers);
    // IsModal turns false as soon as the key has ended the dialog, even though ShowModal has yet
    // to return.
    if (dialog.IsModal()) {
        result.stayedOpen = true;
        dialog.EndModal(wxID_NONE);
    }
}

// The toolkit's dialog shown last, when one is.
GtkWidget* ShownToolkitDialog()
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* entry = windows; entry != nullptr; entry = entry->next) {
        auto* widget = static_cast<GtkWidget*>(entry->data);
        if (GTK_IS_DIALOG(widget) && gtk_widget_get_visible(widget) && gtk_widget_get_mapped(widget))
            found = widget;
    }
    // Frees the list alone; the widgets in it still belong to the toolkit.
    g_list_free(windows);
    return found;
}

// Uses only the key and modifiers of `press`: the focus, tabs and `before` play no part here.
void ActInToolkitDialog(const PdKeyInDialog& press, PdKeyInDialogResult& result)
{
    if (!RunUntil([] { return ShownToolkitDialog() != nullptr; }, sc_stepIdleDeadline)) {
        result.problem = "no toolkit dialog showed";
        return;
    }
    GtkWidget* dialog = ShownToolkitDialog();
    g_object_ref(dialog);  // held while it is watched: answering may destroy it
    // The dialog's run ends only once this call returns: its answer is what tells it closed.
    bool answered = false;
    const gulong handler = g_signal_connect_swapped(dialog, "response", G_CALLBACK(+[](bool* flag) { *flag = true; }),
                                                    &answered);
    if (!TakeKeyboard(dialog)) {
        result.problem = "the toolkit dialog did not take the keyboard";
    } else {
        result.shown = true;
        const KeyReleases releases(press.key);
        wxUIActionSimulator().Char(press.key, press.modifiers);
        RunUntil([&] { return releases.Count() > 0 || answered; }, sc_stepIdleDeadline);
        RunUntilIdle(sc_stepIdleDeadline);
        result.stayedOpen = !answered;
    }
    // The handler writes to a local variable, so it must be gone before this function returns.
    g_signal_handler_disconnect(dialog, handler);
    // Also reached when the keyboard was not taken: the cancel answer ends the dialog's run.
    if (!answered)
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    g_object_unref(dialog);
}

PdKeyInDialogResult PressKeyIn(const std::function<void()>& show, const PdKeyInDialog& press, bool toolkitDialog)
{
    if (wxTheApp == nullptr) {
        PdKeyInDialogResult none;
        none.problem = "no application";
        return none;
    }
    // Shared with the call that acts, which a `show` that shows no dialog leaves for later.
    struct Run {
        PdKeyInDialog press;
        PdKeyInDialogResult result;
        bool over = false;
    };
    const auto run = std::make_shared<Run>();
    run->press = press;
    ParkPointer();
    wxTheApp->CallAfter([run, toolkitDialog] {
        // A call left over from an earlier `show` must not press its key in a dialog that opens
        // later.
        if (run->over)
            return;
        if (toolkitDialog)
            ActInToolkitDialog(run->press, run->result);
        else
            Act(run->press, run->result);
    });
    show();
    run->over = true;
    // Covers a `show` that returned before the queued call ran; a problem already recorded is
    // kept, being more exact.
    if (!run->result.shown && run->result.problem.empty())
        run->result.problem = "no modal dialog showed";
    return run->result;
}

}  // namespace

PdKeyInDialogResult PdPressKeyInModalDialog(const std::function<void()>& show, const PdKeyInDialog& press)
{
    return PressKeyIn(show, press, false);
}

PdKeyInDialogResult PdPressKeyInToolkitDialog(const std::function<void()>& show, const PdKeyInDialog& press)
{
    return PressKeyIn(show, press, true);
}
