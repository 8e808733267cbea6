#include "ui/widgets/bitmap_button.h"

#include "ui/widgets/text_helpers.h"
#include "ui/toolkit/native_view.h"
#include "ui/toolkit/tool_tips.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/settings.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

wxIMPLEMENT_DYNAMIC_CLASS(TlCcBitmapButton, wxControl);

wxBEGIN_EVENT_TABLE(TlCcBitmapButton, wxControl)
    EVT_ENTER_WINDOW(TlCcBitmapButton::OnMouseEnter)
    EVT_PAINT(TlCcBitmapButton::OnPaint)
    EVT_LEFT_DOWN(TlCcBitmapButton::OnLeftDown)
    EVT_LEFT_DCLICK(TlCcBitmapButton::OnLeftDown)
    EVT_LEFT_UP(TlCcBitmapButton::OnLeftUp)
    EVT_MOTION(TlCcBitmapButton::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(TlCcBitmapButton::OnCaptureLost)
    EVT_KEY_DOWN(TlCcBitmapButton::OnKeyDown)
    EVT_KEY_UP(TlCcBitmapButton::OnKeyUp)
    EVT_SET_FOCUS(TlCcBitmapButton::OnFocusChange)
    EVT_KILL_FOCUS(TlCcBitmapButton::OnFocusChange)
wxEND_EVENT_TABLE()

namespace {

constexpr long sc_alignmentMask = wxBU_LEFT | wxBU_TOP | wxBU_RIGHT | wxBU_BOTTOM;
// The focus frame's distance from the button's edge.
constexpr int sc_focusInset = 1;

// The layout halves differences that may be negative, truncating toward zero.
int Half(int value)
{
    return value / 2;
}

// A wrapping width; a window not laid out yet has none.
unsigned long ClampedWidth(int width)
{
    return width > 0 ? static_cast<unsigned long>(width) : 0;
}

}  // namespace

TlCcBitmapButton::TlCcBitmapButton()
{
    Init();
}

TlCcBitmapButton::TlCcBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap, const wxPoint& pos,
                                   const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    Init();
    Create(parent, id, bitmap, pos, size, style, validator, name);
}

void TlCcBitmapButton::Init()
{
    SetBackgroundStyle(wxBG_STYLE_ERASE);  // the toolkit's default
    Bind(wxEVT_SYS_COLOUR_CHANGED, &TlCcBitmapButton::OnThemeChanged, this);
}

namespace {

// Counts the theme changes that any button heard of: an answer kept from before the latest one is
// handed to no sibling.
unsigned long s_themeGeneration = 0;

// The colour a window was given of its own; the null colour when it takes the theme's.
wxColour OwnForeground(const wxWindow* window)
{
    return window != nullptr && window->UseForegroundColour() ? window->GetForegroundColour() : wxColour();
}

wxColour OwnBackground(const wxWindow* window)
{
    return window != nullptr && window->UseBackgroundColour() ? window->GetBackgroundColour() : wxColour();
}

}  // namespace

wxVisualAttributes TlCcBitmapButton::GetDefaultAttributes() const
{
    if (m_themeAttributesKnown)
        return m_themeAttributes;
    // Before the native window exists the toolkit has no style to answer from (and asking it
    // crashes): the system's defaults, not kept.
    if (GetHandle() == nullptr)
        return wxControl::GetClassDefaultAttributes(GetWindowVariant());
    const bool plain = !m_hasFont && !m_hasFgCol && !m_hasBgCol;
    const TlCcBitmapButton* sibling = plain ? FindThemeSibling() : nullptr;
    m_themeAttributes = sibling != nullptr ? sibling->m_themeAttributes : wxControl::GetDefaultAttributes();
    m_themeAttributesKnown = true;
    m_themeAttributesPlain = plain;
    m_themeGeneration = s_themeGeneration;
    m_parentForeground = OwnForeground(GetParent());
    m_parentBackground = OwnBackground(GetParent());
    return m_themeAttributes;
}

