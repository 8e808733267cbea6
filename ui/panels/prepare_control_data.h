#pragma once
// What a prepare call of a panel gives back: the found or created control, its bindable part and
// label, the sizer flags to place it with, and what belongs to its right. With it the table of the
// control kinds a panel prepares, keyed by the control class's base name ("CH", "CHK", ...): the
// name and style a created control gets, its default sizer flags, and whether a created one is
// held to the width of a general-panel row.

#include <list>

#include <wx/sizer.h>
#include <wx/string.h>

class PdCcBindable;
class wxWindow;

struct PdPreparedControlKind {
    const char* baseName;     // GetControlBaseName() of the control class
    const char* createdName;  // the window name of a control created on a parent
    long createdStyle;
    int border;               // top and bottom, in pixels
    int proportion;
    bool widthCapped;         // a created one is at most sc_preparedControlMaxWidth wide
    bool labelsItself;        // a created one shows the feature's text itself (the check box)
};

constexpr int sc_preparedControlMaxWidth = 200;

// The kind of a control base name; null for a name no row has.
const PdPreparedControlKind* PdFindPreparedControlKind(const wxString& baseName);

// Holds a created control to the width of a general-panel row: at most sc_preparedControlMaxWidth
// wide, or, for a choice whose widest value its face could not show whole there, as wide as that
// value needs (a cut value leaves the user guessing which one is chosen). Nothing for null.
void PdCapPreparedControlWidth(wxWindow* control);

class PrepareControlData {
public:
    PrepareControlData() = default;
    PrepareControlData(wxWindow* control, PdCcBindable* bindable, wxWindow* label, const wxSizerFlags& flags)
        : m_control(control), m_bindable(bindable), m_label(label), m_flags(flags)
    {
    }

    wxWindow* GetControl() const { return m_control; }
    PdCcBindable* GetBindable() const { return m_bindable; }
    wxWindow* GetLabel() const { return m_label; }
    const wxSizerFlags& GetControlFlags() const { return m_flags; }
    // The items to place right of the control, in order; whoever places them owns them.
    const std::list<wxSizerItem*>& GetAllAdditionalItems() const { return m_additionalItems; }
    const std::list<wxWindow*>& GetIcons() const { return m_icons; }

    void AddIcon(wxWindow* icon) { m_icons.push_back(icon); }
    // Nothing for a null item.
    void AddRight(wxSizerItem* item);
    // Nothing for a null window; otherwise the control's border narrows to `border` (never below 0)
    // and the window follows with the additional items' flags.
    void AddRight(wxWindow* window, int border);

    // The default flags of a control base name: its kind's top and bottom border and proportion;
    // empty flags for an unknown name.
    static wxSizerFlags GetDefaultFlags(const wxString& baseName);
    // Proportion 0, centred vertically, 5 pixels on the left.
    static wxSizerFlags GetDefaultSizerItemFlags();

private:
    wxWindow* m_control = nullptr;
    PdCcBindable* m_bindable = nullptr;
    wxWindow* m_label = nullptr;
    wxSizerFlags m_flags;
    std::list<wxSizerItem*> m_additionalItems;
    std::list<wxWindow*> m_icons;
};
