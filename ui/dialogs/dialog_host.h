#pragma once
// What the dialogs need of the application that shows them, as the panels reach the main dialog
// through PdPanelHost: the UI context, the main dialog while it exists, whether the dialog runs
// inside another program's process, handing the settings back to the peer, the favourites' data of
// the working record, and ending the application's loop. The settings application answers for
// itself; tests answer with a small host of their own.

#include "core/record/core_data.h"

class MainDialog;
class PdUiContext;

class PdDialogHost {
public:
    virtual ~PdDialogHost() = default;

    virtual PdUiContext* GetUiContext() = 0;
    // The main dialog while it exists, else null.
    virtual MainDialog* GetMainDialog() const = 0;
    // Only the plug-in start runs inside another program's process.
    virtual bool IsRunningAsPlugIn() const = 0;
    // Hands the record back to the peer (plug-in, or a start mode other than 0); else nothing.
    virtual void ApplySettings() const = 0;
    virtual void SetCoreDataFavoriteSettingsData(const PdCoreData::FavoriteSettingsData& favorites) = 0;
    // Ends the application's event loop once the current event is handled.
    virtual void ExitMainLoop() = 0;

protected:
    PdDialogHost() = default;
    PdDialogHost(const PdDialogHost&) = default;
    PdDialogHost& operator=(const PdDialogHost&) = default;
};
