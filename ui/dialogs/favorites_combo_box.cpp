/*
 * Connects the main dialog's load and save buttons to settings files. Both actions take the same
 * path: the main dialog prepares its active panel, ChooseFile asks for a path through a
 * replaceable runner, and a bell object stays armed until the write or load has succeeded. A load
 * then hands the read record to the main dialog, which passes it on to the model and the panels; a
 * refused file ends in a message box instead. Initialize has to run first, since it stores the
 * host, context and buttons that the other methods use.
 */
#include "ui/dialogs/favorites_combo_box.h"

#include <utility>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app_model/stored/saved_settings_file.h"
#include "core/text_table/text_table.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/widgets/system_bell.h"
#include "ui/widgets/window_helpers.h"
#include "ui/dialogs/main_dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSplitButton, wxButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcFavoritesComboBox, PdCcComboBox);

namespace {

// Text ids of the built-in text table.
constexpr std::uint64_t sc_loadFromFileTextId = 646;  // "L10N_MAIN_BTN_LOADFROMFILE"
constexpr std::uint64_t sc_saveToFileTextId = 649;    // "L10N_MAIN_BTN_SAVETOFILE"
constexpr std::uint64_t sc_wildcardTextId = 650;      // "L10N_FILE_LBL_WILDCARD"

// The path is filled in after a cancel too, so the caller has to judge by the returned id and not
// by whether a path came back.
int RunPlatformFileDialog(const PdFileDialogRequest& request, wxString& path)
{
    const long style = request.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(request.parent, wxString(), wxString(), wxString(), request.wildcard, style);
    const int result = dialog.ShowModal();
    path = dialog.GetPath();
    return result;
}

// A function-local static, built on first use and shared by PdSetRunFileDialog and ChooseFile. An
// empty function stands for the platform's dialog.
PdRunFileDialog_t& RunFileDialog()
{
    static PdRunFileDialog_t s_run;
    return s_run;
}

std::string Utf8(const wxString& text)
{
    const auto utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace

PdRunFileDialog_t PdSetRunFileDialog(PdRunFileDialog_t run)
{
    return std::exchange(RunFileDialog(), std::move(run));
}

BellOnDestruct::~BellOnDestruct()
{
    if (m_ring)
        TlRingBell();
}

void PdCcFavoritesComboBox::Initialize(PdDialogHost* app, wxWindow* loadButton, wxWindow* saveButton)
{
    m_app = app;
    m_context = app != nullptr ? app->GetUiContext() : nullptr;
    // The cast gives null for a missing button and for one of another class; either case sends
    // both buttons to the branch that hides them.
    m_loadButton = dynamic_cast<PdCcSplitButton*>(loadButton);
    m_saveButton = dynamic_cast<PdCcSplitButton*>(saveButton);
    if (m_app != nullptr && m_loadButton != nullptr && m_saveButton != nullptr) {
        m_context->AutoLocalize(m_loadButton, sc_loadFromFileTextId);
        m_context->AutoLocalize(m_saveButton, sc_saveToFileTextId);
        m_loadButton->Bind(wxEVT_BUTTON, &PdCcFavoritesComboBox::OnLoadFromFile, this);
        m_saveButton->Bind(wxEVT_BUTTON, &PdCcFavoritesComboBox::OnSaveToFile, this);
    } else {
        // Goes over the arguments rather than the members, because a button of the wrong class is
        // null as a member but still has to disappear.
        for (wxWindow* button : {loadButton, saveButton}) {
            if (button != nullptr)
                button->Hide();
        }
        m_loadButton = nullptr;
        m_saveButton = nullptr;
    }
    Hide();
}

void PdCcFavoritesComboBox::UpdateUi()
{
    if (m_app == nullptr)
        return;
    if (m_loadButton != nullptr)
        TlVerifiedEnable(m_loadButton, !m_loadButton->IsBeingDeleted() && !m_context->GetModel().IsReadOnlyMode());
    if (m_saveButton != nullptr)
        TlVerifiedEnable(m_saveButton, true);
    Refresh();
}

wxString PdCcFavoritesComboBox::ChooseFile(bool save, wxString& filter)
{
    // Handed back to the caller as well, since saving needs the same filter to choose the
    // extension for the typed name.
    filter = VerifyWildcard(m_context->Localize(sc_wildcardTextId).wc_str());
    MainDialog* dialog = m_app->GetMainDialog();
    // The settings window is brought back to the front through its native window.
    if (dialog->GetHandle() == nullptr)
        return wxString();
    PdFileDialogRequest request;
    request.parent = GetParent();
    request.wildcard = filter;
    request.save = save;
    wxString path;
    const int answer = RunFileDialog() ? RunFileDialog()(request, path) : RunPlatformFileDialog(request, path);
    dialog->Raise();
    if (answer != wxID_OK)
        return wxString();
    return path;
}

void PdCcFavoritesComboBox::OnSaveToFile(wxCommandEvent& event)
{
    event.Skip();
    if (m_app == nullptr || m_app->GetMainDialog() == nullptr)
        return;
    m_app->GetMainDialog()->PrepareForMajorDataChange();
    // Created after the checks above, so a missing host or dialog returns in silence, while each
    // later return rings.
    BellOnDestruct bell;
    wxString filter;
    const wxString chosen = ChooseFile(true, filter);
    if (chosen.empty())
        return;
    const wxString path = PdAddSettingsFileExtension(chosen, filter);
    // A failed write leaves the bell armed; there is no message for it.
    if (PdWriteSavedSettingsFile(Utf8(path), PdMakeSavedSettingsFile(m_context->GetModel())))
        bell.m_ring = false;
}

void PdCcFavoritesComboBox::OnLoadFromFile(wxCommandEvent& event)
{
    event.Skip();
    if (m_app == nullptr || m_app->GetMainDialog() == nullptr)
        return;
    MainDialog* dialog = m_app->GetMainDialog();
    dialog->PrepareForMajorDataChange();
    BellOnDestruct bell;
    wxString filter;
    const wxString path = ChooseFile(false, filter);
    if (path.empty())
        return;
    // The file is read into this local first, so the model is not touched until the refusal is
    // known to be None.
    PdSavedSettings settings;
    const PdSavedSettingsRefusal_e refusal =
        PdLoadSavedSettingsFile(Utf8(path), m_context->GetModel().GetPlatformData(), settings);
    if (refusal != PdSavedSettingsRefusal_e::None) {
        TellRefusal(refusal, path);
        return;
    }
    // The platform pointer is null when the file brought no platform data. Both pointers refer to
    // the local settings, which live until the handler returns.
    dialog->SetCoreDataAndBroadcastUpdating(false, &settings.record, settings.platform ? &*settings.platform : nullptr,
                                            settings.inputSlotFromPlatform);
    UpdateUi();
    bell.m_ring = false;
}

void PdCcFavoritesComboBox::TellRefusal(PdSavedSettingsRefusal_e refusal, const wxString& path)
{
    // Without a key there is no message, but the bell still rings when OnLoadFromFile returns.
    const wchar_t* key = PdSavedSettingsRefusalKey(refusal);
    if (key == nullptr)
        return;
    // Over the main dialog, titled after the action; the file's path below the reason.
    wxMessageDialog box(m_app->GetMainDialog(), m_context->Localize(PdTextTable::FindI18nIdForKey(key)),
                        m_context->Localize(sc_loadFromFileTextId), wxOK | wxCENTRE | wxICON_ERROR);
    box.SetExtendedMessage(path);
    box.ShowModal();
}
