#pragma once
// Keeps a picture of a window as the screen shows it, for a person to look at after the run.

#include <string>

class wxWindow;

// Lets the window repaint (and the theme's fades end), then saves its whole area, frame decorations
// left out, as "<name>.png" in the test artifacts folder (PD_TEST_ARTIFACTS when set, else the
// build tree's test_artifacts/), which it makes when missing. The file's path, or empty when the
// picture could not be taken or saved.
std::string PdSaveScreenshot(wxWindow* window, const std::string& name);
