#pragma once
// The library's numeric entry: a right-aligned text field beside a vertical spin button. Values are
// integers in the caller's scale E, shown as fixed-point text divided by the display divisor D, read
// back from whatever the user typed (full-width digits, comma or point as decimal mark) and stepped
// by arrows, keys and the wheel in fractions of the displayed unit, snapping to multiples of the
// step. The button only knows integer positions, so the control keeps them on its own scale F,
// chosen from the range so that every position fits 32 bits.

#include "ui/widgets/text_ctrl.h"

#include <wx/event.h>
#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

// The value changed through the control; id and object the control's, the integer the value (E).
wxDECLARE_EVENT(TlCc_SPINCTRL_UPDATED, wxCommandEvent);
// The button is about to show a position (at the start and end of each step); id the button's,
// object the control, the integer the position in scale E. Handled from the button upwards.
wxDECLARE_EVENT(TlCc_SPINCTRL_TEXTUPDATED, wxCommandEvent);

class TlCcSpinCtrlText;
class TlCcSpinCtrlButton;

class TlCcSpinCtrl : public wxPanel {
public:
    enum ReupdateSpinMode_e {
        ReupdateSpinNormal = 0,    // button and text agree again, and listeners hear of it
        ReupdateSpinTextOnly = 1,  // only the text is rewritten
    };

    TlCcSpinCtrl() = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxString& name);

    virtual void SetValue(int value);
    // Clamped to the range; with notify a TlCc_SPINCTRL_UPDATED follows.
    virtual void SetValue(int value, bool notify);
    // Either order; (0, 0) gives 0 … 1. Picks F anew and keeps the shown value.
    virtual void SetRange(int a, int b);
    virtual int GetMin();
    virtual int GetMax();
    // D, the fallback (scale D) for unreadable text, the steps per displayed unit (0 counts as 1),
    // the fewest and most decimals (all bits set: as many as D needs) and a value only stored.
    // The text is not rewritten.
    virtual void SetFormat(unsigned long divisor, int fallback, unsigned long stepsUp, unsigned long stepsDown,
                           unsigned long minDecimals, unsigned long maxDecimals, unsigned long extra);
    virtual void GetFormat(unsigned long& divisor, int& fallback, unsigned long& stepsUp, unsigned long& stepsDown,
                           unsigned long& minDecimals, unsigned long& maxDecimals, unsigned long& extra);
    virtual int GetValue() const;

    // Empties the text: there is no common value. The button keeps its position.
    void SetTristate();
    wxWindow* GetUnitLabel() const { return m_unitLabel; }

    // The typed text as a position (scale F); the fallback when it holds no number.
    int ReadFromText();
    // Shows the position (unless dry run) and returns it as the display rounds it.
    int WriteNumberToText(int position, bool dryRun);
    // Commits the typed text; true when the button's position changed.
    bool UpdateFromText();
    void UpdateFromSpin(ReupdateSpinMode_e mode);
    void FireEvent(int position);

    // The children and the label windows, in that order.
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;

    TlCcSpinCtrlText* GetTextPart() const { return m_text; }
    TlCcSpinCtrlButton* GetSpinButton() const { return m_button; }

    // The internal factor F for the range lo … hi (lo ≤ hi) of scale E and display divisor D: the
    // finest that leaves room for the display's rounding, or the span when that is finer and every
    // position still fits 32 bits; never 0.
    static std::uint32_t ChooseInternalFactor(int lo, int hi, std::uint32_t external, std::uint64_t divisor);

    // Scale conversions of this control (E, F and D as they stand).
    int ExternalToInternal(int value) const;
    int InternalToExternal(int position) const;
    std::uint64_t GetStepsUp() const { return m_stepsUp; }
    std::uint64_t GetStepsDown() const { return m_stepsDown; }
    std::uint64_t GetDisplayDivisor() const { return m_divisor; }
    std::uint32_t GetInternalFactor() const { return m_internalFactor; }
    std::uint32_t GetExternalFactor() const { return m_externalFactor == 0 ? 1 : m_externalFactor; }

protected:
    wxSize DoGetBestSize() const override;

    wxWindow* m_label = nullptr;       // not owned
    wxWindow* m_unitLabel = nullptr;   // not owned
    int m_fallback = 0;                // scale F
    std::uint64_t m_stepsUp = 1;
    std::uint64_t m_stepsDown = 1;
    std::uint64_t m_minDecimals = 0;
    std::uint64_t m_maxDecimals = ~std::uint64_t{0};
    std::uint64_t m_extraFormat = 0;
    std::uint64_t m_divisor = 1;          // D
    std::uint32_t m_internalFactor = 1;   // F
    std::uint32_t m_externalFactor = 1;   // E, written by the bound control before range and format

private:
    std::uint64_t ReadScale() const;

    TlCcSpinCtrlText* m_text = nullptr;
    TlCcSpinCtrlButton* m_button = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TlCcSpinCtrl);
};

class TlCcSpinCtrlText : public TlCcTextCtrl {
public:
    TlCcSpinCtrlText(TlCcSpinCtrl* owner, const wxString& value, long style);

    void SetSpinButton(TlCcSpinCtrlButton* button) { m_button = button; }
    // A left-button press goes to the owner first; what the owner handles the field never sees.
    bool ProcessEvent(wxEvent& event) override;

private:
    void OnMouseWheel(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChar(wxKeyEvent& event);

    TlCcSpinCtrl* m_owner;
    TlCcSpinCtrlButton* m_button = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The toolkit sends nothing when its button cannot move, so its range is one position wider than
// the control's on each side; a press beyond a limit then still arrives, and the control clamps
// and puts the button back. GetMin, GetMax and SetValue speak the control's range.
class TlCcSpinCtrlButton : public wxSpinButton {
public:
    TlCcSpinCtrlButton(TlCcSpinCtrl* owner, long style);

    void SetValue(int value) override;
    void SetRange(int minValue, int maxValue) override;
    int GetMin() const override { return m_min; }
    int GetMax() const override { return m_max; }

    // Steps by delta steps of the displayed unit (or to the limit for a delta beyond the room).
    void IncreaseBy(std::int64_t delta);
    // Shows the position without clamp or event, then lets the owner agree with it.
    void UpdateSpinButton(int position);
    void FireTextUpdateEvent(int position);
    int GetLastValue() const { return m_lastValue; }

private:
    void OnSpinButton(wxSpinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseLeftDown(wxMouseEvent& event);
    void SetNativeValue(int position);

    int m_lastValue = 0;
    int m_min = 0;
    int m_max = 100;
    TlCcSpinCtrl* m_owner;

    wxDECLARE_EVENT_TABLE();
};

// Creates "TlCcSpinCtrl" layout objects (a subclass instance when the layout names one); the
// object's style is ignored, the control's is fixed.
class TlCcSpinCtrlXmlHandler : public wxXmlResourceHandler {
public:
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcSpinCtrlXmlHandler);
};