const TlCcBitmapButton* TlCcBitmapButton::FindThemeSibling() const
{
    // The toolkit styles a widget by its kind, its own style and its parents': a button of this
    // class beside this one, without font or colours of its own when it asked, under the parent as
    // it is now, got the answer this one would get. The tool strip's 22 buttons ask once, not 22
    // times.
    const wxWindow* parent = GetParent();
    if (parent == nullptr)
        return nullptr;
    const wxColour foreground = OwnForeground(parent);
    const wxColour background = OwnBackground(parent);
    for (const wxWindow* window : parent->GetChildren()) {
        const auto* other = dynamic_cast<const TlCcBitmapButton*>(window);
        if (other == nullptr || other == this || !other->m_themeAttributesKnown || !other->m_themeAttributesPlain ||
            other->m_themeGeneration != s_themeGeneration || other->GetWindowVariant() != GetWindowVariant() ||
            typeid(*other) != typeid(*this) || other->m_parentForeground != foreground ||
            other->m_parentBackground != background)
            continue;
        return other;
    }
    return nullptr;
}

bool TlCcBitmapButton::Reparent(wxWindowBase* parent)
{
    m_themeAttributesKnown = false;
    return wxControl::Reparent(parent);
}

void TlCcBitmapButton::OnThemeChanged(wxSysColourChangedEvent& event)
{
    event.Skip();
    m_themeAttributesKnown = false;
    ++s_themeGeneration;
}

bool TlCcBitmapButton::Create(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap, const wxPoint& pos,
                              const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    // The border is painted here; the window itself gets none, and keeps the style's bits.
    if (!wxControl::Create(parent, id, pos, size, (style & ~wxBORDER_MASK) | wxBORDER_NONE, validator, name))
        return false;
    wxControl::SetWindowStyleFlag(style);
    // A button reads no text; with an input method it would stop showing its paint once focused.
    TlDropInputMethod(this);
    DoSetBitmap(bitmap, wxAnyButton::State_Normal);
    UpdateTextPlacement();
    SetInitialSize(size);
    return true;
}

void TlCcBitmapButton::SetSelected(bool selected)
{
    m_selected = selected;
    Refresh();
}

void TlCcBitmapButton::SetLabel(const wxString& label)
{
    m_hasLabel = true;
    if (HasFlag(wxBU_NOTEXT))
        wxControl::SetWindowStyleFlag(GetWindowStyleFlag() & ~wxBU_NOTEXT);
    wxControl::SetLabel(label);
    UpdateTextPlacement();
    InvalidateBestSize();
    Refresh();
}

bool TlCcBitmapButton::Enable(bool enable)
{
    if (!wxControl::Enable(enable))
        return false;
    Refresh();
    return true;
}

void TlCcBitmapButton::SetWindowStyleFlag(long style)
{
    wxControl::SetWindowStyleFlag(style);
    UpdateTextPlacement();
}

void TlCcBitmapButton::UpdateTextPlacement()
{
    switch (GetWindowStyleFlag() & sc_alignmentMask) {
    case wxBU_LEFT: m_bitmapPosition = wxLEFT; break;
    case wxBU_TOP: m_bitmapPosition = wxUP; break;
    case wxBU_RIGHT: m_bitmapPosition = wxRIGHT; break;
    case wxBU_BOTTOM: m_bitmapPosition = wxDOWN; break;
    default: m_bitmapPosition = wxALL; break;
    }
}

void TlCcBitmapButton::DoSetToolTipText(const wxString& tip)
{
    if (m_applyingToolTip)
        wxControl::DoSetToolTipText(tip);
    else
        m_toolTip = tip;
}

void TlCcBitmapButton::OnMouseEnter(wxMouseEvent& event)
{
    event.Skip();
    m_applyingToolTip = true;
    CocoaSetToolTip(this, m_toolTip);
    m_applyingToolTip = false;
}

void TlCcBitmapButton::SetDescriptionText(int alignment, const wxString& text)
{
    const bool changed = alignment != m_descriptionAlignment || text != m_descriptionText;
    m_descriptionAlignment = alignment;
    m_descriptionText = text;
    if (changed)
        Refresh();
}

void TlCcBitmapButton::DoSetBitmap(const wxBitmapBundle& bitmap, State state)
{
    m_handedIn[state] = bitmap;
    if (state == wxAnyButton::State_Normal) {
        // Made when first asked for: most buttons are never shown disabled, and converting every
        // toolbar and panel picture up front cost the dialog's start a noticeable part of its time.
        m_generatedDisabled = wxBitmap();
        m_generatedDisabledStale = true;
        InvalidateBestSize();
    }
    m_shown[state] = bitmap;
    Refresh();
}

