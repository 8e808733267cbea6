#pragma once
// The load and save row of the main dialog: the favourites box, which stays hidden and empty and
// owns the row, its two split buttons "Load from File" and "Save to File", and the two file
// actions. A failed or cancelled action rings the bell and changes nothing; a file that is not
// loaded is also said to be refused, and why, in a message over the dialog. The platform's file
// dialog and the bell sit behind seams, so that tests choose the file and hear the bell.

#include <functional>

#include <wx/button.h>

#include "ui/controls/bound_combo_box.h"

enum class PdSavedSettingsRefusal_e;

class PdDialogHost;
class PdUiContext;

// Behaves as a plain button.
class PdCcSplitButton : public wxButton {
    wxDECLARE_DYNAMIC_CLASS(PdCcSplitButton);
};

// What the file dialog is asked: its parent, the file-type filter, save (overwrite prompt) or open
// (the file must exist). It answers wxID_OK with the chosen path, or any other id.
struct PdFileDialogRequest {
    wxWindow* parent = nullptr;
    wxString wildcard;
    bool save = false;
};
using PdRunFileDialog_t = std::function<int(const PdFileDialogRequest& request, wxString& path)>;
// Replaces the file dialog (empty: the platform's again); returns the one before.
PdRunFileDialog_t PdSetRunFileDialog(PdRunFileDialog_t run);

// Rings the bell when it goes while still armed; an action disarms it on success only.
class BellOnDestruct {
public:
    BellOnDestruct() = default;
    ~BellOnDestruct();
    BellOnDestruct(const BellOnDestruct&) = delete;
    BellOnDestruct& operator=(const BellOnDestruct&) = delete;

    bool m_ring = true;
};

class PdCcFavoritesComboBox : public PdCcComboBox {
public:
    PdCcFavoritesComboBox() = default;

    // Keeps each button only when it is a split button. With the application and both buttons the
    // buttons are labelled and bound to the file actions; otherwise the given buttons are hidden.
    // The box itself is hidden either way.
    void Initialize(PdDialogHost* app, wxWindow* loadButton, wxWindow* saveButton);
    // Load is enabled outside read-only mode, save always; nothing without an application.
    void UpdateUi();
    PdDialogHost* GetDialogHost() const { return m_app; }

    void OnLoadFromFile(wxCommandEvent& event);
    void OnSaveToFile(wxCommandEvent& event);

private:
    // The chosen path, or empty when the action ends here (the bell stays armed).
    wxString ChooseFile(bool save, wxString& filter);
    // The message that the file at `path` was not loaded, with the reason, in the user's language.
    void TellRefusal(PdSavedSettingsRefusal_e refusal, const wxString& path);

    PdDialogHost* m_app = nullptr;
    PdUiContext* m_context = nullptr;  // the host's
    PdCcSplitButton* m_loadButton = nullptr;
    PdCcSplitButton* m_saveButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(PdCcFavoritesComboBox);
};
