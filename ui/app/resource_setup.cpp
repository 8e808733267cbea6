#include "ui/app/resource_setup.h"

#include "ui/app/about_resources.h"
#include "ui/controls/control_library_stand_ins.h"
#include "ui/app/embedded_resources.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/page_size_controls.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_slider.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/bound_combo_box.h"
#include "ui/controls/crease_spin_ctrl.h"
#include "ui/controls/creep_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/color_profile_choice.h"
#include "ui/controls/form_choice.h"
#include "ui/controls/keychain_button.h"
#include "ui/controls/language_choice.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/mismatch_panel.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/widgets/min_size_panels.h"
#include "ui/controls/secure_print_mandatory_check_box.h"
#include "ui/controls/tab_list_box.h"
#include "ui/controls/target_settings_choice.h"
#include "ui/widgets/spin_ctrl.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/xml_resources.h"
#include "ui/dialogs/favorites_combo_box.h"
#include "ui/dialogs/paper_extensions_dialog.h"

#include <wx/image.h>
#include <wx/xrc/xh_bttn.h>
#include <wx/xrc/xh_chckb.h>
#include <wx/xrc/xh_choic.h>
#include <wx/xrc/xh_combo.h>
#include <wx/xrc/xh_dlg.h>
#include <wx/xrc/xh_notbk.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xh_radbt.h>
#include <wx/xrc/xh_scwin.h>
#include <wx/xrc/xh_sizer.h>
#include <wx/xrc/xh_slidr.h>
#include <wx/xrc/xh_stlin.h>
#include <wx/xrc/xh_sttxt.h>
#include <wx/xrc/xh_text.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace {

template <class Handler>
wxXmlResourceHandler* MakeHandler()
{
    return std::make_unique<Handler>().release();
}

// The custom controls' handlers, in the order they are tried; a stand-in of the name where the
// control does not exist yet (no maker), which makes stand-ins of the class it names. The
// dialog's bitmap buttons are drawn by the library, not by a toolkit bitmap button, so they have a
// handler of their own too.
const struct {
    const char* name;
    wxXmlResourceHandler* (*make)();
    const char* standInClass = nullptr;
} sc_customXmlHandlers[] = {
    {"TlCcSpinCtrlXmlHandler", MakeHandler<TlCcSpinCtrlXmlHandler>},
    {"TlCcPasswordCtrlXmlHandler", MakeHandler<TlCcPasswordCtrlXmlHandler>},
    {"PdCcTabListBoxXmlHandler", MakeHandler<PdCcTabListBoxXmlHandler>},
    {"TlCcListCtrlXmlHandler", MakeHandler<TlCcListCtrlXmlHandler>},
    {"wxImageXmlHandler", MakeHandler<wxImageXmlHandler>},
    {"TlCcBitmapButtonXmlHandler", MakeHandler<TlCcBitmapButtonXmlHandler>},
    {"TlCcGenericStaticTextXmlHandler", MakeHandler<TlCcGenericStaticTextXmlHandler>},
};

// wxWidgets' own handlers of the classes the layout documents name (windows, sizers and their
// items), tried after the custom ones. Only these: each handler wxWidgets has lists its styles
// when it is made, and the seventy of them all cost the start a third of a megabyte for classes
// no layout uses.
wxXmlResourceHandler* (*const sc_toolkitXmlHandlers[])() = {
    MakeHandler<wxDialogXmlHandler>,      MakeHandler<wxPanelXmlHandler>,
    MakeHandler<wxScrolledWindowXmlHandler>, MakeHandler<wxNotebookXmlHandler>,
    MakeHandler<wxSizerXmlHandler>,       MakeHandler<wxStdDialogButtonSizerXmlHandler>,
    MakeHandler<wxStaticTextXmlHandler>,  MakeHandler<wxStaticLineXmlHandler>,
    MakeHandler<wxButtonXmlHandler>,      MakeHandler<wxCheckBoxXmlHandler>,
    MakeHandler<wxRadioButtonXmlHandler>, MakeHandler<wxChoiceXmlHandler>,
    MakeHandler<wxComboBoxXmlHandler>,    MakeHandler<wxTextCtrlXmlHandler>,
    MakeHandler<wxSliderXmlHandler>,
};

