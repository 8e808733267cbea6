/*
 * Joins a text field and a spin button into one number control that works on three scales. Callers
 * use external values, the button holds internal positions, and the text shows decimal digits;
 * SetRange chooses the internal factor that links them. Typed text is read on Enter, on loss of
 * focus and before a step, then clamped and written back as formatted. Arrows, keys and the wheel
 * meet in IncreaseBy, which starts from the text rather than from the button. Create has to come
 * first, since SetValue and SetRange return without effect while there is no button.
 */
#include "ui/widgets/spin_ctrl.h"

#include "ui/toolkit/text_height_views.h"
#include "ui/toolkit/wheel_policy.h"
#include "ui/widgets/extended_validators.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/fixed_width.h"
#include "util/wx/wx_text.h"

#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

wxDEFINE_EVENT(TlCc_SPINCTRL_UPDATED, wxCommandEvent);
wxDEFINE_EVENT(TlCc_SPINCTRL_TEXTUPDATED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TlCcSpinCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcSpinCtrlXmlHandler, wxXmlResourceHandler);

namespace {

constexpr std::int64_t sc_intMin = std::numeric_limits<int>::min();
constexpr std::int64_t sc_intMax = std::numeric_limits<int>::max();

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp(value, sc_intMin, sc_intMax));
}

// Steps are scaled in 128 bits and brought back here, so a huge product ends at the limit instead
// of wrapping.
std::int64_t ClampToInt64(__int128 value)
{
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value < lowest ? lowest : (value > highest ? highest : value));
}

std::uint64_t Magnitude(int value)
{
    // Widened before the sign is dropped, because the magnitude of the lowest int, 2147483648,
    // does not fit an int.
    return static_cast<std::uint64_t>(std::llabs(static_cast<long long>(value)));
}

// The factors are 32 bits wide; a divisor beyond that is kept at the largest factor.
unsigned int AsFactor(std::uint64_t value)
{
    return static_cast<unsigned int>(std::min<std::uint64_t>(value, std::numeric_limits<unsigned int>::max()));
}

}  // namespace

// ---- TlCcSpinCtrl ----

