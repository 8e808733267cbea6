#pragma once

class wxDC;
class wxRect;

// Draws the arrows of a borderless pop-up button filling the rectangle, with the native theme.
void DrawPopUpArrows(wxDC& dc, const wxRect& rect);