wxBitmap TlCcBitmapButton::DoGetBitmap(State state) const
{
    const wxBitmap shown = m_shown[state].GetBitmapFor(this);
    if (state == wxAnyButton::State_Disabled && !shown.IsOk()) {
        if (m_generatedDisabledStale) {
            const wxBitmap normal = m_shown[wxAnyButton::State_Normal].GetBitmapFor(this);
            m_generatedDisabled = normal.IsOk()
                                      ? wxBitmap(normal.ConvertToImage().ConvertToGreyscale().ConvertToDisabled(225))
                                      : wxBitmap();
            m_generatedDisabledStale = false;
        }
        return m_generatedDisabled;
    }
    return shown;
}

wxBitmapBundle TlCcBitmapButton::GetUnscaledBitmap(State state) const
{
    const auto found = m_handedIn.find(state);
    if (found != m_handedIn.end())
        return found->second;
    const wxBitmapBundle shown(DoGetBitmap(state));
    m_handedIn[state] = shown;
    return shown;
}

void TlCcBitmapButton::EnforceSelectedState()
{
    if (m_selectedLookEnforced)
        return;
    m_selectedLookEnforced = true;
    m_savedNormal = GetUnscaledBitmap(wxAnyButton::State_Normal);
    m_savedFocus = GetUnscaledBitmap(wxAnyButton::State_Focused);
    m_savedPressed = GetUnscaledBitmap(wxAnyButton::State_Pressed);
    m_savedCurrent = GetUnscaledBitmap(wxAnyButton::State_Current);
    const wxBitmapBundle& look = m_savedPressed.IsOk() ? m_savedPressed : m_savedNormal;
    SetBitmapLabel(look);
    SetBitmapFocus(look);
    SetBitmapCurrent(look);
    Refresh();
}

void TlCcBitmapButton::UnEnforceSelectedState()
{
    if (!m_selectedLookEnforced)
        return;
    m_selectedLookEnforced = false;
    SetBitmapLabel(m_savedNormal);
    SetBitmapFocus(m_savedFocus);
    SetBitmapCurrent(m_savedCurrent);
    Refresh();
}

wxFont TlCcBitmapButton::GetDrawLabelFont(int kind) const
{
    wxFont font = GetFont();
    if (kind == DrawLabelFont_Bold || (kind == DrawLabelFont_BoldWhenSelected && m_selected))
        font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

wxSize TlCcBitmapButton::GetLabelSize() const
{
    if (!m_hasLabel)
        return wxSize(0, 0);
    wxClientDC dc(const_cast<TlCcBitmapButton*>(this));
    dc.SetFont(GetFont());
    const wxSize extent = dc.GetMultiLineTextExtent(GetLabelText());
    return wxSize(extent.GetWidth(), extent.GetHeight() + 10);
}

wxSize TlCcBitmapButton::DoGetBestSize() const
{
    // What a bitmap button needs: its normal bitmap, with room for a frame unless it has no border.
    const wxBitmap normal = DoGetBitmap(wxAnyButton::State_Normal);
    wxSize best = normal.IsOk() ? normal.GetLogicalSize() : wxSize(0, 0);
    if ((GetWindowStyleFlag() & wxBORDER_MASK) != wxBORDER_NONE)
        best.IncBy(8, 8);
    if (m_hasLabel) {
        const wxSize label = GetLabelSize();
        switch (GetWindowStyleFlag() & sc_alignmentMask) {
        case wxBU_LEFT:
        case wxBU_RIGHT:
            best.SetWidth(best.GetWidth() + label.GetWidth());
            best.SetHeight(std::max(best.GetHeight(), label.GetHeight()));
            break;
        case wxBU_TOP:
        case wxBU_BOTTOM: best.SetHeight(best.GetHeight() + label.GetHeight()); break;
        default: break;
        }
    }
    return best;
}

void TlCcBitmapButton::Click()
{
    if (m_toggleAllowed && IsEnabled())
        SetSelected(!m_selected);
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

void TlCcBitmapButton::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    if (!IsEnabled())
        return;
    if (!HasCapture())
        CaptureMouse();
    m_mouseDownInside = true;
    Refresh();
}

void TlCcBitmapButton::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (HasCapture())
        Refresh();  // the pressed look follows the pointer in and out
}

