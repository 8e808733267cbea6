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
    m_ownModel.SetBoundWindowHook(nullptr);
    PdInstallLocalizationSource(m_previousTextSource);
    PdSetAppModel(m_previousModel);
}

void PdTestUiApp::OnBoundItemDying(wxWindowDestroyEvent& event)
{
    event.Skip();
    m_ownModel.OnBoundItemDying(event.GetWindow());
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
