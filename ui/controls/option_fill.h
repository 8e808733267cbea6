#pragma once
// The filling of a bound choice or combo box with the options of an enumerated feature, written
// once for both: the fill runs with the control's event handler off and the window frozen, every
// option becomes one item (value = option index, text = the option's text, code = its first
// printer-language code) with a language listener that keeps the item's text in the language, and
// each new fill drops the listeners of the one before.

#include "app_model/listeners/listener_adapters.h"
#include "core/record/definition_records.h"
#include "ui/controls/localization_listeners.h"
#include "ui/controls/ui_context.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// Gives the item the text; the selection stays on it. Nothing for a null control, an item outside
// the control or an unchanged text.
template <class Control>
void DefaultReLocalize(Control* control, int item, const wxString& text)
{
    if (control == nullptr || item < 0 || static_cast<unsigned int>(item) >= control->GetCount() ||
        control->GetString(static_cast<unsigned int>(item)) == text)
        return;
    const int selected = control->GetSelection();
    control->SetString(static_cast<unsigned int>(item), text);
    if (selected == item)
        control->SetSelection(control->FindString(text, true));
}

// The language listeners of a control's current fill.
class PdOptionListeners {
public:
    PdOptionListeners() = default;
    PdOptionListeners(const PdOptionListeners&) = delete;
    PdOptionListeners& operator=(const PdOptionListeners&) = delete;

    void Add(PdUiContext* app, const TlSharedPointer<LocalizationListener>& listener)
    {
        m_app = app;
        m_listeners.push_back(listener);
    }
    // Unregisters them from the application they were registered with.
    void UnbindAll()
    {
        if (m_app != nullptr)
            for (const TlSharedPointer<LocalizationListener>& listener : m_listeners)
                m_app->UnbindLocalizationListener(listener);
        m_listeners.clear();
    }

private:
    std::vector<TlSharedPointer<LocalizationListener>> m_listeners;
    PdUiContext* m_app = nullptr;
};

// The options a definition really holds.
inline unsigned long PdOptionCount(const PdEnumFeature& definition)
{
    return std::min<unsigned long>(definition.optionCount, PdEnumFeature::sc_maxOptions);
}

// Turns the handler off and freezes the window; with `clear` the items and the listeners go (under
// an update lock). True when the handler was on.
template <class Control>
bool PdBeginOptionFill(Control& control, bool clear, PdOptionListeners& listeners)
{
    const bool handlerWasEnabled = control.GetEvtHandlerEnabled();
    if (handlerWasEnabled)
        control.SetEvtHandlerEnabled(false);
    control.Freeze();
    if (clear) {
        typename Control::Locker_t locker;
        control.LockUpdate(locker);
        listeners.UnbindAll();
        control.Clear();
    }
    return handlerWasEnabled;
}

// Appends one item per option, each with its language listener (the control's ReLocalize with the
// option's index) on the text id textIdOf(option's text id); the position of the value's item (the
// default option's when the value is not an option), or -1. Nothing without an application.
template <class Control, class TextIdOf>
int PdAppendOptions(Control& control, const PdEnumFeature& definition, PdUiContext* app, unsigned long value,
                    PdOptionListeners& listeners, TextIdOf textIdOf)
{
    if (app == nullptr)
        return wxNOT_FOUND;
    const unsigned long count = PdOptionCount(definition);
    const unsigned long target = value < count ? value : definition.defaultIndex;
    int position = wxNOT_FOUND;
    for (unsigned long index = 0; index < count; ++index) {
        const PdEnumChoice& option = definition.options[index];
        const TlSharedPointer<LocalizationListener> listener =
            PdNewMemberListener<LocalizationListener>(&control, &Control::ReLocalize, std::uint64_t{index});
        const wxString text = app->BindLocalizationListener(listener, false, textIdOf(option.textId));
        listeners.Add(app, listener);
        const char* code = option.languages.GetFirstAvailablePdlCode();
        const int item = control.Append(text, control.MakeNewClientData(std::uint64_t{index}, code, wxString()));
        if (index == target)
            position = item;
    }
    return position;
}

// ... each option under its own text.
template <class Control>
int PdAppendOptions(Control& control, const PdEnumFeature& definition, PdUiContext* app, unsigned long value,
                    PdOptionListeners& listeners)
{
    return PdAppendOptions(control, definition, app, value, listeners, [](PdTextId_t textId) { return textId; });
}

// Selects the position (the first item when it is none and nothing is selected), thaws the window
// and turns the handler back on when it was.
template <class Control>
void PdEndOptionFill(Control& control, int position, bool handlerWasEnabled)
{
    const int count = static_cast<int>(control.GetCount());
    if (position >= 0 && position < count)
        control.SetSelection(position, false);
    else if (count > 0 && control.GetSelection() == wxNOT_FOUND)
        control.SetSelection(0, false);
    control.Thaw();
    if (handlerWasEnabled)
        control.SetEvtHandlerEnabled(true);
}

// An option's language listener: the hidden item of the value keeps the text for its return, a
// shown one gets it at once (DefaultReLocalize of the control's kind).
template <class Control, class HiddenItems>
void PdReLocalizeOption(Control& control, HiddenItems& hiddenItems, PdUiContext* app, std::uint64_t textId,
                        std::uint64_t value)
{
    if (app == nullptr)
        return;
    const wxString text = app->Localize(textId);
    const auto hidden = hiddenItems.find(value);
    if (hidden != hiddenItems.end()) {
        hidden->second.text = text;
        return;
    }
    DefaultReLocalize(&control, control.FindByValue(value), text);
}
