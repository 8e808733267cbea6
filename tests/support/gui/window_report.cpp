/*
 * Turns a line-based text report of a program's windows into a PdWindowReport and answers
 * questions about the window tree it holds. PdReadWindowReport cuts a line at its tabs, gathers
 * the key=value fields in a map and hands a window line to ReadWindow. It accepts windows in
 * serial order with a parent before its children, so a serial number is also an index into
 * `windows`, and walks up or down the tree come to an end. The queries return pointers into that
 * vector, which last as long as the report is neither changed nor destroyed.
 */
#include "tests/support/gui/window_report.h"

#include "tests/support/ui_script/ui_test_report.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// Keeps empty parts, so positions stay meaningful: "a,,b" gives three parts, "a," two, and an
// empty text one empty part. The result therefore has at least one element, and callers may read
// parts[0] unchecked.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type at = 0;
    for (std::string::size_type end = text.find(separator); end != std::string::npos;
         end = text.find(separator, at)) {
        parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    parts.push_back(text.substr(at));
    return parts;
}

// The whole text must be the number: "12px" stops strtol at the 'p' and is refused. On failure
// `value` keeps what it had.
bool ToInt(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0')
        return false;
    value = static_cast<int>(number);
    return true;
}

// Needs exactly four numbers. The && chain stores them one by one, so a failure at the third
// leaves x and y already written.
bool ToRect(const std::string& text, PdReportRect& rect)
{
    const std::vector<std::string> parts = Split(text, ',');
    return parts.size() == 4 && ToInt(parts[0], rect.x) && ToInt(parts[1], rect.y) && ToInt(parts[2], rect.w) &&
           ToInt(parts[3], rect.h);
}

bool ToPair(const std::string& text, int& first, int& second)
{
    const std::vector<std::string> parts = Split(text, ',');
    return parts.size() == 2 && ToInt(parts[0], first) && ToInt(parts[1], second);
}

using Fields_t = std::map<std::string, std::string>;

// Starts at 1 because parts[0] is the kind of the line. A key given twice keeps its last value.
bool ReadFields(const std::vector<std::string>& parts, Fields_t& fields)
{
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // The first '=' ends the key, so a value may contain more of them.
        const std::string::size_type equals = parts[i].find('=');
        if (equals == std::string::npos)
            return false;
        // Unescaped after the line has been cut: the line feeds that ReadWindow later splits lists
        // at could not stand raw in the text, since getline ends a line there.
        fields[parts[i].substr(0, equals)] = PdUiTestReportUnescape(parts[i].substr(equals + 1));
    }
    return true;
}

// Fills `window` from its fields. The serial number, parent, id and both rectangles are required;
// the other groups are read when their key is present, and then must be complete.
bool ReadWindow(const Fields_t& fields, PdReportedWindow& window, std::string& error)
{
    // A missing key reads as an empty text, which ToInt and ToRect refuse; that is how a missing
    // required field is noticed.
    const auto text = [&](const char* key) {
        const auto found = fields.find(key);
        return found != fields.end() ? found->second : std::string();
    };
    // Tells a missing key from one with an empty value: a label may be shown and still be empty.
    const auto has = [&](const char* key) { return fields.count(key) != 0; };
    if (!ToInt(text("n"), window.n) || !ToInt(text("parent"), window.parent) || !ToInt(text("id"), window.id) ||
        !ToRect(text("rect"), window.rect) || !ToRect(text("client"), window.client)) {
        error = "a window line without its serial number, parent, id or rectangles";
        return false;
    }
    window.className = text("class");
    window.name = text("name");
    // A missing field counts as enabled, matching the struct's default, while the flags compared
    // with "1" count as false when missing.
    window.enabled = text("enabled") != "0";
    window.top = text("top") == "1";
    window.dialog = text("dialog") == "1";
    window.title = text("title");
    window.focus = text("focus") == "1";
    window.explanation = text("explanation");
    if (has("label")) {
        window.hasLabel = true;
        window.label = text("label");
        window.lines = text("lines");
        if (!ToPair(text("needs"), window.needsWidth, window.needsHeight)) {
            error = "a label without its size in window " + text("n");
            return false;
        }
    }
    if (has("virtual")) {
        window.scrolled = true;
        if (!ToPair(text("virtual"), window.virtualWidth, window.virtualHeight) ||
            !ToPair(text("view"), window.viewX, window.viewY)) {
            error = "a scrolled window without its virtual size or view in window " + text("n");
            return false;
        }
        // The letters may come in either order or be absent: "hv" sets both flags, an empty text
        // neither.
        const std::string bars = text("bars");
        window.scrollsHorizontally = bars.find('h') != std::string::npos;
        window.scrollsVertically = bars.find('v') != std::string::npos;
    }
    if (has("value")) {
        window.hasValue = true;
        if (!ToInt(text("value"), window.value)) {
            error = "a value that is no number in window " + text("n");
            return false;
        }
    }
    // An empty but present field gives one empty item, not an empty list.
    if (has("items"))
        window.items = Split(text("items"), '\n');
    if (has("values")) {
        window.hasValues = true;
        window.longestValue = text("longest");
        if (!ToPair(text("values"), window.valueNeeds, window.valueRoom)) {
            error = "a choice's values without their widths in window " + text("n");
            return false;
        }
    }
    if (has("columns")) {
        for (const std::string& line : Split(text("columns"), '\n')) {
            // For "0,80,64,Name, first" the numbers take 1 + 2 + 2 characters and their commas 3,
            // so the title starts at 8 and reads "Name, first". At least four parts are needed: an
            // empty title still has its comma, and an empty line is an error.
            const std::vector<std::string> parts = Split(line, ',');
            PdReportedColumn column;
            if (parts.size() < 4 || !ToInt(parts[0], column.index) || !ToInt(parts[1], column.width) ||
                !ToInt(parts[2], column.needs)) {
                error = "a list column without its widths in window " + text("n");
                return false;
            }
            // The title is the rest, commas and all.
            column.title = line.substr(parts[0].size() + parts[1].size() + parts[2].size() + 3);
            window.columns.push_back(column);
        }
    }
    // Both keys have the same form, rectangles separated by semicolons, so one loop fills either
    // vector through its pointer.
    for (const auto& [key, rects] : {std::make_pair("tabs", &window.tabs), std::make_pair("popup", &window.popUp)}) {
        if (!has(key))
            continue;
        // An empty part becomes an empty rectangle instead of being dropped, which keeps later
        // entries at their index: "0,0,50,20;;100,0,50,20" gives three, the middle one 0x0.
        for (const std::string& part : Split(text(key), ';')) {
            PdReportRect rect;
            if (!part.empty() && !ToRect(part, rect)) {
                error = std::string("a ") + key + " entry that is no rectangle in window " + text("n");
                return false;
            }
            rects->push_back(rect);
        }
    }
    return true;
}

}  // namespace

