#pragma once
// What the print dialog and the print panel library know of each other. The dialog loads the
// library, finds its one exported function by name, and asks it for the factory, naming the
// interface version it was built with; a library of another version gives no factory. Everything
// else passes through the abstract classes below.

#include "platform/print_dialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

constexpr unsigned int sc_printPanelInterfaceVersion = 1;

// The print dialog's panel type for printer-module panels.
constexpr const char* sc_printerModulePanelType = "BDB091F4-E57F-11D3-B5CC-0050E4603277";

// The summary the dialog shows: keys in the order they were appended, a key appended twice listed
// twice; the value of a key is the last appended.
class com_talmo_ovrx_qav770_129_summaryDict {
public:
    explicit com_talmo_ovrx_qav770_129_summaryDict(std::size_t capacity = 0) { m_orderedKeys.reserve(capacity); }

    void AppendObject(const std::string& value, const std::string& key)
    {
        m_orderedKeys.push_back(key);
        m_storage[key] = value;
    }
    std::size_t Count() const { return m_storage.size(); }
    // Null for a key that was never appended.
    const std::string* ObjectForKey(const std::string& key) const
    {
        const auto found = m_storage.find(key);
        return found == m_storage.end() ? nullptr : &found->second;
    }
    const std::vector<std::string>& Keys() const { return m_orderedKeys; }

private:
    std::vector<std::string> m_orderedKeys;
    std::map<std::string, std::string> m_storage;
};

// One panel of the print dialog.
class PdPrintDialogPanel {
public:
    virtual ~PdPrintDialogPanel() = default;

    // Null when the panel cannot be shown.
    virtual const PmPanelView* PanelView() = 0;
    virtual std::string PanelName() = 0;
    virtual std::string PanelKind() const = 0;
    // The PPD options the dialog leaves to this panel.
    virtual std::vector<std::string> SupportedPpdOptionKeys() const = 0;
    virtual bool ShouldShowHelp() const = 0;
    virtual bool ShouldHide() const = 0;
    virtual void WillShow() = 0;
    virtual void PpdOptionKeyValueDidChange(const std::string& keyword, const std::string& choice) = 0;
    // Take the values from the job's print settings.
    virtual bool RestoreValues() = 0;
    // Put the values into the print settings before the job is printed.
    virtual bool SaveValues() = 0;
    virtual com_talmo_ovrx_qav770_129_summaryDict SummaryInfo() = 0;
    // The view's settings button.
    virtual void ClickedSettings() = 0;
};

class PdPrintDialogPanelFactory {
public:
    virtual ~PdPrintDialogPanelFactory() = default;
    // The panels for a panel type; none for other types and for queues the panels do not serve.
    // The callback's objects stay the dialog's and must outlive the panels.
    virtual std::vector<std::unique_ptr<PdPrintDialogPanel>> PanelsForType(const std::string& type,
                                                                           const PmPrintDialogCallback& callback) = 0;
};

// The library's one exported function. Null when the caller's interface version is not the
// library's. The caller owns the factory; `bundlePath` is the library's own folder.
extern "C" PdPrintDialogPanelFactory* com_talmo_ovrx_qav770_129_pde_CreateFactory(unsigned int interfaceVersion,
                                                                                   const char* bundlePath);
using PdCreatePrintPanelFactory_t = decltype(&com_talmo_ovrx_qav770_129_pde_CreateFactory);
constexpr const char* sc_printPanelFactoryFunction = "com_talmo_ovrx_qav770_129_pde_CreateFactory";
