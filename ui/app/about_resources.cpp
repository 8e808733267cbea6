#include "ui/app/about_resources.h"

#include "ui/app/embedded_resources.h"

namespace {

// The image's file name resolves relative to the layout's own location, to "XRC/AD1".
const char sc_aboutLayout[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<resource version=\"2.3.0.1\"><object class=\"wxImage\" name=\"ABOUT_IMG_LOGO\">AD1</object></resource>\n";
static_assert(sizeof sc_aboutLayout - 1 == 137, "the layout resource is 137 bytes");

}  // namespace

void InitAboutResources()
{
    const PdMemoryFile files[] = {
        gc_aboutPicture,
        {"XRC/AD2", reinterpret_cast<const unsigned char*>(sc_aboutLayout), sizeof sc_aboutLayout - 1, "text/xml"}};
    PdRegisterResourceSet(files, std::size(files));
}