// The control library's classes the dialog document names as subclasses. The loader creates them
// by name only, so nothing else would link them into the program.
const wxClassInfo* const sc_documentSubclasses[] = {
    wxCLASSINFO(AddCustomSizePanel),
    wxCLASSINFO(PdCcBitmapButton),
    wxCLASSINFO(PdCcCheckBox),
    wxCLASSINFO(PdCcChoice),
    wxCLASSINFO(PdCcColorChoice),
    wxCLASSINFO(PdCcColorProfileChoice),
    wxCLASSINFO(PdCcComboBox),
    wxCLASSINFO(PdCcCreaseSpinCtrl),
    wxCLASSINFO(PdCcCreepSpin),
    wxCLASSINFO(PdCcFavoritesComboBox),
    wxCLASSINFO(PdCcFormChoice),
    wxCLASSINFO(PdCcKeyChainButton),
    wxCLASSINFO(PdCcLanguageChoice),
    wxCLASSINFO(PdCcListCtrl),
    wxCLASSINFO(PdCcMismatchPanel),
    wxCLASSINFO(PdCcNotebook),
    wxCLASSINFO(PdCcPageSizeChoice),
    wxCLASSINFO(PdCcPageSizeStaticText),
    wxCLASSINFO(PdCcPaperProfileChoice),
    wxCLASSINFO(PdCcParentDrawnPanel),
    wxCLASSINFO(PdCcPasswordCtrl),
    wxCLASSINFO(PdCcPerfectBindPaperSizeChoice),
    wxCLASSINFO(PdCcRadioButton),
    wxCLASSINFO(PdCcRadioPanel),
    wxCLASSINFO(PdCcSecurePrintMandatoryCheckBox),
    wxCLASSINFO(PdCcSlider),
    wxCLASSINFO(PdCcSpinCtrl),
    wxCLASSINFO(PdCcSplitButton),
    wxCLASSINFO(PdCcStaticText),
    wxCLASSINFO(PdCcSuccessFailurePanel),
    wxCLASSINFO(PdCcTargetPaperSizeChoice),
    wxCLASSINFO(PdCcTargetSettingsChoice),
    wxCLASSINFO(PdCcTextCtrl),
    wxCLASSINFO(PdCcToolsScroller),
    wxCLASSINFO(PdCcTrimLineSizeChoice),
    wxCLASSINFO(PdCcTrimmingProfileChoice),
    wxCLASSINFO(PerfectBindCustomSizePanel),
    wxCLASSINFO(PostScriptPanel),
    wxCLASSINFO(TlCcMinHeightLikeComboBoxPanel),
    wxCLASSINFO(TrimLineCustomSizePanel),
};

struct ResourceEntry {
    const char* name;
    void (*init)();
};

// The dialog's set as the program needs it: its files in the memory file system, its layout
// document parsed one top-level object at a time when a dialog or panel is first made (the start
// parses the main dialog and its first panel only), or whole when it cannot be split.
void InitDialogResourcesByPart()
{
    const PdResourceSet& set = gc_dialogResourceSet;
    if (set.count == 0)
        return;
    const PdMemoryFile& document = set.files[set.count - 1];
    PdRegisterResourceFiles(set.files, set.count);
    const wxString url = wxString("memory:") + document.name;
    if (!TlXmlResourceDeferParts(url, reinterpret_cast<const char*>(document.bytes), document.size))
        wxXmlResource::Get()->Load(url);
}

const ResourceEntry sc_embeddedResources[] = {
    {"InitDialogResources", InitDialogResourcesByPart},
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
    for (const auto& handler : sc_customXmlHandlers) {
        // The resources own it.
        resources->AddHandler(
            handler.make != nullptr ? handler.make()
                                    : std::make_unique<PdStandInXmlHandler>(handler.name, handler.standInClass).release());
        Setup().emplace_back(handler.name);
    }
    for (wxXmlResourceHandler* (*make)() : sc_toolkitXmlHandlers)
        resources->AddHandler(make());  // the resources own it
    for (const wxClassInfo* subclass : sc_documentSubclasses)
        wxASSERT_MSG(wxClassInfo::FindClass(subclass->GetClassName()) == subclass,
                     "a subclass the dialog document names is not registered");
    Setup().emplace_back("LayoutToolkitHandlers");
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
