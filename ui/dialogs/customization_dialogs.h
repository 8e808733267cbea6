#pragma once
// What the two customisation dialogs of the main dialog share: one open instance at a time, and
// their place beside the panel they customise.

#include <functional>

#include "util/threading/critical_section.h"

class wxWindow;

// Whether one dialog is open, under its process-wide lock; made at load time.
struct PdDialogOpenFlag {
    TlCriticalSection::CreationWord creation{0};
    TlCriticalSection lock{&creation};
    bool open = false;
};

// Runs `show` unless the dialog is open already, with the flag set for the run and cleared however
// the run ends; 5101 (cancel) without running when open.
int PdShowOnce(PdDialogOpenFlag& flag, const std::function<int()>& show);

// Left of the panel, level with its top; right of it, 2 pixels off, when the left place would lie
// on another screen width or the other side of 0.
void PdPlaceBesidePanel(wxWindow& dialog, const wxWindow& panel);
