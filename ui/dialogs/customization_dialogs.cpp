/*
 * Builds a dialog around a panel loaded from a layout, hands its labels to the context to be kept
 * in the language, and lets a dialog run only while no other run holds its flag.
 */
#include "ui/dialogs/customization_dialogs.h"

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include "ui/controls/ui_context.h"
#include "ui/widgets/dialog_keys.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

bool PdCreateCustomizationDialog(wxDialog& dialog, wxWindow* parent, const char* layout, PdUiContext& context,
                                 const PdDialogLabel* labels, std::size_t labelCount, const PdDialogTexts& texts)
{
    if (!dialog.Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX))
        return false;
    auto* content = new wxPanel();
    bool loaded = false;
    {
        // The locker ends with this block, so the resource lock is not held while the dialog is
        // fitted and labelled.
        TlXmlResourceLocker resources = TlXmlResourceGet();
        resources.Prepare(layout);
        loaded = resources->LoadPanel(content, &dialog, layout);
    }
    if (!loaded) {
        delete content;
        return false;
    }
    // GTK has no light appearance to force.
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(content, 1, wxEXPAND);
    dialog.SetSizerAndFit(sizer);

    for (std::size_t i = 0; i < labelCount; ++i) {
        wxWindow* window = TlFindWindowByNameAndClass(labels[i].name, &dialog, nullptr);
        context.AutoLocalize(window, labels[i].textId);
        if (window != nullptr)
            TlUpdateContainingSizer(window);
    }
    context.AutoLocalize(dialog.FindWindow(wxID_OK), texts.ok);
    context.AutoLocalize(dialog.FindWindow(wxID_CANCEL), texts.cancel);
    dialog.SetTitle(context.Localize(texts.title));
    TlHandleDialogKeys(dialog);
    return true;
}

int PdShowOnce(PdDialogOpenFlag& flag, const std::function<int()>& show)
{
    {
        // Test and set share one hold of the lock, so only one of two callers gets past. The lock
        // is released before show() runs, so a second call returns at once instead of waiting.
        TlCriticalSectionLocker lock(flag.lock);
        if (flag.open)
            return wxID_CANCEL;
        flag.open = true;
    }
    // Built only after this call has set the flag, so the early return above never clears the flag
    // of the run in progress.
    const struct Clear {
        PdDialogOpenFlag& flag;
        ~Clear()
        {
            TlCriticalSectionLocker lock(flag.lock);
            flag.open = false;
        }
    } clear{flag};
    return show();
}
