#pragma once
// What the two customisation dialogs of the main dialog share: the window made from its layout
// with its labels kept localised, and one open instance at a time. Where they open is the
// placement hook's (secondary_dialog_placement.h).

#include <cstddef>
#include <cstdint>
#include <functional>

#include "util/threading/critical_section.h"

class PdUiContext;
class wxDialog;
class wxWindow;

// A window of the layout found by name and the text it is labelled with.
struct PdDialogLabel {
    const char* name;
    std::uint64_t textId;
};

// The texts of a dialog's OK and Cancel buttons and its title.
struct PdDialogTexts {
    std::uint64_t ok;
    std::uint64_t cancel;
    std::uint64_t title;
};

// Creates the dialog's window (caption, system menu and close box; no title), loads the layout
// object `layout` as a panel into it under the layout-resource lock and fits the dialog to it;
// then labels the windows of `labels` that exist, the OK and Cancel buttons and the title, kept
// localised, and lets Escape and Enter press Cancel and OK (ui/widgets/dialog_keys.h). False when
// the window or the layout cannot be made.
bool PdCreateCustomizationDialog(wxDialog& dialog, wxWindow* parent, const char* layout, PdUiContext& context,
                                 const PdDialogLabel* labels, std::size_t labelCount, const PdDialogTexts& texts);

// Whether one dialog is open, under its process-wide lock; made at load time.
struct PdDialogOpenFlag {
    TlCriticalSection::CreationWord creation{0};
    TlCriticalSection lock{&creation};
    bool open = false;
};

// Runs `show` unless the dialog is open already, with the flag set for the run and cleared however
// the run ends; 5101 (cancel) without running when open.
int PdShowOnce(PdDialogOpenFlag& flag, const std::function<int()>& show);