bool TlCcSpinCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          const wxString& name)
{
    if (!wxPanel::Create(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER, name))
        return false;

    // wxWANTS_CHARS lets keys that a dialog would use for navigation, such as Enter and the
    // arrows, reach OnChar.
    m_text = new TlCcSpinCtrlText(this, wxEmptyString, wxWANTS_CHARS | wxTE_RIGHT);
    m_text->SetValidator(*TlGetExtendedValidator(TlExtValDecimal));
    m_text->SetBackgroundColour(*wxWHITE);

    m_button = new TlCcSpinCtrlButton(this, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // As high as the text part, which is lower than the theme's spin button.
    TlFitViewToTextHeight(m_button->GetHandle());
    m_text->SetSpinButton(m_button);
    // Plain positions, set without a conversion; they hold until SetRange chooses a factor and
    // replaces them.
    m_button->SetRange(0, 100);
    m_button->SetValue(0);

    auto* textSizer = new wxBoxSizer(wxHORIZONTAL);
    textSizer->Add(m_text, 1, wxALIGN_CENTER_VERTICAL);
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(textSizer, 1, wxEXPAND | wxLEFT | wxRIGHT, 3);
    outer->Add(m_button, 0, wxALIGN_CENTER_VERTICAL);
    // Fitting keeps the text part's natural width as the minimum that sizers use: GTK's stepper
    // is a pair of side-by-side buttons about 70 pixels wide, so the nominal width of 80 set below
    // would leave no room for digits once a sizer lays the control out.
    SetSizerAndFit(outer);

    // The height passed in is not used: the text part's height decides.
    SetSize(size.GetWidth() == -1 ? 80 : size.GetWidth(), m_text->GetSize().GetHeight());
    return true;
}

int TlCcSpinCtrl::ExternalToInternal(int value) const
{
    return TlConvertFactor(value, GetExternalFactor(), m_internalFactor);
}

int TlCcSpinCtrl::InternalToExternal(int position) const
{
    return TlConvertFactor(position, m_internalFactor, GetExternalFactor());
}

void TlCcSpinCtrl::SetValue(int value)
{
    SetValue(value, false);
}

void TlCcSpinCtrl::SetValue(int value, bool notify)
{
    if (m_button == nullptr)
        return;
    // The button clamps to its range, so the position is read back before it is written as text.
    // This call sends TlCc_SPINCTRL_TEXTUPDATED even without notify, which governs only
    // TlCc_SPINCTRL_UPDATED.
    m_button->SetValue(ExternalToInternal(value));
    const int position = m_button->GetValue();
    WriteNumberToText(position, false);
    if (notify)
        FireEvent(position);
}

int TlCcSpinCtrl::GetValue() const
{
    return m_button == nullptr ? 0 : InternalToExternal(m_button->GetValue());
}

int TlCcSpinCtrl::GetMin()
{
    return m_button == nullptr ? 0 : InternalToExternal(m_button->GetMin());
}

int TlCcSpinCtrl::GetMax()
{
    return m_button == nullptr ? 0 : InternalToExternal(m_button->GetMax());
}

void TlCcSpinCtrl::SetRange(int a, int b)
{
    if (m_button == nullptr)
        return;
    const int lo = std::min(a, b);
    // A range of 0 to 0 is widened to 0 to 1; other equal limits stay as given.
    const int hi = (a == 0 && b == 0) ? 1 : std::max(a, b);
    const std::uint32_t newFactor = ChooseInternalFactor(lo, hi, GetExternalFactor(), m_divisor);

    // Position and fallback are both kept in internal units, so they are converted while the old
    // factor is still at hand. The limits follow after m_internalFactor has changed, because
    // ExternalToInternal reads that member, and they reach the button before the position, which
    // is clamped to them.
    const int position = m_button->GetValue();
    const int moved = TlConvertFactor(position, m_internalFactor, newFactor);
    m_fallback = TlConvertFactor(m_fallback, m_internalFactor, newFactor);
    m_internalFactor = newFactor;
    m_button->SetRange(ExternalToInternal(lo), ExternalToInternal(hi));
    // The shown value keeps its place, clamped to the new range.
    m_button->SetValue(moved);
}

// Picks how many internal units the control uses, as fine as the int positions allow. For 0 to 100
// with external factor 1 and divisor 1, the candidate is 2147483647 / 100 = 21474836, the margin
// is 3 (3.54 cut to a whole number), and 21474836 / 3 = 7158278 beats the span of 100.
std::uint32_t TlCcSpinCtrl::ChooseInternalFactor(int lo, int hi, std::uint32_t externalFactor, std::uint64_t divisor)
{
    const std::uint64_t external = externalFactor == 0 ? 1 : externalFactor;
    // At least 1, since it divides below and both limits may be 0.
    const std::uint64_t largest = std::max<std::uint64_t>(std::max(Magnitude(lo), Magnitude(hi)), 1);
    constexpr std::uint64_t factorLimit = std::numeric_limits<std::uint32_t>::max();

    // The finest scale whose positions keep a margin for the display's own rounding.
    std::uint64_t candidate = external * static_cast<std::uint64_t>(sc_intMax) / largest;
    const auto margin = static_cast<std::uint64_t>(static_cast<double>(std::max(external, divisor)) * 2.54 + 1);
    if (margin != 0)
        candidate /= margin;
    candidate = std::min(candidate, factorLimit);
    const std::uint64_t span = std::min(Magnitude(lo) + Magnitude(hi), factorLimit);

    // Computed as long long, so that a limit too large for the button is seen as out of range
    // instead of overflowing an int.
    const auto fits = [&](std::uint64_t factor) {
        const auto f = static_cast<unsigned int>(factor);
        const long long low = TlConvertFactor<long long>(lo, static_cast<unsigned int>(external), f);
        const long long high = TlConvertFactor<long long>(hi, static_cast<unsigned int>(external), f);
        return low >= sc_intMin && low <= sc_intMax && high >= sc_intMin && high <= sc_intMax;
    };
    // The larger of the two is tried first, the smaller taken if a limit would not fit. For 0 to
    // 2000000000 with both factors 1, the candidate is 1 / 3 = 0 and the span 2000000000 is too
    // large, so the result is 0, raised to 1 below.
    std::uint64_t factor = std::max(candidate, span);
    if (!fits(factor))
        factor = std::min(candidate, span);
    // A factor of 0 would map every value to one position.
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(factor, 1));
}

