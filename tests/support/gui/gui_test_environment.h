#pragma once
// GUI tests run against an X server of their own (Xvfb on a free display) with the wxWidgets
// application initialised; both start with the first test that asks and stop after the last test
// of the program. What decides sizes and texts is fixed so that they repeat on every machine: the
// Adwaita theme without its fades, the DejaVu fonts with the Japanese Noto faces, and the test
// locales (tests/support/test_locales.h) on LOCPATH. A failed wxWidgets assertion fails the running
// test, and so does a critical or a warning the toolkit (GTK, GDK) logs, but GTK's warning that a
// pop-up was opened while no event of the user's was handled: only a test opens one so.

#include <wx/app.h>
#include <wx/frame.h>

#include <chrono>
#include <functional>
#include <memory>

// The application a program's GUI tests run under: a plain wxApp, unless the program names its own
// with one namespace-scope GuiAppRegistration in a test file (made before the first StartGui()).
// Only wxWidgets' start runs, not the application's OnInit: a test calls that itself.
using GuiAppFactory = std::unique_ptr<wxApp> (*)();
class GuiAppRegistration {
public:
    explicit GuiAppRegistration(GuiAppFactory factory);
};

// Starts the X server and the application once; false (with a test failure) when they cannot.
bool StartGui();

// Moves the mouse pointer out of every test window's way. A pointer left over a spot where the
// previous test clicked would otherwise hover over whatever the next test shows there, and a
// hover can end an in-place edit or open a tooltip in the middle of a test.
void ParkPointer();

// Handles every event due and lets idle time pass until nothing asks for more of it (the main loop
// would wait for input then), or until `limit` has passed; true in the first case. Windows that work
// in idle time, such as the main dialog making its panels after the first paint, are through then.
bool RunUntilIdle(std::chrono::milliseconds limit);

// How long a test waits for the idle after one of its steps (an input, a change of a window or of
// the record), counted from the step: ample for a loaded machine and sanitized programs, while a
// loop that never gets idle still fails the test rather than hanging it.
inline constexpr std::chrono::seconds sc_stepIdleDeadline{10};

// Handles events, as the main loop would, until `condition` holds (true) or `limit` has passed
// (false): for what the X server or the toolkit does in its own time, such as mapping a window or
// moving the keyboard focus.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// A shown top-level frame for one test, deleted at the end of it (the pointer parked first); null
// when the GUI did not start.
std::unique_ptr<wxFrame> MakeTestFrame();

// While one lives, what the toolkit complains of fails no test: for a test that lays a panel out
// narrower on purpose than its rows can be drawn in (to see its labels wrap), where GTK complains of
// the controls it gets less room for than their longest words need.
class PdToolkitComplaintsExpected {
public:
    PdToolkitComplaintsExpected();
    ~PdToolkitComplaintsExpected();
    PdToolkitComplaintsExpected(const PdToolkitComplaintsExpected&) = delete;
    PdToolkitComplaintsExpected& operator=(const PdToolkitComplaintsExpected&) = delete;
};

// Makes every error wxWidgets logs (an XRC object that does not load, an image it cannot read)
// fail the running test: one namespace-scope instance in a test program. The GUI starts first,
// because wxWidgets' start drops a log target set before it.
class WxLoggedErrorsFailTests {
public:
    WxLoggedErrorsFailTests();
};
