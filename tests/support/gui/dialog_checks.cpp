/*
 * Judges a report of a program's windows by their rectangles, texts and names, without touching
 * the windows themselves. The two dialog checks run a series of passes that append to one list, so
 * faults come in the order of the passes and one control can have several. For the main dialog the
 * inside, overlap, label and unit passes start at the current panel; for a secondary dialog they
 * start at the dialog itself. The known-fault functions work apart from that: they read a table of
 * seven columns and match its shell patterns against a fault and the place it was found in.
 */
#include "tests/support/gui/dialog_checks.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace {

// wxWidgets' standard ids of the bottom row's two buttons.
constexpr int sc_okId = 5100;
constexpr int sc_cancelId = 5101;
// GTK rounds text extents and allocations differently by a pixel.
constexpr int sc_textSlack = 1;

bool IsGroupBox(const PdReportedWindow& window)
{
    return window.className == "wxStaticBox";
}

// A window counts as a notebook by the tabs reported for it; one without tabs is held to its
// client area in ReachableArea.
bool IsNotebook(const PdReportedWindow& window)
{
    return !window.tabs.empty();
}

// Where a window's children can be seen, or scrolled to.
PdReportRect ReachableArea(const PdReportedWindow& window)
{
    // A group box's children lie in its frame, GTK's frame having no client area of its own; a
    // notebook's pages lie where GTK gives them room, which wxWidgets' client size of the notebook
    // only approximates.
    PdReportRect area = IsGroupBox(window) || IsNotebook(window) ? window.rect : window.client;
    // The view offset is how far the content is scrolled, so subtracting it gives where the
    // content starts. With the client at x 100 and 300 wide, viewX 30 and a virtual width of 500,
    // the area runs from 70 to 570. Content narrower than the client still gets the client's full
    // width.
    if (window.scrolled && window.scrollsHorizontally) {
        area.x = window.client.x - window.viewX;
        area.w = std::max(window.virtualWidth, window.client.w);
    }
    // The axes are handled apart: a window that scrolls only vertically still bounds its children
    // by its unscrolled width.
    if (window.scrolled && window.scrollsVertically) {
        area.y = window.client.y - window.viewY;
        area.h = std::max(window.virtualHeight, window.client.h);
    }
    return area;
}

void Add(std::vector<PdDialogFault>& faults, const char* kind, const std::string& control, const std::string& detail)
{
    faults.push_back(PdDialogFault{kind, control, detail});
}

// Every named window below `scope` (and `scope`) lies inside each window around it up to the
// top-level window.
void CheckInside(const PdWindowReport& report, const PdReportedWindow& scope, std::vector<PdDialogFault>& faults)
{
    for (const PdReportedWindow* window : report.Subtree(scope)) {
        // A window without a layout name is not judged itself, though it still bounds the named
        // ones inside it through the walk up the parents below.
        if (!PdIsLayoutName(window->name) && window != &scope)
            continue;
        const std::string what = PdDescribeWindow(report, *window);
        // A text with nothing to say may take no room.
        if (window->rect.IsEmpty() && !window->hasLabel && window->className.find("StaticText") != std::string::npos)
            continue;
        if (window->rect.IsEmpty()) {
            // Once for a named window that gets no room, not again for the named ones in it.
            const PdReportedWindow* named = report.Parent(*window);
            // Climbs over unnamed parents to the nearest named or top-level one. If that one has
            // no room either, it gets the fault and this window stays silent: an empty panel with
            // ten empty controls gives one fault, not eleven.
            while (named != nullptr && !PdIsLayoutName(named->name) && !named->top)
                named = report.Parent(*named);
            if (named == nullptr || !named->rect.IsEmpty())
                Add(faults, "outside", what, what + " is shown at " + window->rect.Text() + ", with no room");
            continue;
        }
        // The part that must be visible at the level being looked at. It starts as the window's
        // own rectangle and is replaced, axis by axis, whenever the walk passes a scrolling
        // parent.
        PdReportRect reach = window->rect;
        for (const PdReportedWindow* around = report.Parent(*window); around != nullptr;
             around = report.Parent(*around)) {
            if (around->rect.IsEmpty())
                break;  // reported for the window without room
            const PdReportRect area = ReachableArea(*around);
            if (!area.Contains(reach)) {
                Add(faults, "outside", what,
                    what + " at " + window->rect.Text() + " lies outside " + PdDescribeWindow(report, *around) +
                        (around->scrolled ? "'s scrolled area " : "'s visible area ") + area.Text());
                // The innermost window that cuts it off is the one named; going on would report
                // the same control again for the outer ones.
                break;
            }
            // Scrolled into view, it needs only the visible part of what scrolls to be seen.
            if (around->scrolled && around->scrollsHorizontally) {
                // A control at x 900 in a scrolled area 1200 wide passes here although the client
                // shows 300. From the next parent on, what counts is whether those 300 visible
                // pixels can be seen, not x 900, which would lie outside nearly any dialog.
                reach.x = around->client.x;
                reach.w = around->client.w;
            }
            if (around->scrolled && around->scrollsVertically) {
                reach.y = around->client.y;
                reach.h = around->client.h;
            }
        }
    }
}