// Clamping at 0 keeps separate rectangles from getting a negative size: spans 0 to 10 and 20 to 25
// give x = 20 and min(10, 25) - 20 = -10, so w = 0.
PdReportRect PdReportRect::Intersection(const PdReportRect& other) const
{
    PdReportRect both;
    both.x = std::max(x, other.x);
    both.y = std::max(y, other.y);
    both.w = std::max(0, std::min(Right(), other.Right()) - both.x);
    both.h = std::max(0, std::min(Bottom(), other.Bottom()) - both.y);
    return both;
}

std::string PdReportRect::Text() const
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(w) + "x" + std::to_string(h);
}

// Null for a number outside the list, including the -1 of a window without a parent; the upward
// walks rely on that to stop.
const PdReportedWindow* PdWindowReport::Window(int n) const
{
    return n >= 0 && static_cast<std::size_t>(n) < windows.size() ? &windows[static_cast<std::size_t>(n)] : nullptr;
}

const PdReportedWindow* PdWindowReport::Parent(const PdReportedWindow& window) const
{
    return Window(window.parent);
}

// Compares addresses, not contents, so both windows must be elements of this report; a copy of an
// ancestor is not recognised. A window is not below itself.
bool PdWindowReport::IsBelow(const PdReportedWindow& window, const PdReportedWindow& ancestor) const
{
    for (const PdReportedWindow* at = Parent(window); at != nullptr; at = Parent(*at))
        if (at == &ancestor)
            return true;
    return false;
}

const PdReportedWindow* PdWindowReport::Find(const std::string& name, const PdReportedWindow* under) const
{
    for (const PdReportedWindow& window : windows)
        if (window.name == name && (under == nullptr || IsBelow(window, *under)))
            return &window;
    return nullptr;
}

const PdReportedWindow* PdWindowReport::FindById(int id, const PdReportedWindow* under) const
{
    for (const PdReportedWindow& window : windows)
        if (window.id == id && (under == nullptr || IsBelow(window, *under)))
            return &window;
    return nullptr;
}

std::vector<const PdReportedWindow*> PdWindowReport::TopLevels() const
{
    std::vector<const PdReportedWindow*> tops;
    for (const PdReportedWindow& window : windows)
        if (window.top)
            tops.push_back(&window);
    return tops;
}

const PdReportedWindow* PdWindowReport::MainDialog() const
{
    for (const PdReportedWindow* top : TopLevels())
        if (top->name == "MainDialogAsDialog")
            return top;
    return nullptr;
}

const PdReportedWindow* PdWindowReport::CurrentPanel() const
{
    const PdReportedWindow* main = MainDialog();
    // Without a main dialog the search must not run at all: a null `under` would make Find look
    // through the whole report.
    const PdReportedWindow* client = main != nullptr ? Find("MAIN_PNL_CLIENT4OTHERS", main) : nullptr;
    if (client == nullptr || currentPanel.empty())
        return nullptr;
    // Looks at the direct children alone, so a window of the same class deeper inside a panel is
    // not taken for the panel.
    for (const int child : client->children)
        if (const PdReportedWindow* panel = Window(child); panel != nullptr && panel->className == currentPanel)
            return panel;
    return nullptr;
}

