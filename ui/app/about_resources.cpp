#include "ui/app/about_resources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace {

// The banner picture, resources/about_banner.png, as the build lists its bytes.
const unsigned char sc_aboutBannerPng[] = {
#include "about_banner_png.inc"
};

// The image's file name resolves relative to the layout's own location, to "XRC/AD1".
const char sc_aboutLayout[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<resource version=\"2.3.0.1\"><object class=\"wxImage\" name=\"ABOUT_IMG_LOGO\">AD1</object></resource>\n";
static_assert(sizeof sc_aboutLayout - 1 == 137, "the layout resource is 137 bytes");

}  // namespace

void InitAboutResources()
{
    // Whether a memory file handler is registered shows only in whether a memory file opens.
    wxMemoryFSHandler::AddFile("XRC/dummy_file", wxString("dummy one"));
    std::unique_ptr<wxFSFile> probe(wxFileSystem().OpenFile("memory:XRC/dummy_file"));
    wxMemoryFSHandler::RemoveFile("XRC/dummy_file");
    if (!probe)
        wxFileSystem::AddHandler(std::make_unique<wxMemoryFSHandler>().release());  // the file system owns it
    probe.reset();

    wxMemoryFSHandler::AddFileWithMimeType("XRC/AD1", sc_aboutBannerPng, sizeof sc_aboutBannerPng, "image/png");
    wxMemoryFSHandler::AddFileWithMimeType("XRC/AD2", sc_aboutLayout, sizeof sc_aboutLayout - 1, "text/xml");
    wxXmlResource::Get()->Load("memory:XRC/AD2");
}
