#pragma once
// Scrolled views without scroll bars that still scroll, and scrolled views whose bars show beside
// their content.

#include "ui/toolkit/native_view.h"

// Hides the view's scroll bars and keeps its virtual size to scroll through: GTK's external policy
// (wxWidgets' "never" makes GTK size the view to its content, laying the content out squeezed into
// the visible width). False, with nothing done, for a null view or one that is no scrolled window.
bool TlHideScrollBarsKeepScrolling(TlNativeView view);

// Shows the view's scroll bars beside its content whenever it has more to scroll to, instead of
// GTK's overlay indicators, which show only while the pointer moves over the view, so that a view
// cut at its edge says that it scrolls and no bar covers the content's edge. False, with nothing
// done, for a null view or one that is no scrolled window.
bool TlShowScrollBarsBesideContent(TlNativeView view);

class wxWindow;

// Scrolls the scrolled window so that a control inside it that takes the keyboard focus shows
// whole, with the row around it where that fits, each time the focus moves in its top-level window.
// wxWidgets does so only for the controls whose focus it is told of, which on GTK leaves out the
// choices (their button takes the focus). False, with nothing done, for a null window, one that
// does not scroll vertically or one that is not yet in a top-level window.
bool TlScrollFocusIntoView(wxWindow* scrolled);
