#include "ui/controls/control_library_stand_ins.h"

#include <memory>

PdStandInXmlHandler::PdStandInXmlHandler(const char* name, const char* standInClass)
    : m_name(name), m_standInClass(standInClass)
{
    AddWindowStyles();
}

bool PdStandInXmlHandler::CanHandle(wxXmlNode* node)
{
    // Logged before the class test, so refused nodes are recorded too.
    PdGetStandInXmlHandlerQueriesForTests().push_back(m_name);
    return m_standInClass != nullptr && IsOfClass(node, m_standInClass);
}

wxObject* PdStandInXmlHandler::DoCreateResource()
{
    // The loader has made the object's subclass already when it names one.
    std::unique_ptr<wxObject> made(m_instance != nullptr ? nullptr : wxCreateDynamicObject(m_standInClass));
    auto* panel = dynamic_cast<wxPanel*>(m_instance != nullptr ? m_instance : made.get());
    // An object that is not a panel gives null; one made here is then deleted by the unique_ptr.
    if (panel == nullptr)
        return nullptr;
    made.release();  // the panel, owned by its parent once created
    panel->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style"), GetName());
    SetupWindow(panel);
    return panel;
}

std::vector<std::string>& PdGetStandInXmlHandlerQueriesForTests()
{
    // Shared by all handlers and grows with each query; callers get a reference.
    static std::vector<std::string> s_queries;
    return s_queries;
}

wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreaseSpinCtrl, PdCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTargetSettingsChoice, PdCcChoice);