void TlCcBitmapButton::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    const bool wasDown = m_mouseDownInside;
    m_mouseDownInside = false;
    if (HasCapture())
        ReleaseMouse();
    Refresh();
    if (wasDown && IsEnabled() && wxRect(GetClientSize()).Contains(event.GetPosition()))
        Click();
}

void TlCcBitmapButton::OnKeyDown(wxKeyEvent& event)
{
    // Enter presses a focused button too, as it does the toolkit's; taken here, it does not reach
    // the dialog's default button.
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsEnabled() && !event.HasAnyModifiers())
        Click();
    else
        event.Skip();
}

void TlCcBitmapButton::OnFocusChange(wxFocusEvent& event)
{
    event.Skip();
    Refresh();  // the focus frame comes and goes
}

void TlCcBitmapButton::OnKeyUp(wxKeyEvent& event)
{
    // A focused button is pressed with the space bar, as the toolkit's buttons are.
    if (event.GetKeyCode() == WXK_SPACE && IsEnabled())
        Click();
    else
        event.Skip();
}

void TlCcBitmapButton::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    m_mouseDownInside = false;
    Refresh();
}

bool TlCcBitmapButton::IsPressedLook(const wxSize& size) const
{
    if (m_toggleAllowed && IsEnabled())
        return m_selected;
    const wxMouseState mouse = wxGetMouseState();
    return mouse.LeftIsDown() && wxRect(wxPoint(0, 0), size).Contains(ScreenToClient(mouse.GetPosition()));
}

void TlCcBitmapButton::OnPaint(wxPaintEvent& /*event*/)
{
    EnterDraw();
    struct ExitOnReturn {
        TlCcBitmapButton* button;
        ~ExitOnReturn() { button->ExitDraw(); }
    } exitDraw{this};

    const long alignment = GetWindowStyleFlag() & sc_alignmentMask;
    const wxSize size = alignment == wxBU_LEFT || alignment == wxBU_RIGHT ? GetBestSize() : GetSize();
    wxPaintDC window(this);
    const wxSize client = GetClientSize();
    if (client.GetWidth() <= 0 || client.GetHeight() <= 0)
        return;
    // Drawn into memory first: the faded label background reads pixels back, which a window does
    // not reliably give.
    wxBitmap picture(client, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        dc.SetFont(GetFont());
        Paint(dc, size);
    }
    window.DrawBitmap(picture, 0, 0);
}

