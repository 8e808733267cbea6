#pragma once
// A user's mouse and keyboard for windows of another process: events made by the X server's test
// extension, which reach the program under the pointer (or holding the grab) as a person's would.
// Each action returns once the X server has handled its events; what the program does with them
// follows when that program next reads its events.

#include <memory>
#include <string>

class PdXTestInput {
public:
    // On this process's display ($DISPLAY); IsOpen() tells whether the server has the extension.
    PdXTestInput();
    ~PdXTestInput();
    PdXTestInput(const PdXTestInput&) = delete;
    PdXTestInput& operator=(const PdXTestInput&) = delete;

    bool IsOpen() const;

    // The X window id of the top-level window at that point of the screen (there is no window
    // manager: a child of the root window); 0 when none is there.
    unsigned long TopLevelAt(int x, int y);
    // The keyboard given to the top-level window at that point of the screen, as a window manager
    // gives it to the window a user clicks on (there is none here); false when no window is there.
    bool FocusTopLevelAt(int x, int y);
    // The pointer moved there, as a user rests it on a window to read its tooltip.
    void Move(int x, int y);
    // The pointer moved there and the left button pressed and released.
    void Click(int x, int y);
    // The wheel turned one notch away from the user (up) or towards the user, at the pointer.
    void Wheel(int x, int y, bool up);
    // A key pressed and released, by its X key symbol name ("Return", "Escape", "Down", "Tab").
    // False for a name the keyboard map does not have.
    bool Key(const std::string& keySymbol);
    // The pointer into the screen's far corner, away from every window that shows a hover look or a
    // tooltip.
    void ParkPointer();

private:
    struct Display_t;
    std::unique_ptr<Display_t> m_display;
};
