/*
 * Makes the resizable 640 by 480 dialog in a second step after construction and picks the way it
 * closes by whether it runs modally.
 */
#include "ui/app/main_dialog.h"

MainDialog::MainDialog() = default;

bool MainDialog::Create(wxWindow* parent)
{
    if (!wxDialog::Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(640, 480),
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER))
        return false;
    Bind(wxEVT_CLOSE_WINDOW, &MainDialog::OnClose, this);
    return true;
}

void MainDialog::OnClose(wxCloseEvent& event)
{
    if (IsModal()) {
        event.Skip();
        return;
    }
    Destroy();
}
