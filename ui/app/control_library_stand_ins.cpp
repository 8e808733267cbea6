#include "ui/app/control_library_stand_ins.h"

bool PdStandInXmlHandler::CanHandle(wxXmlNode* /*node*/)
{
    PdGetStandInXmlHandlerQueriesForTests().push_back(m_name);
    return false;
}

std::vector<std::string>& PdGetStandInXmlHandlerQueriesForTests()
{
    static std::vector<std::string> s_queries;
    return s_queries;
}