// No two shown children of one window cover each other.
void CheckOverlaps(const PdWindowReport& report, const PdReportedWindow& scope, std::vector<PdDialogFault>& faults)
{
    for (const PdReportedWindow* parent : report.Subtree(scope)) {
        std::vector<const PdReportedWindow*> children;
        // Children are kept as numbers to look up in the report. A number without a window, or a
        // child without room, cannot cover anything and is left out.
        for (const int n : parent->children)
            if (const PdReportedWindow* child = report.Window(n); child != nullptr && !child->rect.IsEmpty())
                children.push_back(child);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Starting after i compares each pair once and no window with itself.
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                const PdReportedWindow& a = *children[i];
                const PdReportedWindow& b = *children[j];
                const PdReportRect both = a.rect.Intersection(b.rect);
                if (both.IsEmpty())
                    continue;
                // A group box may be a sibling of the controls it frames, so a control wholly
                // inside it is no overlap. One that sticks out, say from x 90 to 120 over a frame
                // ending at 100, is still reported.
                if ((IsGroupBox(a) && a.rect.Contains(b.rect)) || (IsGroupBox(b) && b.rect.Contains(a.rect)))
                    continue;
                const std::string first = PdDescribeWindow(report, a);
                const std::string second = PdDescribeWindow(report, b);
                // The control of an overlap is both descriptions joined by a slash, in the order
                // of the children; a known-fault pattern has to match the joined text.
                Add(faults, "overlap", first + "/" + second,
                    first + " at " + a.rect.Text() + " and " + second + " at " + b.rect.Text() + " cover " +
                        both.Text());
            }
        }
    }
}

// Line breaks in a label become slashes, so that the quoted label keeps to one line of a fault's
// detail.
std::string Quoted(const std::string& label)
{
    std::string text = label;
    std::replace(text.begin(), text.end(), '\n', '/');
    return "\"" + text + "\"";
}

// Gives at most one fault, width before height. With the slack of one pixel, a text that needs 101
// px passes in 100 px, and one that needs 102 does not.
void CheckLabel(const PdWindowReport& report, const PdReportedWindow& window, std::vector<PdDialogFault>& faults)
{
    // A control given no room at all is an "outside" fault of its own.
    if (!window.hasLabel || window.label.empty() || window.rect.IsEmpty())
        return;
    const std::string what = PdDescribeWindow(report, window);
    if (window.needsWidth > window.rect.w + sc_textSlack)
        Add(faults, "label", what,
            what + "'s " + Quoted(window.label) + " needs " + std::to_string(window.needsWidth) + " px, it has " +
                std::to_string(window.rect.w));
    else if (window.needsHeight > window.rect.h + sc_textSlack)
        Add(faults, "label", what,
            what + "'s " + Quoted(window.label) + " needs " + std::to_string(window.needsHeight) +
                " px of height, it has " + std::to_string(window.rect.h));
}

