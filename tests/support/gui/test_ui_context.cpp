/*
 * Puts the test application's own model and text table in the program's place while it lives, and
 * the former ones back when it ends. Windows the model binds report their destruction here, so the
 * model can drop them.
 */
#include "tests/support/gui/test_ui_context.h"

#include "core/text_table/text_table_source.h"

PdTestUiApp::PdTestUiApp()
    : PdUiContext(m_ownModel),
      m_previousModel(PdSetAppModel(&m_ownModel)),
      m_previousTextSource(PdInstallTextTableSource())
{
    // Unbound first, so that a window bound many times has the handler once.
    m_ownModel.SetBoundWindowHook([this](wxWindow* window) {
        window->Unbind(wxEVT_DESTROY, &PdTestUiApp::OnBoundItemDying, this);
        window->Bind(wxEVT_DESTROY, &PdTestUiApp::OnBoundItemDying, this);
    });
}

PdTestUiApp::~PdTestUiApp()
{
    // The hook holds this object, so it goes first; the model itself sits in a base class and
    // outlives this body.
    m_ownModel.SetBoundWindowHook(nullptr);
    PdInstallLocalizationSource(m_previousTextSource);
    PdSetAppModel(m_previousModel);
}

void PdTestUiApp::OnBoundItemDying(wxWindowDestroyEvent& event)
{
    // Skipped so that the window's other destroy handlers still run.
    event.Skip();
    m_ownModel.OnBoundItemDying(event.GetWindow());
}

wxWindow* PdTestUiApp::FindPanelWindow(const wxString& className)
{
    const auto found = m_panels.find(className);
    return found != m_panels.end() ? found->second : nullptr;
}

void PdTestUiApp::SetPanelWindow(const wxString& className, wxWindow* panel)
{
    if (panel != nullptr)
        m_panels[className] = panel;
    else
        m_panels.erase(className);
}

std::unique_ptr<wxApp> PdMakeTestUiApp()
{
    return std::make_unique<PdTestUiApp>();
}

PdUiContext* PdGetTestUiContext()
{
    return PdGetTestUiApp();
}

PdTestUiApp* PdGetTestUiApp()
{
    return dynamic_cast<PdTestUiApp*>(wxApp::GetInstance());
}