// With no main dialog in the report, MainDialog() is null and no dialog is left out.
std::vector<const PdReportedWindow*> PdWindowReport::SecondaryDialogs() const
{
    std::vector<const PdReportedWindow*> dialogs;
    for (const PdReportedWindow* top : TopLevels())
        if (top->dialog && top != MainDialog())
            dialogs.push_back(top);
    return dialogs;
}

std::vector<const PdReportedWindow*> PdWindowReport::Subtree(const PdReportedWindow& root) const
{
    std::vector<const PdReportedWindow*> below{&root};
    // The vector is its own work queue and grows while it is walked, hence an index, which
    // survives reallocation. It goes level by level: with 1 and 2 under 0, and 3 under 1, the
    // order is 0, 1, 2, 3.
    for (std::size_t at = 0; at < below.size(); ++at)
        for (const int child : below[at]->children)
            if (const PdReportedWindow* window = Window(child))
                below.push_back(window);
    return below;
}

const PdReportedRow* PdWindowReport::Row(const std::string& className) const
{
    for (const PdReportedRow& row : rows)
        if (row.className == className)
            return &row;
    return nullptr;
}

// Reading stops at the first bad line, and `report` then holds what was read before it; use it
// after a true result.
bool PdReadWindowReport(const std::string& text, PdWindowReport& report, std::string& error)
{
    report = PdWindowReport();
    std::istringstream lines(text);
    bool screen = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        const std::vector<std::string> parts = Split(line, '\t');
        Fields_t fields;
        if (!ReadFields(parts, fields)) {
            // The cut keeps a long garbled line from flooding the message.
            error = "a field without '=': " + line.substr(0, 200);
            return false;
        }
        const std::string& kind = parts[0];
        if (kind == "screen") {
            // A screen line with a missing or malformed field leaves this false, so it ends in the
            // same error as a report without one.
            screen = ToInt(fields["w"], report.screenWidth) && ToInt(fields["h"], report.screenHeight) &&
                     ToRect(fields["work"], report.workArea);
        } else if (kind == "tooltip") {
            report.toolTip = fields["text"];
        } else if (kind == "main") {
            report.currentPanel = fields["current"];
        } else if (kind == "row") {
            PdReportedRow row;
            if (!ToInt(fields["index"], row.index)) {
                error = "a panel row without its index";
                return false;
            }
            row.className = fields["class"];
            row.button = fields["button"];
            row.shown = fields["shown"] == "1";
            row.built = fields["built"] == "1";
            report.rows.push_back(row);
        } else if (kind == "window") {
            PdReportedWindow window;
            if (!ReadWindow(fields, window, error))
                return false;
            // Enforces that a window's number equals its index, which Window() depends on.
            if (window.n != static_cast<int>(report.windows.size())) {
                error = "window " + std::to_string(window.n) + " out of order";
                return false;
            }
            // A parent must have a smaller number, which rules out cycles and makes the index
            // below valid. A top-level window may do without a parent or have one; any other
            // window needs one.
            if (window.parent >= window.n || (window.parent < 0 && !window.top)) {
                error = "window " + std::to_string(window.n) + " before its parent";
                return false;
            }
            if (window.parent >= 0)
                report.windows[static_cast<std::size_t>(window.parent)].children.push_back(window.n);
            report.windows.push_back(window);
        } else {
            error = "a line of an unknown kind: " + kind;
            return false;
        }
    }
    if (!screen) {
        error = "no screen line";
        return false;
    }
    return true;
}

// "MAIN_PNL_CLIENT4OTHERS" passes; "wxID_ANY" fails on its lower-case letters and "OK" for want of
// an underscore.
bool PdIsLayoutName(const std::string& name)
{
    if (name.find('_') == std::string::npos)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

std::string PdDescribeWindow(const PdWindowReport& report, const PdReportedWindow& window)
{
    if (PdIsLayoutName(window.name) || window.top)
        return window.name;
    if (window.name == "wxID_ANY") {
        // Subtree starts with the window itself, but "wxID_ANY" is no layout name, so the match is
        // a descendant, from the highest level that has one. Without a match the search goes on
        // upwards.
        for (const PdReportedWindow* below : report.Subtree(window))
            if (PdIsLayoutName(below->name))
                return "row(" + below->name + ")";
    }
    // A top-level window ends the search even when its name is no layout name.
    for (const PdReportedWindow* at = report.Parent(window); at != nullptr; at = report.Parent(*at))
        if (PdIsLayoutName(at->name) || at->top)
            return window.className + "@" + at->name;
    return window.className;
}
