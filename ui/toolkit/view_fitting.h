#pragma once
// Fitting a native view to its content, with the widths the maker's dialogs give buttons.

#include "ui/toolkit/native_view.h"

struct TlPointF {
    double x = 0;
    double y = 0;
};
struct TlSizeF {
    double width = 0;
    double height = 0;
};

// The button kinds whose fitted width is adjusted.
enum TlButtonBezel_e { TlButtonBezel_Other = 0, TlButtonBezel_Rounded = 1, TlButtonBezel_TexturedRounded = 11 };
enum TlControlSize_e { TlControlSize_Regular = 0, TlControlSize_Small = 1, TlControlSize_Mini = 2 };

// A rounded regular-size button: 12 more, at least 96; a textured rounded regular-size one: 4
// more; any other: 0.9 more when its title has a line break, else unchanged.
double TlFittedButtonWidth(TlButtonBezel_e bezel, TlControlSize_e size, bool titleHasLineBreak, double fittedWidth);

// The light appearance is the only one the GTK port draws the dialog in: nothing to do.
void CocoaForceAquaMode(TlNativeView view);

// The least room the toolkit draws the view in, as it measures it now (its text, font and theme);
// (0, 0) for null.
wxSize TlGetViewMinimumSize(TlNativeView view);

// Sizes a control to its natural size (an editable text field keeps its size, a view that is no
// control keeps its frame), widens a button by TlFittedButtonWidth, and moves the view by
// `offset`. Returns the change of width and height. Frames are whole pixels here, so a fractional
// width is set rounded up while the change reports it exactly.
TlSizeF SizeToFit(TlNativeView view, TlPointF offset);
