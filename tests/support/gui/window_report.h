#pragma once
// The report a settings dialog of a test tree writes about its shown windows
// (tests/support/ui_script/ui_test_report.h and the runner's "report" step in ui_test_script.h
// beside it), read back by the test that drives the dialog from another process.

#include <string>
#include <vector>

struct PdReportRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    // `other` lies wholly inside, with `slack` pixels to spare on each side.
    bool Contains(const PdReportRect& other, int slack = 0) const
    {
        return other.x >= x - slack && other.y >= y - slack && other.Right() <= Right() + slack &&
               other.Bottom() <= Bottom() + slack;
    }
    // The area both cover; empty when they only touch.
    PdReportRect Intersection(const PdReportRect& other) const;
    std::string Text() const;  // "(x, y) wxh"
};

// A shown column of a list: the width it has and the width its title and widest cell need.
struct PdReportedColumn {
    int index = -1;
    int width = 0;
    int needs = 0;
    std::string title;
};

struct PdReportedWindow {
    int n = -1;
    int parent = -1;
    std::string className;
    std::string name;
    int id = 0;
    bool enabled = true;
    PdReportRect rect;
    PdReportRect client;
    bool top = false;
    bool dialog = false;
    std::string title;
    bool focus = false;
    std::string explanation;  // a shown constraint mark's words, or those a mark gave its control
    bool hasLabel = false;
    std::string label;  // as shown, its lines split by line feeds
    std::string lines;  // a static text's, check box's or radio button's lines as drawn, by line feeds
    int needsWidth = 0;
    int needsHeight = 0;
    bool scrolled = false;
    int virtualWidth = 0;
    int virtualHeight = 0;
    int viewX = 0;
    int viewY = 0;
    bool scrollsHorizontally = false;  // a scroll bar in that direction
    bool scrollsVertically = false;
    bool hasValue = false;
    int value = -1;
    std::vector<std::string> items;   // a choice's
    bool hasValues = false;           // a choice's or combo box's widest value, as its face draws it:
    int valueNeeds = 0;               // the width it takes,
    int valueRoom = 0;                // the width the face gives the shown value,
    std::string longestValue;         // and the value
    std::vector<PdReportedColumn> columns;  // a list's shown ones
    std::vector<PdReportRect> popUp;  // the entries of a choice's open pop-up, empty while closed
    std::vector<PdReportRect> tabs;   // a notebook's, in page order
    std::vector<int> children;        // their serial numbers, in order
};

struct PdReportedRow {
    int index = -1;
    std::string className;
    std::string button;
    bool shown = false;
    bool built = false;
};

struct PdWindowReport {
    int screenWidth = 0;
    int screenHeight = 0;
    PdReportRect workArea;
    std::string currentPanel;
    std::vector<PdReportedRow> rows;
    std::vector<PdReportedWindow> windows;  // by serial number
    std::string toolTip;  // the text of the tooltip that shows, empty when none does

    const PdReportedWindow* Window(int n) const;
    const PdReportedWindow* Parent(const PdReportedWindow& window) const;
    // The first window of that name, below `under` when given.
    const PdReportedWindow* Find(const std::string& name, const PdReportedWindow* under = nullptr) const;
    const PdReportedWindow* FindById(int id, const PdReportedWindow* under = nullptr) const;
    bool IsBelow(const PdReportedWindow& window, const PdReportedWindow& ancestor) const;
    std::vector<const PdReportedWindow*> TopLevels() const;
    // The settings dialog's main window, its active panel, and the other shown dialogs.
    const PdReportedWindow* MainDialog() const;
    const PdReportedWindow* CurrentPanel() const;
    std::vector<const PdReportedWindow*> SecondaryDialogs() const;
    // Every window below `root`, `root` first, parents before children.
    std::vector<const PdReportedWindow*> Subtree(const PdReportedWindow& root) const;
    const PdReportedRow* Row(const std::string& className) const;
};

// False, with what is wrong, for a text that is no whole report.
bool PdReadWindowReport(const std::string& text, PdWindowReport& report, std::string& error);

// The layout document's names: upper-case words joined by underscores. Windows a control makes for
// itself, and the toolkit's, keep wxWidgets' default names.
bool PdIsLayoutName(const std::string& name);

// A window as a person finds it in the layout, in one word: its layout name; a row panel by the
// first named control in it, "row(<name>)"; any other by its class in the nearest named window
// around it, "<class>@<name>".
std::string PdDescribeWindow(const PdWindowReport& report, const PdReportedWindow& window);
