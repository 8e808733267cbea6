// The application's language bookkeeping: labels and listeners registered with a text id, dropped
// when a window they name is destroyed.

#include "ui/app/localization_listeners.h"

#include "ui/app/printer_driver_app.h"

#include <wx/window.h>

wxWindow* PrinterDriverApp::AutoLocalize(wxWindow* window, std::uint64_t textId)
{
    if (window == nullptr)
        return nullptr;
    LanguageListener entry;
    entry.kind = LanguageListener::Label;
    entry.window = window;
    entry.textId = textId;
    const wxString text = Localize(textId);
    // An unchanged label is left alone, which spares the window a needless update.
    if (window->GetLabel() != text)
        window->SetLabel(text);
    UpdateLanguageListenerWindow(entry);
    AddLanguageListenerItem(entry);
    return window;
}

wxString PrinterDriverApp::BindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener,
                                                    bool callNow, std::uint64_t textId)
{
    if (!listener)
        return wxString();
    LanguageListener entry;
    entry.kind = LanguageListener::Functor;
    entry.listener = listener;
    entry.textId = textId;
    UpdateLanguageListenerWindow(entry);
    AddLanguageListenerItem(entry);
    const wxString text = Localize(textId);
    // The entry is already in the list here, so a listener that unbinds itself during this call
    // stays unbound.
    if (callNow)
        (*listener)(this, textId);
    return text;
}

void PrinterDriverApp::UnbindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener)
{
    if (!listener)
        return;
    // Compared by object and not by text id: a listener bound with ids 5 and 9 loses both entries.
    m_languageListeners.remove_if([&listener](const LanguageListener& entry) {
        return entry.kind == LanguageListener::Functor && entry.listener.get() == listener.get();
    });
}

// Answers whether the entry was there already. A window labelled with text 5 and then with 9 keeps
// one entry, now for 9, so a language change cannot bring the old text back; a listener bound with
// both ids keeps two.
bool PrinterDriverApp::AddLanguageListenerItem(const LanguageListener& entry)
{
    for (LanguageListener& registered : m_languageListeners) {
        if (registered == entry)
            return true;
        if (registered.IsNearlyIdentical(entry)) {
            registered = entry;
            return true;
        }
    }
    m_languageListeners.push_back(entry);
    return false;
}

// The entries hold bare window pointers, so every window they name must be watched or its entry
// would outlive it.
void PrinterDriverApp::UpdateLanguageListenerWindow(const LanguageListener& entry)
{
    // Unbound first, so that a window registered many times has the handler once.
    const auto watch = [this](wxWindow* window) {
        window->Unbind(wxEVT_DESTROY, &PrinterDriverApp::OnLanguageListenerItemDying, this);
        window->Bind(wxEVT_DESTROY, &PrinterDriverApp::OnLanguageListenerItemDying, this);
    };
    if (entry.window != nullptr)
        watch(entry.window);
    if (entry.listener)
        for (wxWindow* window : entry.listener->GetWindows())
            if (window != nullptr && window != entry.window)
                watch(window);
}

void PrinterDriverApp::OnLanguageListenerItemDying(wxWindowDestroyEvent& event)
{
    // Lets the other handlers of the destruction run too.
    event.Skip();
    // Destroy events travel up to parents, so the dying window may be a child of the watched one;
    // its own entries alone are dropped.
    const wxWindow* window = event.GetWindow();
    if (window == nullptr)
        return;
    m_languageListeners.remove_if([window](const LanguageListener& entry) { return entry.HasWindow(window); });
}