void TlCcSpinCtrl::SetFormat(unsigned long divisor, int fallback, unsigned long stepsUp, unsigned long stepsDown,
                             unsigned long minDecimals, unsigned long maxDecimals, unsigned long extra)
{
    m_divisor = divisor;
    // The fallback comes in at the divisor's scale and is kept as a position. The internal factor
    // is not chosen again here, so a new divisor influences it only at the next SetRange.
    m_fallback = TlConvertFactor(fallback, AsFactor(divisor), m_internalFactor);
    // IncreaseBy divides by the step counts, so 0 must not be stored.
    m_stepsUp = stepsUp == 0 ? 1 : stepsUp;
    m_stepsDown = stepsDown == 0 ? 1 : stepsDown;
    m_minDecimals = minDecimals;
    m_maxDecimals = maxDecimals;
    m_extraFormat = extra;
}

void TlCcSpinCtrl::GetFormat(unsigned long& divisor, int& fallback, unsigned long& stepsUp, unsigned long& stepsDown,
                             unsigned long& minDecimals, unsigned long& maxDecimals, unsigned long& extra)
{
    divisor = m_divisor;
    fallback = TlConvertFactor(m_fallback, m_internalFactor, AsFactor(m_divisor));
    stepsUp = m_stepsUp;
    stepsDown = m_stepsDown;
    minDecimals = m_minDecimals;
    maxDecimals = m_maxDecimals;
    extra = m_extraFormat;
}

void TlCcSpinCtrl::SetTristate()
{
    // Only the text is blanked: the button keeps its position and GetValue still returns it. If
    // the field is left blank, the next UpdateFromText puts the fallback in.
    if (m_text != nullptr)
        m_text->SetValue(wxString(), false);
}

std::uint64_t TlCcSpinCtrl::ReadScale() const
{
    // Positions for a typed 1: internal factor 1000, divisor 10 and external factor 1 give 10000.
    // The product is formed before the division so that no fraction is lost early.
    return static_cast<std::uint64_t>(m_internalFactor) * m_divisor / GetExternalFactor();
}

int TlCcSpinCtrl::ReadFromText()
{
    if (m_text == nullptr)
        return m_fallback;
    wxString text = TlConvertWideToANSI(m_text->GetValue());
    // A comma counts as the decimal point, so "1,5" is read as "1.5" and "1,000" as "1.000".
    text.Replace(",", ".");
    TlFixedWidth number;
    const int result = number.Convert(text.ToStdString());
    // The position returned is not limited to the range; callers clamp it. Text that is empty or
    // has no digit gives the fallback, which is already a position.
    if (m_button != nullptr && result != TlFixedWidth::FixedWidthNoDigit && !text.empty())
        return number.ToInt(ReadScale());
    return m_fallback;
}

int TlCcSpinCtrl::WriteNumberToText(int position, bool dryRun)
{
    // Formats the position, then reads that same text back, so the result is the position the user
    // would get from the digits shown, which can differ from the one passed in. With dryRun the
    // field stays as it is, which lets IncreaseBy test a step before taking it.
    const std::string text =
        TlFixedWidth::FormatNumber(InternalToExternal(position), 1, m_divisor, m_minDecimals, m_maxDecimals, 0);
    if (!dryRun && m_text != nullptr && m_text->GetValue() != wxString(text))
        m_text->SetValue(wxString(text), false);
    TlFixedWidth number;
    number.Convert(text);
    return number.ToInt(ReadScale());
}

void TlCcSpinCtrl::UpdateFromSpin(ReupdateSpinMode_e mode)
{
    if (m_button == nullptr)
        return;
    int position = m_button->GetValue();
    const int written = WriteNumberToText(position, false);
    if (mode == ReupdateSpinTextOnly)
        return;
    // The button follows the text, so that the stored value and the value announced agree with the
    // digits shown.
    if (written != position) {
        m_button->SetValue(written);
        position = m_button->GetValue();
    }
    FireEvent(position);
}

bool TlCcSpinCtrl::UpdateFromText()
{
    if (m_button == nullptr)
        return false;
    const int old = m_button->GetValue();
    m_button->SetValue(ReadFromText());
    const int written = WriteNumberToText(m_button->GetValue(), false);
    // Text that comes back to the earlier position sends no TlCc_SPINCTRL_UPDATED. The result also
    // tells OnMouseLeftDown whether to swallow the click.
    if (written == old)
        return false;
    m_button->SetValue(written);
    FireEvent(written);
    return true;
}

