#pragma once
// wxWidgets under GTK tells a child window only of changes of its size; a window moved by its
// sizer without changing size hears nothing. This lets its moves arrive as wxEVT_MOVE too, as on
// the other ports, for code that keeps something beside the window.

class wxWindow;

// From now on a change of the window's place sends it a move event. Asked again for the same window
// it changes nothing; null or a window without its native widget does nothing.
void TlSendMoveEvents(wxWindow* window);
