#pragma once
// Pictures of windows as the test X server shows them, kept with the test output so that a person
// can look at what a GUI test built.

#include <string>

class wxWindow;

// Handles the pending events (sizes and repaints arrive late under GTK), then writes the window's
// client area as a PNG into the build tree's screenshots/ folder, named after the test program and
// the name given ("<program>_<name>.png"); a null window means the whole screen (a pop-up belongs
// to no window of ours). The file's path, or the empty text (with a test failure) for an unshown
// window or a picture that cannot be read or written. A name may hold folders ("en_GB/main"),
// made when the picture is written.
std::string PdSaveScreenshot(wxWindow* window, const std::string& name);

// The rectangle of the screen, cut to the screen, as PdSaveScreenshot writes its pictures: for a
// window of another process. Nothing is settled first: that process has painted it already.
std::string PdSaveScreenArea(int x, int y, int width, int height, const std::string& name);

// Where PdSaveScreenshot puts the picture of that name.
std::string PdScreenshotPath(const std::string& name);

// The folder the pictures go to.
std::string PdScreenshotFolder();
