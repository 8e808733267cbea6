/*
 * Keeps a number for each top-level window that was given a level and translates it into the
 * toolkit's stay-on-top style, set only above the normal level. Level changes go through
 * PdSetWindowLevel, so that the table and the style move together. The functions that bring
 * windows forward set the level before they raise.
 */
#include "ui/app/window_levels.h"

#include <wx/toplevel.h>

#include <algorithm>
#include <map>

namespace {

struct LevelRow {
    int key;
    std::int64_t level;
};
// Only the keys the dialog uses; above normal means kept above.
constexpr LevelRow sc_levels[] = {
    {PdWindowLevelKeyBase, 0},
    {PdWindowLevelKeyNormal, 0},
    {PdWindowLevelKeyMaximum, 1000},
};

// Main thread only. An entry goes with its window; keyed by the object, so that a window being
// destroyed is found without a cast to the class it no longer is.
std::map<const wxObject*, std::int64_t> s_levels;

// A child's destroy event also travels up to its top-level window; the erase then looks for the
// child, finds no entry and leaves the window's own level alone.
void Forget(wxWindowDestroyEvent& event)
{
    event.Skip();
    s_levels.erase(event.GetEventObject());
}

std::int64_t Held(std::int64_t level)
{
    return std::clamp(level, PdWindowLevelForKey(PdWindowLevelKeyBase), PdWindowLevelForKey(PdWindowLevelKeyMaximum));
}

void BringToFront(wxTopLevelWindow* window)
{
    window->Raise();
    window->SetFocus();
}

}  // namespace

std::int64_t PdWindowLevelForKey(int key)
{
    for (const LevelRow& row : sc_levels) {
        if (row.key == key)
            return row.level;
    }
    // This ends after one more call because the table has the normal key; without that row an
    // unknown key would recurse without end.
    return PdWindowLevelForKey(PdWindowLevelKeyNormal);
}

std::int64_t PdGetWindowLevel(const wxTopLevelWindow* window)
{
    const auto found = s_levels.find(window);
    return found != s_levels.end() ? found->second : PdWindowLevelForKey(PdWindowLevelKeyNormal);
}

void PdSetWindowLevel(wxTopLevelWindow* window, std::int64_t level)
{
    if (window == nullptr)
        return;
    // An entry means the handler is already bound, so a window gets it once however often its
    // level changes.
    if (s_levels.find(window) == s_levels.end())
        window->Bind(wxEVT_DESTROY, &Forget);
    s_levels[window] = level;
    const bool above = level > PdWindowLevelForKey(PdWindowLevelKeyNormal);
    const long style = window->GetWindowStyleFlag();
    const long wanted = above ? (style | wxSTAY_ON_TOP) : (style & ~static_cast<long>(wxSTAY_ON_TOP));
    if (wanted != style)
        window->SetWindowStyleFlag(wanted);
}

void SetLevelAndMakeKeyWindow(std::int64_t level, bool force)
{
    if (wxTopLevelWindows.empty())
        return;
    auto* const first = dynamic_cast<wxTopLevelWindow*>(wxTopLevelWindows.GetFirst()->GetData());
    if (first == nullptr || !first->IsShown())
        return;
    const std::int64_t held = Held(level);
    PdSetWindowLevel(first, held);
    BringToFront(first);
    bool isFirst = true;
    for (wxWindow* const window : wxTopLevelWindows) {
        if (isFirst) {
            isFirst = false;
            continue;
        }
        auto* const topLevel = dynamic_cast<wxTopLevelWindow*>(window);
        if (topLevel == nullptr)
            continue;
        // With 5 requested, a window at 1000 stays there unless forced, when it drops to 5.
        const std::int64_t wanted = force ? level : std::max(PdGetWindowLevel(topLevel), held);
        PdSetWindowLevel(topLevel, Held(wanted));
        if (topLevel->IsShown())
            BringToFront(topLevel);
    }
}

void ActivateUi(wxTopLevelWindow* window)
{
    if (window == nullptr)
        return;
    const std::int64_t former = PdGetWindowLevel(window);
    // From 0 the window goes to 1, which turns stay-on-top on for the raise, then back to 0, which
    // turns it off. At 1000 the level stays as it is.
    PdSetWindowLevel(window, std::min(former + 1, PdWindowLevelForKey(PdWindowLevelKeyMaximum)));
    BringToFront(window);
    PdSetWindowLevel(window, former);
}
