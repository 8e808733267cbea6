#pragma once
// Stand-ins for the parts of the custom control library the application starts and ends with,
// until that library exists: its XRC handlers (each named after the handler it stands for and
// handling no resource).

#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

class PdStandInXmlHandler : public wxXmlResourceHandler {
public:
    explicit PdStandInXmlHandler(const char* name) : m_name(name) {}

    // Notes that it was asked (PdGetStandInXmlHandlerQueriesForTests) and declines.
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override { return nullptr; }

private:
    std::string m_name;
};

// Test seam: the stand-in handlers asked for a resource node, by name, in the order asked.
std::vector<std::string>& PdGetStandInXmlHandlerQueriesForTests();