void TlCcSpinCtrl::FireEvent(int position)
{
    wxCommandEvent event(TlCc_SPINCTRL_UPDATED, GetId());
    event.SetEventObject(this);
    // Handlers receive the external value, not the position.
    event.SetInt(InternalToExternal(position));
    GetEventHandler()->ProcessEvent(event);
}

bool TlCcSpinCtrl::Enable(bool enable)
{
    // The labels are told directly, so they follow whether or not they are children of this panel;
    // absent parts are passed over.
    for (wxWindow* window : {static_cast<wxWindow*>(m_button), static_cast<wxWindow*>(m_text), m_label, m_unitLabel}) {
        if (window != nullptr)
            window->Enable(enable);
    }
    return wxPanel::Enable(enable);
}

bool TlCcSpinCtrl::Show(bool show)
{
    for (wxWindow* window : {static_cast<wxWindow*>(m_button), static_cast<wxWindow*>(m_text), m_label, m_unitLabel}) {
        if (window != nullptr)
            window->Show(show);
    }
    return wxPanel::Show(show);
}

wxSize TlCcSpinCtrl::DoGetBestSize() const
{
    // Widths add up and the tallest part gives the height. A button of 70, a text part of 60 and
    // one label of 40 make 5 + 70 + 60 + 45 = 180.
    int width = 5;
    int height = 0;
    const auto add = [&](const wxWindow* window, int gap) {
        if (window == nullptr)
            return;
        const wxSize best = window->GetBestSize();
        width += best.GetWidth() + gap;
        height = std::max(height, best.GetHeight());
    };
    add(m_button, 0);
    add(m_text, 0);
    add(m_label, 5);
    add(m_unitLabel, 5);
    return wxSize(width, height);
}

// ---- TlCcSpinCtrlText ----

wxBEGIN_EVENT_TABLE(TlCcSpinCtrlText, TlCcTextCtrl)
    EVT_MOUSEWHEEL(TlCcSpinCtrlText::OnMouseWheel)
    EVT_KILL_FOCUS(TlCcSpinCtrlText::OnKillFocus)
    EVT_CHAR(TlCcSpinCtrlText::OnChar)
wxEND_EVENT_TABLE()

TlCcSpinCtrlText::TlCcSpinCtrlText(TlCcSpinCtrl* owner, const wxString& value, long style)
    : TlCcTextCtrl(owner, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, style), m_owner(owner)
{
    // The wheel steps the value only while the focus is in the spin control (its text part).
    TlWheelChangesValueOnlyWithFocus(this, owner);
}

bool TlCcSpinCtrlText::ProcessEvent(wxEvent& event)
{
    // The owner sees a left press first; if it handles the press without skipping it, the text
    // part never gets it.
    if (event.GetEventType() == wxEVT_LEFT_DOWN && m_owner != nullptr &&
        m_owner->GetEventHandler()->ProcessEvent(event))
        return true;
    return TlCcTextCtrl::ProcessEvent(event);
}

void TlCcSpinCtrlText::OnMouseWheel(wxMouseEvent& event)
{
    // The wheel steps through the button, so both parts share one path into IncreaseBy.
    if (m_button != nullptr)
        m_button->GetEventHandler()->ProcessEvent(event);
}

void TlCcSpinCtrlText::OnKillFocus(wxFocusEvent& event)
{
    if (m_owner != nullptr)
        m_owner->UpdateFromText();
    // The native control needs the focus event too, so it must be passed on.
    event.Skip();
}

void TlCcSpinCtrlText::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (m_owner != nullptr)
            m_owner->UpdateFromText();
        // Passed on after the commit, so Enter can still do its usual work in the dialog.
        event.Skip();
        return;
    }
    if (m_button == nullptr) {
        event.Skip();
        return;
    }
    const bool command = event.GetModifiers() == wxMOD_CONTROL;
    switch (key) {
    // Step keys return without Skip, which keeps the caret from moving as well. The amounts are
    // counts of steps, not positions.
    case WXK_UP: m_button->IncreaseBy(1); return;
    case WXK_DOWN: m_button->IncreaseBy(-1); return;
    case WXK_PAGEUP: m_button->IncreaseBy(10); return;
    case WXK_PAGEDOWN: m_button->IncreaseBy(-10); return;
    case WXK_HOME:
        if (command) {
            // Larger than the room left in any int range, so IncreaseBy does not scale it and
            // trims it to the limits.
            m_button->IncreaseBy(std::numeric_limits<std::int64_t>::max());
            return;
        }
        break;
    case WXK_END:
        if (command) {
            m_button->IncreaseBy(std::numeric_limits<std::int64_t>::min());
            return;
        }
        break;
    default: break;
    }
    event.Skip();
}

