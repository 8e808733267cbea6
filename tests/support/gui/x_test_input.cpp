/*
 * Sends synthetic pointer and key events to the X server through its XTest extension. The
 * constructor opens the connection and records whether the extension is there; the actions check
 * this through IsOpen() and do nothing when it fails. They share that one connection and finish
 * with XSync, because Xlib otherwise keeps requests in a buffer.
 */
#include "tests/support/gui/x_test_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// Owns the connection and closes it on destruction. Defined here so that the header needs no Xlib
// includes.
struct PdXTestInput::Display_t {
    ::Display* display = nullptr;
    bool hasExtension = false;

    ~Display_t()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
};

namespace {

constexpr unsigned int sc_leftButton = 1;
// X's core protocol has no wheel event: a notch is a press and release of button 4 or 5.
constexpr unsigned int sc_wheelUp = 4;
constexpr unsigned int sc_wheelDown = 5;

}  // namespace

// The Display_t exists even when the connection fails, so IsOpen() can look into it without a null
// check.
PdXTestInput::PdXTestInput() : m_display(std::make_unique<Display_t>())
{
    m_display->display = XOpenDisplay(nullptr);
    if (m_display->display == nullptr)
        return;
    int event = 0, error = 0, major = 0, minor = 0;
    m_display->hasExtension = XTestQueryExtension(m_display->display, &event, &error, &major, &minor) == True;
}

// Defaulted here, where Display_t is complete, as unique_ptr needs to delete it.
PdXTestInput::~PdXTestInput() = default;

bool PdXTestInput::IsOpen() const
{
    return m_display->display != nullptr && m_display->hasExtension;
}

unsigned long PdXTestInput::TopLevelAt(int x, int y)
{
    if (!IsOpen())
        return 0;
    ::Display* display = m_display->display;
    const Window root = DefaultRootWindow(display);
    Window top = 0;
    int childX = 0, childY = 0;
    // Translating from the root to itself leaves the point unchanged; the call is made for its
    // last result, the root's mapped child at that point, which is 0 when there is none.
    if (!XTranslateCoordinates(display, root, root, x, y, &childX, &childY, &top))
        return 0;
    return top;
}

bool PdXTestInput::FocusTopLevelAt(int x, int y)
{
    // Also covers a closed connection, for which TopLevelAt returns 0.
    const unsigned long top = TopLevelAt(x, y);
    if (top == 0)
        return false;
    ::Display* display = m_display->display;
    XSetInputFocus(display, top, RevertToParent, CurrentTime);
    XSync(display, False);
    return true;
}

void PdXTestInput::Click(int x, int y)
{
    if (!IsOpen())
        return;
    ::Display* display = m_display->display;
    // The move on its own first: the toolkit sees the pointer enter the button before the press.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, sc_leftButton, True, CurrentTime);
    XTestFakeButtonEvent(display, sc_leftButton, False, CurrentTime);
    XSync(display, False);
}

void PdXTestInput::Move(int x, int y)
{
    if (!IsOpen())
        return;
    ::Display* display = m_display->display;
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
}

void PdXTestInput::Wheel(int x, int y, bool up)
{
    if (!IsOpen())
        return;
    ::Display* display = m_display->display;
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    const unsigned int button = up ? sc_wheelUp : sc_wheelDown;
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
}

bool PdXTestInput::Key(const std::string& keySymbol)
{
    if (!IsOpen())
        return false;
    ::Display* display = m_display->display;
    const KeySym symbol = XStringToKeysym(keySymbol.c_str());
    // Two lookups can fail: the name may be no key symbol, or the symbol may be on no key of the
    // current map. Either way the code is 0, which is no valid key.
    const KeyCode code = symbol != NoSymbol ? XKeysymToKeycode(display, symbol) : 0;
    if (code == 0)
        return false;
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    return true;
}

void PdXTestInput::ParkPointer()
{
    if (!IsOpen())
        return;
    ::Display* display = m_display->display;
    const Screen* screen = DefaultScreenOfDisplay(display);
    // Coordinates start at 0, so the last pixel of a 1920x1080 screen is (1919, 1079).
    XTestFakeMotionEvent(display, -1, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1, CurrentTime);
    XSync(display, False);
}
