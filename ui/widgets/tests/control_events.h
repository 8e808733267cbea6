#pragma once
// What the controls' GUI tests share beyond the capture: real pointer input through the X server,
// the event loop run until what the input should cause has happened, and the embedded pictures.

// The waits for the idle these tests make after their steps (RunUntilIdle, sc_stepIdleDeadline)
// come with it.
#include "tests/support/gui/gui_test_environment.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/window.h>

#include <functional>
#include <vector>

// Runs the event loop until the condition holds or about two seconds have passed; its last answer.
bool YieldUntil(const std::function<bool()>& condition);

// Moves the pointer over the window's centre (or the point in its client area) and waits until it
// is there and what its arrival caused (leave, enter, motion, their repaints) has been handled; the
// button helpers likewise wait for the press or release and its handling.
void MovePointerTo(wxWindow* window);
void MovePointerTo(wxWindow* window, const wxPoint& client);
void PressLeft();
void ReleaseLeft();
void ClickLeft();

// A bitmap of one colour, without alpha.
wxBitmap SolidBitmap(int width, int height, const wxColour& colour);
// A captured pixel of a window (CaptureWindow's rows).
wxColour PixelAt(const std::vector<wxColour>& pixels, const wxWindow* window, int x, int y);

// The preview set's images, for TlLoadImage: the PNG and image XRC handlers and the set, registered
// once per program.
void EnsurePreviewImages();
// The dialog set's images and the bitmap button's XRC handler, registered once per program.
void EnsureDialogImages();
