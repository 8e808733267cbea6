#pragma once
// Window levels of the dialog's windows. GTK has no numbered levels: each top-level window's level
// is recorded here from our own table, and a window above the normal level is kept above others.

#include <cstdint>

class wxTopLevelWindow;

enum PdWindowLevelKey_e : int {
    PdWindowLevelKeyBase = 0,
    PdWindowLevelKeyNormal = 4,
    PdWindowLevelKeyMaximum = 14,
};

// The level of a key; the normal level for a key the table lacks.
std::int64_t PdWindowLevelForKey(int key);

// The recorded level; the normal level for a window never given one.
std::int64_t PdGetWindowLevel(const wxTopLevelWindow* window);
void PdSetWindowLevel(wxTopLevelWindow* window, std::int64_t level);

// Gives the application's first window the level (held between the base and the maximum level)
// and brings it to the front; every further window gets the requested level when forced, else the
// higher of its own and the held one, also held to the range, and comes to the front when shown.
// Nothing when the first window is missing or hidden.
void SetLevelAndMakeKeyWindow(std::int64_t level, bool force);

// Brings the window's dialog back to the front after the peer's file panel: one level up (at most
// the maximum) while it is raised, then its former level.
void ActivateUi(wxTopLevelWindow* window);