void CheckLabels(const PdWindowReport& report, const PdReportedWindow& scope, std::vector<PdDialogFault>& faults)
{
    for (const PdReportedWindow* window : report.Subtree(scope))
        CheckLabel(report, *window, faults);
}

void CheckValues(const PdWindowReport& report, const PdReportedWindow& scope, std::vector<PdDialogFault>& faults)
{
    for (const PdReportedWindow* window : report.Subtree(scope)) {
        // A control given no room at all is an "outside" fault of its own.
        if (window->rect.IsEmpty())
            continue;
        const std::string what = PdDescribeWindow(report, *window);
        // Measured as GTK lays the value out in the room it gives it: no slack.
        if (window->hasValues && window->valueNeeds > window->valueRoom)
            Add(faults, "value", what,
                what + "'s " + Quoted(window->longestValue) + " needs " + std::to_string(window->valueNeeds) +
                    " px, its face shows " + std::to_string(window->valueRoom));
        // The column's index becomes part of the control, as in "LIST.2", so that a known fault
        // can name one column without covering the others. A column exactly as wide as its need
        // passes.
        for (const PdReportedColumn& column : window->columns)
            if (column.needs > column.width)
                Add(faults, "value", what + "." + std::to_string(column.index),
                    what + "'s column " + std::to_string(column.index) + " " + Quoted(column.title) + " needs " +
                        std::to_string(column.needs) + " px for its title and cells, it has " +
                        std::to_string(column.width));
    }
}

void CheckOnScreen(const PdWindowReport& report, const PdReportedWindow& dialog, std::vector<PdDialogFault>& faults)
{
    if (!report.workArea.Contains(dialog.rect))
        Add(faults, "off-screen", dialog.name,
            dialog.name + " at " + dialog.rect.Text() + " lies outside the display's work area " +
                report.workArea.Text());
}