// ---- TlCcSpinCtrlButton ----

wxBEGIN_EVENT_TABLE(TlCcSpinCtrlButton, wxSpinButton)
    EVT_SPIN(wxID_ANY, TlCcSpinCtrlButton::OnSpinButton)
    EVT_MOUSEWHEEL(TlCcSpinCtrlButton::OnMouseWheel)
    EVT_LEFT_DOWN(TlCcSpinCtrlButton::OnMouseLeftDown)
wxEND_EVENT_TABLE()

TlCcSpinCtrlButton::TlCcSpinCtrlButton(TlCcSpinCtrl* owner, long style)
    : wxSpinButton(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, style, "wxSpinButton"), m_owner(owner)
{
    TlWheelChangesValueOnlyWithFocus(this, owner);
}

void TlCcSpinCtrlButton::SetNativeValue(int position)
{
    wxSpinButton::SetValue(position);
    // Read back rather than copied from the argument, so it matches what the native control really
    // holds. OnSpinButton measures the user's movement against it.
    m_lastValue = wxSpinButton::GetValue();
}

void TlCcSpinCtrlButton::SetValue(int value)
{
    value = std::clamp(value, m_min, m_max);
    // Sent before the native value changes: a handler has to take the new number from the event,
    // as the control's GetValue() still gives the old one.
    FireTextUpdateEvent(value);
    SetNativeValue(value);
}

void TlCcSpinCtrlButton::SetRange(int minValue, int maxValue)
{
    m_min = std::min(minValue, maxValue);
    m_max = std::max(minValue, maxValue);
    // The native range is one position wider at each end, so an arrow pressed at a limit still
    // moves the native value and reaches OnSpinButton. Limits of 0 and 100 become -1 and 101; at
    // the ends of int the widening stops.
    const auto wider = [](int value, int by) { return ClampToInt(static_cast<std::int64_t>(value) + by); };
    wxSpinButton::SetRange(wider(m_min, -1), wider(m_max, 1));
    const int native = wxSpinButton::GetValue();
    if (native < m_min || native > m_max)
        SetNativeValue(std::clamp(native, m_min, m_max));
}

void TlCcSpinCtrlButton::FireTextUpdateEvent(int position)
{
    if (m_owner == nullptr)
        return;
    wxCommandEvent event(TlCc_SPINCTRL_TEXTUPDATED, GetId());
    // The id is the button's but the event object is the owner, so a handler tells controls apart
    // by the object.
    event.SetEventObject(m_owner);
    event.SetInt(m_owner->InternalToExternal(position));
    GetEventHandler()->ProcessEvent(event);
}

void TlCcSpinCtrlButton::UpdateSpinButton(int position)
{
    SetNativeValue(position);
    if (m_owner != nullptr)
        m_owner->UpdateFromSpin(TlCcSpinCtrl::ReupdateSpinNormal);
}

