#pragma once
// The driver's names for custom controls of the library: the dialog layouts create these classes
// by name, and code finds the windows by them. They add no behaviour to their bases; the
// success/failure indicator, which tells the reason of a failure, has a header of its own.

#include "ui/controls/success_failure_panel.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/drawn_panels.h"
#include "ui/widgets/tools_scroller.h"

class PdCcNotebook : public TlCcNotebook {
public:
    using TlCcNotebook::TlCcNotebook;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcNotebook);
};

// The previews their panels draw; also the base of the colour-management mismatch marker.
class PdCcParentDrawnPanel : public TlCcParentDrawnPanel {
public:
    using TlCcParentDrawnPanel::TlCcParentDrawnPanel;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcParentDrawnPanel);
};

class PdCcToolsScroller : public TlCcToolsScroller {
public:
    using TlCcToolsScroller::TlCcToolsScroller;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcToolsScroller);
    wxDECLARE_EVENT_TABLE();
};

// The layouts' bitmap buttons; also the base of the keychain button.
class PdCcBitmapButton : public TlCcBitmapButton {
public:
    using TlCcBitmapButton::TlCcBitmapButton;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcBitmapButton);
};
