#pragma once
// The natural size of a static text's label, and the width of a combo box's shown value, measured
// with the text layout of their native views.

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxFont;
class wxStaticText;
class wxWindow;

// Which bounds of the static text's own frame are opened up when it is measured.
enum PdCellSizeType_e { PdCellSize_Width = 0, PdCellSize_Height = 1, PdCellSize_Both = 2, PdCellSize_Neither = 3 };

// The size the text needs on one layout in the static text's font, rounded up to whole pixels;
// 0 x 0 without a native view.
wxSize CocoaGetCellSizeForText(const wxStaticText* control, const wxString& text);

// The size the text takes on one line in the font, as a label of the window's native view lays it
// out, rounded up to whole pixels; 0 x 0 without a native view or a valid font. Line feeds are not
// breaks here: the text is measured as it stands.
wxSize CocoaGetTextSize(const wxWindow* window, const wxFont& font, const wxString& text);

// The size of the static text's own label laid out in its frame with the given bounds opened up:
// an open width lays it out unwrapped, a bounded one wraps it at the frame's width, and a bounded
// height cuts it at the frame's height. 0 x 0 without a native view.
wxSize CocoaGetCellSize(const wxStaticText* control, PdCellSizeType_e type);
// The same in the font given, which the caller knows to be the control's (asking the control for a
// font it was never given costs a style lookup).
wxSize CocoaGetCellSize(const wxStaticText* control, PdCellSizeType_e type, const wxFont& font);

// The size the static text's label takes as GTK lays it out to draw it at the control's present
// width: the widest of its lines and their height. Where GTK wraps the label, a word wider than
// the control stays whole, so the width can exceed the control's; a label GTK ellipsizes counts
// whole, unwrapped. 0 x 0 without a native view.
wxSize TlGetDrawnLabelSize(const wxStaticText* control);

// The lines of the window's label as GTK lays them out to draw them, joined by line feeds: a
// static text's at the control's present width (as TlGetDrawnLabelSize measures it), a check
// box's or radio button's as its label draws beside the indicator. Empty without a native view or
// for a window without such a label.
wxString TlGetDrawnLabelLines(const wxWindow* control);

// What a combo box (a wxChoice's or a wxComboBox's GTK view) shows of a value on its face: the
// width GTK gives the shown text (its cell view's text cell less the cell's padding and the cells
// beside it, or its entry's text area), and the width the text takes there on one line in the font
// GTK draws it in, rounded up to whole pixels. A text that needs more than the room is ellipsized
// or cut. Both -1 without a native view or for a window that is no combo box.
struct TlComboBoxValueWidths {
    int room = -1;
    int needs = -1;
};
TlComboBoxValueWidths TlGetComboBoxValueWidths(const wxWindow* control, const wxString& text);

// A width at which a choice's face shows the widest of its values whole, with a few pixels to
// spare at most: the widest value as TlGetComboBoxValueWidths measures it, plus what the face and
// the control around it take beside the shown text (the arrow, the frame, the text cell's padding).
// -1 without a native view, for a window that is no choice, or for a choice without values.
int TlGetChoiceWidthForWidestValue(const wxWindow* control);
