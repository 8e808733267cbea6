#pragma once
// Localisation listeners: what the UI context calls, with itself and a text id, after every change
// of the language, and the entries it keeps of them and of the windows whose labels it localises.

#include "app_model/listeners/listener_adapters.h"
#include "util/base/shared_pointer.h"

#include <cstdint>

#include <wx/string.h>
#include <wx/window.h>

class PdUiContext;

// Told the UI context and the text id it was bound with.
class LocalizationListener : public PdListener<PdUiContext*, std::uint64_t> {};

// What a list control gives the language bookkeeping: its column titles and its trailer item. The
// list control implements it; the UI context reaches the control's window through it.
class PdLocalizedList {
public:
    virtual ~PdLocalizedList() = default;
    // Appends an ordinary column of the default width; its index.
    virtual long AddLocalizedColumn(const wxString& title, int alignment) = 0;
    // Every column, hidden ones too.
    virtual long GetLocalizedColumnCount() const = 0;
    virtual void SetColumnName(unsigned long column, const wxString& title) = 0;
    // Makes the item the trailer, with the text.
    virtual void SetTrailerItem(int item, const wxString& text) = 0;
    virtual void SetTrailerItemText(const wxString& text) = 0;
    virtual void ReCalcColumnWidths() = 0;
};

// One registration of the UI context's language bookkeeping: a window whose label is the text
// (kind 0), a listener (kind 1), a column title (kind 2) or the trailer item (kind 3) of a list.
struct LanguageListener {
    enum Kind_e : int { Label = 0, Functor = 1, ListColumn = 2, ListTrailer = 3 };

    Kind_e kind = Label;
    wxWindow* window = nullptr;  // the labelled window or the list's window
    long long column = -1;       // kind 2 only
    TlSharedPointer<LocalizationListener> listener;
    std::uint64_t textId = 0;

    // A functor is set; a column has an index; a window entry's window lives on.
    bool IsValid() const
    {
        switch (kind) {
        case Functor:
            return static_cast<bool>(listener);
        case ListColumn:
            if (column == -1)
                return false;
            [[fallthrough]];
        case Label:
        case ListTrailer:
            return window != nullptr && !window->IsBeingDeleted();
        }
        return false;
    }
    bool operator==(const LanguageListener& other) const
    {
        return this == &other || (IsNearlyIdentical(other) && textId == other.textId);
    }
    // The same registration whatever its text: the newer entry replaces the older.
    bool IsNearlyIdentical(const LanguageListener& other) const
    {
        return column == other.column && kind == other.kind && window == other.window &&
               listener.get() == other.listener.get();
    }
    // Names the window as its own or through its listener.
    bool HasWindow(const wxWindow* target) const
    {
        return target != nullptr && (window == target || (listener && listener->HasWindow(target)));
    }
};
