#pragma once
// The wxApp the GUI tests of the bound controls, the panels and the dialogs run under, in place of
// the settings application: a model of its own, made the program's model while it lives, the
// built-in text table answering the core's text lookups, and the UI context over that model. A
// program names it with one namespace-scope GuiAppRegistration(PdMakeTestUiApp).

#include "core/localization/localization.h"
#include "tests/support/gui/gui_test_environment.h"
#include "ui/controls/ui_context.h"

#include <wx/app.h>

#include <map>
#include <memory>

// Holds the model, so that it is made before the context that reaches it and goes after it.
class PdTestUiModel {
protected:
    PdAppModel m_ownModel;
};

class PdTestUiApp : private PdTestUiModel, public wxApp, public PdUiContext {
public:
    PdTestUiApp();
    ~PdTestUiApp() override;

    using PdUiContext::GetModel;

    // No main dialog runs here: a test says when the one it stands for has finished building.
    bool IsMainDialogInitializationFinished() const override { return m_mainDialogFinished; }
    void SetMainDialogInitializationFinished(bool finished) { m_mainDialogFinished = finished; }
    // The panels the main dialog it stands for would hold, by class name; null removes one.
    wxWindow* FindPanelWindow(const wxString& className) override;
    void SetPanelWindow(const wxString& className, wxWindow* panel);

private:
    // A window of a bound listener is going: its bindings go with it.
    void OnBoundItemDying(wxWindowDestroyEvent& event);

    PdAppModel* m_previousModel = nullptr;
    const PdLocalizationSource* m_previousTextSource = nullptr;
    bool m_mainDialogFinished = false;
    std::map<wxString, wxWindow*> m_panels;
};

// For GuiAppRegistration.
std::unique_ptr<wxApp> PdMakeTestUiApp();

// The context of the running test program; null when its wxApp is not a PdTestUiApp or the GUI has
// not started.
PdUiContext* PdGetTestUiContext();
// The running program's test application; null as above.
PdTestUiApp* PdGetTestUiApp();
