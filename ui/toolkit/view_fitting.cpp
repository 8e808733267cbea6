/*
 * Fits wx windows to what GTK measures for the native widgets behind them. SizeToFit looks up the
 * window of a native view, gives a control its natural size, passes a button's width through
 * TlFittedButtonWidth and then applies the offset. The helpers above it turn a window's variant
 * and border style into the size and bezel that the width rule takes. Nothing is kept between
 * calls, so the result depends on the window as it is now.
 */
#include "ui/toolkit/view_fitting.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double sc_roundedExtraWidth = 12;
constexpr double sc_roundedMinimumWidth = 96;
constexpr double sc_texturedExtraWidth = 4;
constexpr double sc_multiLineExtraWidth = 0.9;

// The wx window variant is the control size of the maker's layouts.
TlControlSize_e ControlSizeOf(const wxWindow& window)
{
    switch (window.GetWindowVariant()) {
    case wxWINDOW_VARIANT_SMALL:
        return TlControlSize_Small;
    case wxWINDOW_VARIANT_MINI:
        return TlControlSize_Mini;
    default:
        return TlControlSize_Regular;
    }
}

// A push button with a border is drawn rounded; a borderless one is not.
TlButtonBezel_e BezelOf(const wxButton& button)
{
    return button.HasFlag(wxBORDER_NONE) ? TlButtonBezel_Other : TlButtonBezel_Rounded;
}

wxSize NaturalSize(wxWindow& window)
{
    GtkRequisition natural{};
    gtk_widget_get_preferred_size(window.GetHandle(), nullptr, &natural);
    return wxSize(natural.width, natural.height);
}

}  // namespace

double TlFittedButtonWidth(TlButtonBezel_e bezel, TlControlSize_e size, bool titleHasLineBreak, double fittedWidth)
{
    // The extra is added before the minimum is applied: 80 gives max(92, 96) = 96, while 90 gives
    // 102.
    if (bezel == TlButtonBezel_Rounded && size == TlControlSize_Regular)
        return std::max(fittedWidth + sc_roundedExtraWidth, sc_roundedMinimumWidth);
    if (bezel == TlButtonBezel_TexturedRounded && size == TlControlSize_Regular)
        return fittedWidth + sc_texturedExtraWidth;
    // Small and mini rounded buttons end here too: 70 stays 70, or becomes 70.9 with a line break
    // in the title.
    return titleHasLineBreak ? fittedWidth + sc_multiLineExtraWidth : fittedWidth;
}

wxSize TlGetViewMinimumSize(TlNativeView view)
{
    if (view == nullptr || !GTK_IS_WIDGET(view))
        return wxSize(0, 0);
    GtkRequisition minimum{};
    gtk_widget_get_preferred_size(GTK_WIDGET(view), &minimum, nullptr);
    return wxSize(minimum.width, minimum.height);
}

void CocoaForceAquaMode(TlNativeView /*view*/)
{
}

TlSizeF SizeToFit(TlNativeView view, TlPointF offset)
{
    wxWindow* window = TlFindWindowOfView(view);
    if (window == nullptr)
        return TlSizeF();
    // Taken before any resizing, because the returned change is measured against it.
    const wxRect remembered = window->GetRect();

    wxRect fitted = remembered;
    const auto* textField = dynamic_cast<const wxTextCtrl*>(window);
    const bool keepsSize = textField != nullptr && textField->IsEditable();
    // A read-only text field is fitted like other controls; only an editable one is left out.
    if (!keepsSize && dynamic_cast<wxControl*>(window) != nullptr) {
        fitted.SetSize(NaturalSize(*window));
        window->SetSize(fitted.GetSize());
        // Read back, since the window may settle on another size than the one asked for.
        fitted = window->GetRect();
    }

    // Kept as a double so that the 0.9 survives: a width of 70.9 is set as 71, but from an old
    // width of 60 the reported change is 10.9.
    double newWidth = fitted.width;
    if (const auto* button = dynamic_cast<const wxButton*>(window))
        newWidth = TlFittedButtonWidth(BezelOf(*button), ControlSizeOf(*button), button->GetLabel().Contains("\n"),
                                       fitted.width);

    const wxRect frame(fitted.x + static_cast<int>(std::lround(offset.x)),
                       fitted.y + static_cast<int>(std::lround(offset.y)), static_cast<int>(std::ceil(newWidth)),
                       fitted.height);
    // Compared with the fitted frame, not the remembered one, because the fitted size is already
    // set.
    if (frame != fitted)
        window->SetSize(frame);
    return TlSizeF{newWidth - remembered.width, static_cast<double>(fitted.height - remembered.height)};
}
