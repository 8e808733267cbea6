#pragma once
// What a panel needs of the main dialog that holds it: the UI context, the dialog's row of each
// panel (found by the panel's run-time class name) and the whole table, the panel shown now, who
// shows or hides a panel's button, the toolbar's wheel routing, the dialogs the main dialog
// shows for a panel (the custom sizes and the two customisation dialogs), activating a panel,
// and closing the dialog. The main dialog answers for itself; tests answer with a small host of their
// own.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "util/base/flag_set.h"

class Base4Panels;
class PdCcBitmapButton;
class PdUiContext;
class wxWindow;

// The page-description languages a panel exists for; the application's target is one of them
// (or 0 when unknown, which admits every panel).
enum PdDriverType_e : unsigned int { PdDriverType_Ppd = 1, PdDriverType_XpiOrGpd = 2 };
using PdDriverTypes_t = TlFlagSet<PdDriverType_e, 0>;

// Where a row's panel stands. A row starts without panel yet, whose panel is made the first time
// something needs it; a panel made in parts (panel_making.h) is being made, still without panel,
// until it is whole. A row ends with its panel, or without one for good: a class the class runtime
// does not know, a panel that does not load.
enum class PdPanelState_e : unsigned char { NotMade, BeingMade, Made, Failed };

// The main dialog's row of one panel.
struct MainDialogPanelData {
    PdDriverTypes_t driverTypes;
    const wchar_t* buttonName = L"";  // the toolbar button's window name, also its window id's source
    const wchar_t* className = L"";   // also the name of the panel's layout object
    const wchar_t* helpPage = L"";    // carried only; nothing opens it
    std::uint64_t titleId = 0;        // the toolbar button's label
    PdPanelState_e state = PdPanelState_e::NotMade;
    Base4Panels* panel = nullptr;     // once made; the client area owns the window
    PdCcBitmapButton* button = nullptr;  // may be missing
    bool isInitialized = false;
    bool wasActivated = false;
    bool isHiddenByConstraint = false;
    bool isShownByUser = true;

    // True when the panel exists for the target language (0: unknown, every panel does).
    bool IsForPdl(int targetPdl) const
    {
        return targetPdl == 0 || driverTypes.IsSet(static_cast<PdDriverType_e>(targetPdl));
    }
};

class PdPanelHost {
public:
    // Who shows or hides a panel's button: the panel itself when the installed options make it
    // useless, or the user's choice of visible panels. A button shows only when both allow it.
    enum ConstrainPanel_e : int { eConstraint = 0, eUser = 1 };
    // The button a close comes from.
    enum eCloseButtonInfo : int { eCloseOk = 1, eCloseCancel = 2 };

    virtual ~PdPanelHost() = default;

    virtual PdUiContext* GetUiContext() const = 0;
    // The row whose class name equals `className`, its panel made if it had none yet; null for an
    // empty name or none.
    virtual MainDialogPanelData* FindPanel(const wxString& className) = 0;
    // Every row, in the dialog's current panel order, with every panel made.
    virtual const std::vector<MainDialogPanelData>& GetPanels() const = 0;
    // The active panel while it is shown, else null.
    virtual Base4Panels* GetCurrentActive() const = 0;
    // Records who wants the panel's button shown or hidden; true when its visibility changed.
    virtual bool ShowPanel(const wxString& className, bool show, ConstrainPanel_e who) = 0;
    // The wheel over the toolbar scrolls it wherever the event arrives: binds the window and every
    // descendant that does not keep the wheel for itself.
    virtual void PrepareForToolbarWheelHandling(wxWindow* window) = 0;
    // Shows the custom sizes dialog modally on the page of the kind (2 a new custom paper, 3 the
    // perfect-binding cover, 4 the trim line); nothing while it is shown already.
    virtual void ShowCustomSizeDialog(int kind) = 0;
    // The step before closing: with OK it may ask the user (the secure-print password) and answers
    // false, the dialog staying open, when closing must not go on.
    virtual bool AboutToClose(eCloseButtonInfo button, bool uninitialize) = 0;
    // Applies the settings (unless cancelled) and closes the dialog as its run mode requires.
    virtual void AskForClose(bool cancelled) = 0;
    // The general panel's toolbar button exists and is shown.
    virtual bool IsGenericPanelShown() const = 0;
    // Hides the current panel and shows the row's, activating it; false unless the row is one of
    // GetPanels() with a panel.
    virtual bool ActivatePanel(const MainDialogPanelData& row) = 0;
    // The customisation dialogs of the general panel's rows and of the panel order, modal over
    // the main dialog: wxID_OK (5100) when confirmed, else wxID_CANCEL.
    virtual int ShowCustomizeGeneralPanelDialog() = 0;
    virtual int ShowCustomizePanelOrderDialog() = 0;

protected:
    PdPanelHost() = default;
    PdPanelHost(const PdPanelHost&) = default;
    PdPanelHost& operator=(const PdPanelHost&) = default;
};