// The words of a text, lower case.
std::set<std::string> Words(const std::string& text)
{
    std::set<std::string> words;
    std::string word;
    // The added space ends the last word; without it "10 mm" would give no word at all, since a
    // word is stored when a non-letter follows it.
    for (const char c : text + " ") {
        // The cast keeps bytes above 127, as in UTF-8 text, within the range isalpha and tolower
        // accept.
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// Whole words are compared, so "comma" does not count as millimetres, while "(MM)" does.
bool NamesMetric(const std::string& text)
{
    const std::set<std::string> words = Words(text);
    return words.count("mm") != 0 || words.count("cm") != 0;
}

bool NamesInch(const std::string& text)
{
    const std::set<std::string> words = Words(text);
    return words.count("inch") != 0 || words.count("inches") != 0;
}

// A unit label is known by a layout name that ends in UNIT with something before it. The size test
// comes before the compare because the subtraction would wrap round for a name shorter than the
// ending.
bool IsUnitLabel(const PdReportedWindow& window)
{
    const std::string ending = "UNIT";
    return window.hasLabel && PdIsLayoutName(window.name) && window.name.size() > ending.size() &&
           window.name.compare(window.name.size() - ending.size(), ending.size(), ending) == 0;
}

void CheckUnits(const PdWindowReport& report, const PdReportedWindow& scope, const PdLengthUnit_t& unit,
                std::vector<PdDialogFault>& faults)
{
    for (const PdReportedWindow* window : report.Subtree(scope)) {
        if (!IsUnitLabel(*window))
            continue;
        // Any unit other than "inch" is treated as metric. A label that names neither kind passes,
        // and one such as "mm/inch" is a fault under both.
        const bool wrong = unit == "inch" ? NamesMetric(window->label) : NamesInch(window->label);
        if (wrong)
            Add(faults, "unit", window->name,
                window->name + " shows " + Quoted(window->label) + " where the locale's unit is " + unit);
    }
}

void CheckBottomRow(const PdWindowReport& report, const PdReportedWindow& dialog, std::vector<PdDialogFault>& faults)
{
    // What the panel really shows: its rectangle cut to the client window around it and to the
    // dialog. A panel 900 px high in a client of 600 counts with 600, so the part scrolled out of
    // sight is not taken to cover the buttons.
    const PdReportedWindow* panel = report.CurrentPanel();
    const PdReportedWindow* client = report.Find("MAIN_PNL_CLIENT4OTHERS", &dialog);
    PdReportRect panelShows;
    if (panel != nullptr && client != nullptr)
        panelShows = panel->rect.Intersection(client->client).Intersection(dialog.client);
    const struct {
        const char* what;
        const PdReportedWindow* window;
    } buttons[] = {{"MAIN_BTN_LOAD", report.Find("MAIN_BTN_LOAD", &dialog)},
                   {"MAIN_BTN_SAVE", report.Find("MAIN_BTN_SAVE", &dialog)},
                   {"wxID_CANCEL", report.FindById(sc_cancelId, &dialog)},
                   {"wxID_OK", report.FindById(sc_okId, &dialog)}};
    // One fault at most for a button, the first that holds: not shown, outside the dialog or the
    // work area, covered by the panel.
    for (const auto& button : buttons) {
        if (button.window == nullptr || button.window->rect.IsEmpty())
            Add(faults, "bottom-row", button.what, std::string(button.what) + " is not shown");
        else if (!dialog.client.Contains(button.window->rect) || !report.workArea.Contains(button.window->rect))
            Add(faults, "bottom-row", button.what,
                std::string(button.what) + " at " + button.window->rect.Text() + " lies outside the dialog's " +
                    dialog.client.Text());
        else if (!panelShows.Intersection(button.window->rect).IsEmpty())
            Add(faults, "bottom-row", button.what,
                std::string(button.what) + " at " + button.window->rect.Text() + " is covered by the panel at " +
                    panelShows.Text());
    }
}

void CheckToolbar(const PdWindowReport& report, const PdReportedWindow& dialog, std::vector<PdDialogFault>& faults)
{
    const PdReportedWindow* strip = report.Find("MAIN_PNL_TOOLSSCROLLER", &dialog);
    if (strip == nullptr) {
        Add(faults, "toolbar", "MAIN_PNL_TOOLSSCROLLER", "the tool strip is not shown");
        return;
    }
    if (!dialog.client.Contains(strip->rect))
        Add(faults, "toolbar", strip->name,
            "the tool strip at " + strip->rect.Text() + " lies outside the dialog's " + dialog.client.Text());
    // The strip scrolls, so a button may be wholly out of view but not cut through. With the
    // strip's client ending at x 400, a button from 380 to 420 shows 20 of its 40 px and is a
    // fault; its label is then not measured.
    for (const PdReportedWindow* button : report.Subtree(*strip)) {
        if (button == strip || !PdIsLayoutName(button->name))
            continue;
        const PdReportRect shows = button->rect.Intersection(strip->client);
        if (shows.IsEmpty())
            continue;  // scrolled away
        if (shows.w != button->rect.w || shows.h != button->rect.h)
            Add(faults, "toolbar", button->name,
                button->name + " at " + button->rect.Text() + " shows only " + shows.Text() +
                    " at the strip's edge " + strip->client.Text());
        else
            CheckLabel(report, *button, faults);
    }
}

// Takes count - 1 words split at white space, then the rest of the line as the last column: with a
// count of 3, "a b c d" gives "a", "b" and "c d". A line with too few words gives fewer columns,
// which the caller must check.
std::vector<std::string> Columns(const std::string& line, std::size_t count)
{
    std::vector<std::string> columns;
    std::istringstream words(line);
    std::string word;
    while (columns.size() + 1 < count && words >> word)
        columns.push_back(word);
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (!rest.empty())
        columns.push_back(rest);
    return columns;
}

// Without flags, fnmatch lets * match a slash too, so one pattern can span the two names of an
// overlap.
bool Matches(const std::string& pattern, const std::string& text)
{
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

}  // namespace

// Without a main dialog there is nothing to measure, so that single fault is the whole result. The
// passes on the panel still compare its controls with the windows around it, as CheckInside
// follows the parents upwards.
std::vector<PdDialogFault> PdCheckMainDialog(const PdWindowReport& report, const PdLengthUnit_t& unit)
{
    std::vector<PdDialogFault> faults;
    const PdReportedWindow* dialog = report.MainDialog();
    if (dialog == nullptr) {
        Add(faults, "off-screen", "MainDialogAsDialog", "the main dialog is not shown");
        return faults;
    }
    CheckOnScreen(report, *dialog, faults);
    CheckToolbar(report, *dialog, faults);
    CheckBottomRow(report, *dialog, faults);
    // Choices outside the panel (the favourites at the bottom) show their values too.
    CheckValues(report, *dialog, faults);
    if (const PdReportedWindow* panel = report.CurrentPanel()) {
        CheckInside(report, *panel, faults);
        CheckOverlaps(report, *panel, faults);
        CheckLabels(report, *panel, faults);
        CheckUnits(report, *panel, unit, faults);
    } else {
        // The fault needs a control to match known faults by, so the client window's name stands
        // in when the report names no current panel.
        Add(faults, "outside", report.currentPanel.empty() ? "MAIN_PNL_CLIENT4OTHERS" : report.currentPanel,
            "no panel is shown");
    }
    return faults;
}

std::vector<PdDialogFault> PdCheckSecondaryDialog(const PdWindowReport& report, const PdReportedWindow& dialog,
                                                  const PdLengthUnit_t& unit)
{
    std::vector<PdDialogFault> faults;
    CheckOnScreen(report, dialog, faults);
    CheckInside(report, dialog, faults);
    CheckOverlaps(report, dialog, faults);
    CheckLabels(report, dialog, faults);
    CheckValues(report, dialog, faults);
    CheckUnits(report, dialog, unit, faults);
    return faults;
}

// Lists the unit labels as "name=label" in the report's order, leaving out those whose text names
// neither a metric unit nor inches.
std::vector<std::string> PdLengthUnitTexts(const PdWindowReport& report, const PdReportedWindow& root)
{
    std::vector<std::string> texts;
    for (const PdReportedWindow* window : report.Subtree(root))
        if (IsUnitLabel(*window) && (NamesMetric(window->label) || NamesInch(window->label)))
            texts.push_back(window->name + "=" + window->label);
    return texts;
}

// On failure the entries read before the bad line stay in the list, so the result has to be
// checked before they are used. The error text is written only then.
bool PdReadKnownFaults(const std::string& text, std::vector<PdKnownFault>& entries, std::string& error)
{
    entries.clear();
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so the number kept in an entry is its line in
        // the text.
        ++number;
        const std::string::size_type start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        // The seventh column takes the rest of the line, so it may hold spaces; the six before it
        // may not.
        const std::vector<std::string> columns = Columns(line, 7);
        if (columns.size() < 7) {
            error = "line " + std::to_string(number) + " has fewer than the seven columns: " + line;
            return false;
        }
        entries.push_back(PdKnownFault{columns[0], columns[1], columns[2], columns[3], columns[4], columns[5],
                                       columns[6], number});
    }
    return true;
}

// Returns the index of the first entry whose six patterns all match, or -1. Where two entries fit,
// the earlier one in the text wins, so a wide pattern hides narrower ones below it.
int PdFindKnownFault(const std::vector<PdKnownFault>& entries, const PdFaultPlace& place, const PdDialogFault& fault)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PdKnownFault& entry = entries[i];
        if (Matches(entry.panel, place.panel) && Matches(entry.page, place.page) && Matches(entry.locale, place.locale) &&
            Matches(entry.options, place.options) && Matches(entry.kind, fault.kind) &&
            Matches(entry.control, fault.control))
            return static_cast<int>(i);
    }
    return -1;
}

bool PdKnownFaultApplies(const PdKnownFault& entry, const std::string& panel, const std::string& locale,
                         const std::string& options)
{
    // Searching backwards from position 0 tests for a prefix: "sometimes: late font" never
    // applies, whereas the same word later in the text changes nothing. Page, kind and control
    // take no part in the answer.
    return entry.what.rfind("sometimes:", 0) != 0 && Matches(entry.panel, panel) && Matches(entry.locale, locale) &&
           Matches(entry.options, options);
}
