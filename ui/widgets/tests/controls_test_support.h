#pragma once
// What the controls' GUI tests share.

#include "tests/support/gui/gui_test_environment.h"

#include <wx/colour.h>
#include <wx/window.h>

#include <vector>

// The window's client area as shown on the screen, row by row, after it has repainted; empty when
// it cannot be read.
std::vector<wxColour> CaptureWindow(wxWindow* window);
