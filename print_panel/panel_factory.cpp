// The library's entry: the factory the print dialog asks for panels.
#include "print_panel/panel_texts.h"
#include "print_panel/print_panel_interface.h"
#include "print_panel/settings_panel.h"

namespace {

// While a factory lives, the library's core reads the built-in texts; the source goes back when the
// last factory goes, before the dialog can unload the library.
class com_talmo_ovrx_qav770_129_pde : public PdPrintDialogPanelFactory {
public:
    explicit com_talmo_ovrx_qav770_129_pde(const char* bundlePath)
        : m_pdeBundle(bundlePath ? bundlePath : "")
    {
    }
    com_talmo_ovrx_qav770_129_pde(const com_talmo_ovrx_qav770_129_pde&) = delete;
    com_talmo_ovrx_qav770_129_pde& operator=(const com_talmo_ovrx_qav770_129_pde&) = delete;

    std::vector<std::unique_ptr<PdPrintDialogPanel>> PanelsForType(const std::string& type,
                                                                   const PmPrintDialogCallback& callback) override
    {
        std::vector<std::unique_ptr<PdPrintDialogPanel>> panels;
        if (type != sc_printerModulePanelType)
            return panels;
        std::unique_ptr<PdPrintDialogPanel> panel =
            com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, m_pdeBundle);
        if (panel)
            panels.push_back(std::move(panel));
        return panels;
    }

private:
    std::string m_pdeBundle;
    PdPanelTextsInstallation m_texts;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) PdPrintDialogPanelFactory*
com_talmo_ovrx_qav770_129_pde_CreateFactory(unsigned int interfaceVersion, const char* bundlePath)
{
    if (interfaceVersion != sc_printPanelInterfaceVersion)
        return nullptr;
    return std::make_unique<com_talmo_ovrx_qav770_129_pde>(bundlePath).release();
}