void TlCcBitmapButton::Paint(wxDC& dc, const wxSize& size)
{
    const long style = GetWindowStyleFlag();
    const long alignment = style & sc_alignmentMask;
    const bool enabled = IsEnabled();
    const bool pressed = IsPressedLook(size);
    const wxBorder border = GetBorder();

    const wxBrush highlight(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    if (border == wxBORDER_RAISED) {
        dc.SetPen(*wxLIGHT_GREY_PEN);
        dc.SetBrush(!enabled ? *wxLIGHT_GREY_BRUSH : pressed ? highlight : *wxWHITE_BRUSH);
        dc.DrawRoundedRectangle(2, 2, size.GetWidth() - 4, size.GetHeight() - 4, 5);
    } else if ((style & wxBORDER_MASK) != wxBORDER_NONE) {
        dc.SetPen(enabled ? *wxGREY_PEN : *wxLIGHT_GREY_PEN);
        dc.SetBrush(pressed ? highlight : *wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
    }

    wxBitmap bitmap;
    const wxBitmap normal = DoGetBitmap(wxAnyButton::State_Normal);
    if (enabled && !pressed) {
        bitmap = normal;
    } else if (enabled) {
        bitmap = DoGetBitmap(wxAnyButton::State_Pressed);
        if (!bitmap.IsOk() && normal.IsOk())
            bitmap = normal.ConvertToDisabled(10);
    } else if (normal.IsOk()) {
        bitmap = normal.ConvertToDisabled(230);
    }
    const wxSize b = bitmap.IsOk() ? bitmap.GetLogicalSize() : wxSize(0, 0);

    int x = Half(size.GetWidth() - b.GetWidth());
    if (alignment == wxBU_RIGHT)
        x = size.GetWidth() - b.GetWidth();
    else if (alignment == wxBU_LEFT)
        x = 0;
    int y = Half(size.GetHeight() - b.GetHeight());
    if (alignment == wxBU_TOP)
        y = border == wxBORDER_RAISED ? 6 : (style & wxBORDER_MASK) != wxBORDER_NONE ? 3 : 0;
    else if (alignment == wxBU_BOTTOM)
        y = size.GetHeight() - b.GetHeight() - (border == wxBORDER_RAISED ? 8 : 0);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, y, true);

    DrawLabelOf(dc, size, alignment, b, enabled);
    DrawFocusFrame(dc, enabled);
}

void TlCcBitmapButton::DrawFocusFrame(wxDC& dc, bool enabled)
{
    if (!HasFocus())
        return;
    // Where the keyboard is: a dotted frame just inside the button, as the toolkit's own buttons
    // show it, drawn over picture and label alike.
    wxPen frame(enabled ? *wxBLACK : wxColour(128, 128, 128), 1, wxPENSTYLE_DOT);
    dc.SetPen(frame);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxSize client = GetClientSize();
    if (client.GetWidth() > 2 * sc_focusInset && client.GetHeight() > 2 * sc_focusInset)
        dc.DrawRectangle(sc_focusInset, sc_focusInset, client.GetWidth() - 2 * sc_focusInset,
                         client.GetHeight() - 2 * sc_focusInset);
}

void TlCcBitmapButton::DrawLabelOf(wxDC& dc, const wxSize& size, long alignment, const wxSize& b, bool enabled)
{
    if (!m_hasLabel)
        return;
    const wxString label = GetLabelText();
    const wxSize t = dc.GetTextExtent(label);
    int textX = Half(size.GetWidth() - t.GetWidth());
    if (alignment == wxBU_LEFT)
        textX = size.GetWidth() - t.GetWidth();
    else if (alignment == wxBU_RIGHT)
        textX = Half(size.GetWidth() - b.GetWidth() - t.GetWidth());
    int textY = Half(size.GetHeight() - t.GetHeight());
    if (alignment == wxBU_TOP)
        textY = Half(size.GetHeight() - b.GetHeight() - t.GetHeight()) + b.GetHeight();
    else if (alignment == wxBU_BOTTOM)
        textY = Half(size.GetHeight() - b.GetHeight() - t.GetHeight());
    dc.SetTextForeground(enabled ? *wxBLACK : wxColour(128, 128, 128));

    if (t.GetWidth() <= size.GetWidth()) {
        // Centred as drawn: a selected button's bold label is wider than the plain one measured.
        const wxFont drawn = GetDrawLabelFont(DrawLabelFont_BoldWhenSelected);
        if (drawn != dc.GetFont() && alignment != wxBU_LEFT && alignment != wxBU_RIGHT) {
            dc.SetFont(drawn);
            textX = std::max(0, Half(size.GetWidth() - dc.GetTextExtent(label).GetWidth()));
        }
        DrawLabel(&dc, 0, textX, textY);
        return;
    }
    const wxSize m = GetMultiLinedLabelSize(this, DrawLabelFont_BoldWhenSelected);
    int top = Half(size.GetHeight() - b.GetHeight() - m.GetHeight());
    if (alignment == wxBU_TOP)
        top += b.GetHeight();
    DrawMultiLineLabel(&dc, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL,
                       wxRect(GetClientAreaOrigin().x, top, size.GetWidth(), m.GetHeight()));
}

void TlCcBitmapButton::DrawLabel(wxDC* dc, int /*unused*/, int x, int y, const wxFont* font) const
{
    if (dc == nullptr)
        return;
    dc->SetFont(font != nullptr ? *font : GetDrawLabelFont(DrawLabelFont_BoldWhenSelected));
    dc->DrawText(GetLabelText(), x, y);
}

wxSize TlCcBitmapButton::GetMultiLinedLabelSize(const TlCcBitmapButton* button, int kind)
{
    if (button == nullptr)
        return wxSize(0, 0);
    wxClientDC dc(const_cast<TlCcBitmapButton*>(button));
    dc.SetFont(button->GetDrawLabelFont(DrawLabelFont_Bold));
    const wxString wrapped = TlWrap(&dc, button->GetLabelText(), ClampedWidth(button->GetClientSize().GetWidth()), TlWrapFlags_t());
    dc.SetFont(button->GetDrawLabelFont(kind));
    return dc.GetMultiLineTextExtent(wrapped);
}

int TlCcBitmapButton::GetDrawnContentHeight() const
{
    // The picture's room as it is drawn here, from its size alone: a layout's picture is decoded
    // when first drawn, and the tool strip measures all its buttons before any is drawn (most are
    // scrolled out of view).
    const wxBitmapBundle& normal = m_shown[wxAnyButton::State_Normal];
    const int picture = normal.IsOk() ? normal.GetPreferredLogicalSizeFor(this).GetHeight() : 0;
    const wxString label = GetLabelText();
    if (!m_hasLabel || label.empty())
        return picture;
    wxClientDC dc(const_cast<TlCcBitmapButton*>(this));
    dc.SetFont(GetFont());
    if (dc.GetTextExtent(label).GetWidth() > GetClientSize().GetWidth())
        return picture + GetMultiLinedLabelSize(this, DrawLabelFont_Bold).GetHeight();
    dc.SetFont(GetDrawLabelFont(DrawLabelFont_Bold));
    return picture + dc.GetMultiLineTextExtent(label).GetHeight();
}

void TlCcBitmapButton::DrawMultiLineLabel(wxDC* dc, int /*unused*/, int alignment, const wxRect& rect) const
{
    if (dc == nullptr)
        return;
    dc->SetFont(GetDrawLabelFont(DrawLabelFont_Bold));
    const wxString wrapped = TlWrap(dc, GetLabelText(), ClampedWidth(rect.GetWidth()), TlWrapFlags_t());
    const wxSize e = dc->GetMultiLineTextExtent(wrapped);
    wxArrayString lines;
    for (const wxString& line : wxSplit(wrapped, '\n', '\0'))
        if (!line.empty())
            lines.push_back(line);

    const double d = lines.size() < 2 ? 1.0 : 2.0;
    int y = static_cast<int>(std::lround((rect.GetBottom() - e.GetHeight() - rect.GetTop()) / d)) + rect.GetTop();
    if ((alignment & wxALIGN_BOTTOM) != 0)
        y = rect.GetBottom() - e.GetHeight();

    dc->SetFont(GetDrawLabelFont(DrawLabelFont_BoldWhenSelected));
    const wxColour background = GetBackgroundColour();
    const auto fade = [](unsigned char back, unsigned char pixel) {
        return static_cast<unsigned char>(back - (back - pixel) / 3);
    };
    // Pixels are read only where the paint may draw: the toolkit's paint surface covers the exposed
    // area alone, and reading beyond it reads beyond the surface's memory.
    wxRect readable(wxPoint(0, 0), dc->GetSize());
    wxCoord clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
    dc->GetClippingBox(&clipX, &clipY, &clipWidth, &clipHeight);
    if (clipWidth > 0 && clipHeight > 0)
        readable.Intersect(wxRect(clipX, clipY, clipWidth, clipHeight));
    for (const wxString& line : lines) {
        const wxSize l = dc->GetTextExtent(line);
        const int x = rect.GetLeft() + static_cast<int>(std::lround((rect.GetRight() - rect.GetLeft() - l.GetWidth()) * 0.5));
        for (int py = y; py < y + l.GetHeight(); ++py) {
            for (int px = x; px < x + l.GetWidth(); ++px) {
                if (!readable.Contains(px, py))
                    continue;
                wxColour pixel;
                if (!dc->GetPixel(px, py, &pixel))
                    continue;
                dc->SetPen(wxPen(wxColour(fade(background.Red(), pixel.Red()), fade(background.Green(), pixel.Green()),
                                          fade(background.Blue(), pixel.Blue())),
                                 1, wxPENSTYLE_SOLID));
                dc->DrawPoint(px, py);
            }
        }
        dc->DrawText(line, x, y);
        y += l.GetHeight();
    }
}

wxIMPLEMENT_DYNAMIC_CLASS(TlCcBitmapButtonXmlHandler, wxXmlResourceHandler);

TlCcBitmapButtonXmlHandler::TlCcBitmapButtonXmlHandler()
{
    XRC_ADD_STYLE(wxBU_LEFT);
    XRC_ADD_STYLE(wxBU_TOP);
    XRC_ADD_STYLE(wxBU_RIGHT);
    XRC_ADD_STYLE(wxBU_BOTTOM);
    XRC_ADD_STYLE(wxBU_EXACTFIT);
    XRC_ADD_STYLE(wxBU_NOTEXT);
    XRC_ADD_STYLE(wxBU_AUTODRAW);
    AddWindowStyles();
}

bool TlCcBitmapButtonXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "TlCcBitmapButton");
}

