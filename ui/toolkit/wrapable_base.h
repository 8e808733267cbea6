#pragma once
// Text wrapping for button titles and view fitting, as the maker's dialog layouts call them.

#include "ui/toolkit/native_view.h"
#include "ui/toolkit/view_fitting.h"

#include <wx/font.h>
#include <wx/string.h>

class CocoaWrapableBase {
public:
    // The text with its line breaks removed and new ones put after each line that a layout of
    // `width` pixels in `font` ends (trailing spaces stay on their line).
    static wxString wrapString(const wxString& text, double width, const wxFont& font);
    // SizeToFit of the view, not moved.
    static TlSizeF sizeToFitView(TlNativeView view);
    // Wraps the button's title to the width its frame leaves for the title, sets and returns it.
    // A button of width 0 or less (or no button) gives "" and keeps its title.
    static wxString wrapButtonTitleForWidth(TlNativeView button);
};
