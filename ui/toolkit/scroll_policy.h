#pragma once
// Scrolled views without scroll bars that still scroll.

#include "ui/toolkit/native_view.h"

// Hides the view's scroll bars and keeps its virtual size to scroll through: GTK's external policy
// (wxWidgets' "never" makes GTK size the view to its content, laying the content out squeezed into
// the visible width). False, with nothing done, for a null view or one that is no scrolled window.
bool TlHideScrollBarsKeepScrolling(TlNativeView view);
