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