namespace {

// A layout's PNG picture, decoded when it is first drawn or asked for: most state pictures (focus,
// selected, the toolbar's buttons scrolled out of view) are never drawn in a session, and
// decoding all of them held nearly a megabyte from the dialog's start on. Its size comes from the
// file's header, so layouts measure the button as before.
class LazyPicture : public wxBitmapBundleImpl {
public:
    LazyPicture(const wxString& location, const wxSize& size) : m_location(location), m_size(size) {}

    wxSize GetDefaultSize() const override { return m_size; }
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override
    {
        return scale == 1.0 ? m_size : Decoded().GetPreferredBitmapSizeAtScale(scale);
    }
    wxBitmap GetBitmap(const wxSize& size) override { return Decoded().GetBitmap(size); }

private:
    // The picture as the layout loader makes it: decoded whatever its type, one bitmap.
    const wxBitmapBundle& Decoded() const
    {
        if (!m_tried) {
            m_tried = true;
            const std::unique_ptr<wxFSFile> file(wxFileSystem().OpenFile(m_location, wxFS_READ | wxFS_SEEKABLE));
            wxImage image;
            if (file != nullptr && file->GetStream() != nullptr)
                image.LoadFile(*file->GetStream());
            if (image.IsOk())
                m_decoded = wxBitmapBundle::FromBitmap(wxBitmap(image));
        }
        return m_decoded;
    }

