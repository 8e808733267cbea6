#pragma once
// What the application registers while it starts: the image formats, the XRC handlers (the custom
// controls' before wxWidgets' own, so that theirs are tried first) and the embedded resources.

#include <string>
#include <vector>

// PNG, JPEG and TIFF.
void PdRegisterImageHandlers();
void PdRegisterXmlHandlers();
// The dialog's, the extra and the about box's resources.
void PdRegisterEmbeddedResources();

// Test seam: the XRC handlers and resource registrations of the last start, by name, in order
// ("LayoutToolkitHandlers" for wxWidgets' own handlers of the classes the layout documents name).
const std::vector<std::string>& PdGetResourceSetupForTests();