void TlCcSpinCtrlButton::IncreaseBy(std::int64_t delta)
{
    if (delta == 0 || m_owner == nullptr)
        return;
    // Starting from the text lets a number typed but not yet committed count as the base of the
    // step.
    const int typed = m_owner->ReadFromText();
    const int value = std::clamp(typed, m_min, m_max);
    FireTextUpdateEvent(value);
    const int shown = m_owner->WriteNumberToText(value, true);
    // Text beyond the range first comes back to the nearest limit, without a step.
    if ((typed < value && shown > typed) || (typed > value && shown < typed)) {
        UpdateSpinButton(value);
        return;
    }

    const std::int64_t up = static_cast<std::int64_t>(m_max) - value;
    const std::int64_t down = static_cast<std::int64_t>(m_min) - value;
    const __int128 scale = static_cast<__int128>(m_owner->GetInternalFactor()) * m_owner->GetDisplayDivisor();
    const std::uint32_t external = m_owner->GetExternalFactor();
    // A delta smaller than the room left is a count of steps and is turned into positions:
    // internal factor 1000, divisor 1, external factor 1 and 10 steps make one step 1000 / 10 =
    // 100. A larger delta stays unscaled and is cut to the limit further down.
    if (delta > 0 && up > delta)
        delta = ClampToInt64(delta * scale / static_cast<__int128>(m_owner->GetStepsUp()) / external);
    else if (delta < 0 && down < delta)
        delta = ClampToInt64(delta * scale / static_cast<__int128>(m_owner->GetStepsDown()) / external);

    // The whole-number division above can leave 0, which must not reach the remainder below.
    if (delta != 0) {
        // Steps land on multiples of the step size. With a step of 100, 250 goes up by 100 - 50 to
        // 300 and down by 50 to 200; -250 goes down to -300 and up to -200.
        const std::int64_t rest = value % delta;
        const bool awayFromZero = (value >= 0 && delta > 0) || (value < 0 && delta < 0);
        if (awayFromZero) {
            // The next multiple of the step beyond the value.
            const std::int64_t target = value + (delta - rest);
            // The shortened step is used only if its target reads back as something other than the
            // present value; otherwise the full step stays.
            if (m_owner->WriteNumberToText(ClampToInt(target), true) != value)
                delta -= rest;
        } else {
            // First to the multiple nearer zero.
            const std::int64_t toward = delta < 0 ? -std::llabs(rest) : std::llabs(rest);
            // Likewise, if the multiple nearer zero would show the same digits as now, the full
            // step is taken so that the display moves. A value already on a multiple has a rest of
            // 0 and takes the full step too.
            if (toward != 0 && m_owner->WriteNumberToText(ClampToInt(value + toward), true) != shown)
                delta = toward;
        }
    }

    if (delta > up)
        delta = up;
    else if (delta < down)
        delta = down;
    // The trimming above keeps the sum between m_min and m_max, so it fits an int.
    const int next = static_cast<int>(value + delta);
    FireTextUpdateEvent(next);
    // Sets the native value, then has the owner rewrite the text and send TlCc_SPINCTRL_UPDATED,
    // even when a limit left the value where it was.
    UpdateSpinButton(next);
}

void TlCcSpinCtrlButton::OnSpinButton(wxSpinEvent& event)
{
    if (m_owner == nullptr || !IsEnabled())
        return;
    // The native control has already moved by the time this runs. From 500 to 501 gives a delta of
    // 1, which IncreaseBy takes as one step from the text, and its result then replaces the 501.
    const int now = wxSpinButton::GetValue();
    const int typed = std::clamp(m_owner->ReadFromText(), m_min, m_max);
    std::int64_t delta = 0;
    if (now != m_lastValue)
        delta = static_cast<std::int64_t>(now) - m_lastValue;
    else if (m_lastValue < typed)
        delta = -1;
    else if (m_lastValue > typed)
        delta = 1;
    if (delta != 0)
        IncreaseBy(delta);
    else
        m_owner->WriteNumberToText(m_lastValue, false);
    event.Skip();
}

void TlCcSpinCtrlButton::OnMouseWheel(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    // Only the direction counts: one event is one step, however large the rotation.
    if (event.GetWheelRotation() < 0)
        IncreaseBy(-1);
    else if (event.GetWheelRotation() > 0)
        IncreaseBy(1);
    event.Skip();
}

void TlCcSpinCtrlButton::OnMouseLeftDown(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    // A click while the text has the focus first commits what was typed. If that changed the
    // value, the press ends here and does not also step; otherwise it goes on to the native
    // button.
    if (m_owner != nullptr && m_owner->GetTextPart() != nullptr && FindFocus() == m_owner->GetTextPart() &&
        m_owner->UpdateFromText())
        return;
    event.Skip();
}

// ---- TlCcSpinCtrlXmlHandler ----

bool TlCcSpinCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "TlCcSpinCtrl");
}

wxObject* TlCcSpinCtrlXmlHandler::DoCreateResource()
{
    // Uses the instance handed to the resource loader if there is one, else a new object; either
    // way Create builds the parts before SetupWindow applies the common window properties to them.
    XRC_MAKE_INSTANCE(control, TlCcSpinCtrl)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetName());
    SetupWindow(control);
    return control;
}