    wxString m_location;
    wxSize m_size;
    mutable bool m_tried = false;
    mutable wxBitmapBundle m_decoded;
};

// The size in a PNG file's header; wxDefaultSize when the bytes do not start a PNG file.
wxSize PngSize(wxInputStream& stream)
{
    unsigned char header[24] = {};
    if (!stream.ReadAll(header, sizeof header))
        return wxDefaultSize;
    static const unsigned char sc_signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (!std::equal(std::begin(sc_signature), std::end(sc_signature), header))
        return wxDefaultSize;
    const auto at = [&](int i) {
        return static_cast<long>(header[i]) << 24 | header[i + 1] << 16 | header[i + 2] << 8 | header[i + 3];
    };
    const long width = at(16);
    const long height = at(20);
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF)
        return wxDefaultSize;
    return wxSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

wxBitmapBundle TlCcBitmapButtonXmlHandler::GetStatePicture(const wxString& param, const wxArtClient& client)
{
    // Art-provider pictures, several files, and files that are no PNG load at once, as the loader
    // loads them (with its messages for a file that does not load).
    const wxXmlNode* const node = GetParamNode(param);
    if (node != nullptr && !node->HasAttribute("stock_id")) {
        const wxString path = GetFilePath(node);
        if (!path.empty() && path.find(';') == wxString::npos) {
            const std::unique_ptr<wxFSFile> file(GetCurFileSystem().OpenFile(path, wxFS_READ | wxFS_SEEKABLE));
            if (file != nullptr && file->GetStream() != nullptr) {
                const wxSize size = PngSize(*file->GetStream());
                if (size != wxDefaultSize)
                    return wxBitmapBundle::FromImpl(std::make_unique<LazyPicture>(file->GetLocation(), size).release());
            }
        }
    }
    return GetBitmapBundle(param, client);
}

wxObject* TlCcBitmapButtonXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(button, TlCcBitmapButton)
    button->Create(m_parentAsWindow, GetID(), GetStatePicture("bitmap", wxART_BUTTON), GetPosition(), GetSize(),
                   GetStyle("style"), wxDefaultValidator, GetName());
    if (GetParamNode("selected") != nullptr)
        button->SetBitmapPressed(GetStatePicture("selected"));
    if (GetParamNode("focus") != nullptr)
        button->SetBitmapFocus(GetStatePicture("focus"));
    if (GetParamNode("disabled") != nullptr)
        button->SetBitmapDisabled(GetStatePicture("disabled"));
    SetupWindow(button);
    return button;
}
