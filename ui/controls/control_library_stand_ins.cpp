#include "ui/controls/control_library_stand_ins.h"

#include <memory>

PdStandInXmlHandler::PdStandInXmlHandler(const char* name, const char* standInClass)
    : m_name(name), m_standInClass(standInClass)
{
    AddWindowStyles();
}

bool PdStandInXmlHandler::CanHandle(wxXmlNode* node)
{
    PdGetStandInXmlHandlerQueriesForTests().push_back(m_name);
    return m_standInClass != nullptr && IsOfClass(node, m_standInClass);
}

wxObject* PdStandInXmlHandler::DoCreateResource()
{
    // The loader has made the object's subclass already when it names one.
    std::unique_ptr<wxObject> made(m_instance != nullptr ? nullptr : wxCreateDynamicObject(m_standInClass));
    wxObject* const object = m_instance != nullptr ? m_instance : made.get();
    // A list box is a panel too, but only its own creation sets up its scrolling and selection.
    wxWindow* window = nullptr;
    if (auto* list = dynamic_cast<wxVListBox*>(object)) {
        list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style"), GetName());
        window = list;
    } else if (auto* panel = dynamic_cast<wxPanel*>(object)) {
        panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style"), GetName());
        window = panel;
    }
    if (window == nullptr)
        return nullptr;
    made.release();  // the window, owned by its parent once created
    SetupWindow(window);
    return window;
}

std::vector<std::string>& PdGetStandInXmlHandlerQueriesForTests()
{
    static std::vector<std::string> s_queries;
    return s_queries;
}

wxIMPLEMENT_DYNAMIC_CLASS(AddCustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PerfectBindCustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PostScriptPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TrimLineCustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeStaticText, PdCcStaticText);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreepSpin, PdCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreaseSpinCtrl, PdCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPerfectBindPaperSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTargetPaperSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTargetSettingsChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTrimLineSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTabListBox, wxVListBox);
