#pragma once
// The one window a scrolled window moves when it scrolls, holding what the layout put into the
// scrolled window. wxWidgets (3.2.2) moves every child of a scrolled window's client area when it
// scrolls, hidden children too, and the toolkit refuses an allocation for a hidden widget with a
// critical message each time: a hidden row of a scrolling page, a hidden panel of the panel area,
// a hidden toolbar button each cost one per scroll step. Inside a holder that is always shown they
// move with it, untouched.

class wxScrolledWindow;
class wxSizer;
class wxWindow;

// The holder of the scrolled window's content, made the first time it is asked for: the window's
// children and its sizer move into it (in their order, so the keyboard's order stays), and the
// scrolled window holds it alone, stretched over the window's width and as high as its content
// needs, which is what the window scrolls through.
wxWindow& TlHoldScrolledContent(wxScrolledWindow& scrolled);

// The holder made for the window (a child of it), or null.
wxWindow* TlScrolledContentHolder(const wxWindow& scrolled);

// The notebook pages below `window` that scroll show their bar beside their rows, so that a page cut
// at its bottom says that it scrolls, bring a control that takes the keyboard focus into view, and
// hold their content (above), laid out at the size it needs. (A panel area keeps GTK's overlay bar:
// a panel there has the area's whole width, which its columns are laid out to.)
void TlPrepareScrollingPages(wxWindow& window);
