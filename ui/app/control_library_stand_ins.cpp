/*
 * Each query of a handler adds its name to one process-wide list, and the macros register classes
 * so that wxWidgets can create them by name.
 */
#include "ui/app/control_library_stand_ins.h"

bool PdStandInXmlHandler::CanHandle(wxXmlNode* /*node*/)
{
    PdGetStandInXmlHandlerQueriesForTests().push_back(m_name);
    // False sends the XRC loader on to its next handler, without calling DoCreateResource here.
    return false;
}

std::vector<std::string>& PdGetStandInXmlHandlerQueriesForTests()
{
    // Built on the first call; repeated queries leave repeated names until a caller clears the
    // list.
    static std::vector<std::string> s_queries;
    return s_queries;
}

// The second name is the base class that IsKindOf follows; creation by name needs a default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcBitmapButton, TlCcBitmapButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcFavoritesComboBox, TlCcComboBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcNotebook, TlCcNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcParentDrawnPanel, TlCcParentDrawnPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSplitButton, wxButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcStaticText, TlCcStaticText);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcToolsScroller, TlCcToolsScroller);
wxIMPLEMENT_DYNAMIC_CLASS(AddCustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PerfectBindCustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PostScriptPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TrimLineCustomSizePanel, wxPanel);
