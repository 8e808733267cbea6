#include "ui/app/resource_setup.h"

#include "ui/app/about_resources.h"
#include "ui/app/control_library_stand_ins.h"
#include "ui/app/embedded_resources.h"
#include "ui/controls/bitmap_button.h"

#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace {

// The custom controls' handlers, in the order they are tried; stand-ins until the controls exist.
const char* const sc_customXmlHandlers[] = {"TlCcSpinCtrlXmlHandler", "TlCcPasswordCtrlXmlHandler",
                                            "PdCcTabListBoxXmlHandler", "TlCcListCtrlXmlHandler",
                                            "wxImageXmlHandler"};

struct ResourceEntry {
    const char* name;
    void (*init)();
};

const ResourceEntry sc_embeddedResources[] = {
    {"InitDialogResources", InitDialogResources},
    {"InitExtraResources", InitExtraResources},
    {"InitAboutResources", InitAboutResources},
};

std::vector<std::string>& Setup()
{
    static std::vector<std::string> s_setup;
    return s_setup;
}

}  // namespace

void PdRegisterImageHandlers()
{
    // wxWidgets owns its handlers and drops one of a type it has already.
    wxImage::AddHandler(std::make_unique<wxPNGHandler>().release());
    wxImage::AddHandler(std::make_unique<wxJPEGHandler>().release());
    wxImage::AddHandler(std::make_unique<wxTIFFHandler>().release());
}

void PdRegisterXmlHandlers()
{
    Setup().clear();
    wxXmlResource* const resources = wxXmlResource::Get();
    for (const char* name : sc_customXmlHandlers) {
        resources->AddHandler(std::make_unique<PdStandInXmlHandler>(name).release());  // the resources own it
        Setup().emplace_back(name);
    }
    // The dialog's bitmap buttons are drawn by the library, not by a toolkit bitmap button.
    resources->AddHandler(std::make_unique<TlCcBitmapButtonXmlHandler>().release());
    Setup().emplace_back("TlCcBitmapButtonXmlHandler");
    resources->InitAllHandlers();
    Setup().emplace_back("InitAllHandlers");
}

void PdRegisterEmbeddedResources()
{
    for (const ResourceEntry& entry : sc_embeddedResources) {
        entry.init();
        Setup().emplace_back(entry.name);
    }
}

const std::vector<std::string>& PdGetResourceSetupForTests()
{
    return Setup();
}
