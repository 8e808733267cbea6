#pragma once
// Check boxes, radio buttons and spin buttons laid out as high as their text. The dialog's layouts
// give a check box or radio button the height of its label text (at least 18) and a spin button the
// height of the text field beside it; the theme gives these views padding above and below their
// content and minimum heights that ask for more (22 for a one-line check box, 34 for a spin button),
// and GTK complains of every allocation below its minimum while it squeezes the content in.

#include "ui/toolkit/native_view.h"

// Takes the theme's padding above and below the view's content and its minimum heights off the
// view (its own parts included), so that it asks for no more than its text and indicator or arrows
// need, and is drawn whole in the height the layout gives it. Once per view; nothing for null or a
// view of another kind.
void TlFitViewToTextHeight(TlNativeView view);

// Whether the view was fitted so; false for null.
bool TlIsViewFittedToTextHeight(TlNativeView view);
